#pragma once

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"

// For the builders of scenes and templates.
namespace Korvalo::Engine {

/// These two turn `object` itself into a canvas.
Canvas& MakeScreenCanvas(SceneObject& object, int sortingOrder = 0);
/// `size` is in canvas units, each of which is `unit` world units long.
Canvas& MakeWorldCanvas(SceneObject& object, Vec2 size, float unit);

/// Each of these adds a child to `parent`.
RectTransform& AddRect(SceneObject& parent, std::string name, const Layout& layout);
/// Sliced if the sprite has a border.
Image& AddImage(SceneObject& parent, std::string name, const Layout& layout, SpriteRef sprite,
                Color color = white);
Text& AddLabel(SceneObject& parent, std::string name, const Layout& layout, std::string text,
               const TextStyle& style);
/// An image that is a button.
Button& AddButton(SceneObject& parent, std::string name, const Layout& layout, SpriteRef sprite,
                  Color color = white);

}  // namespace Korvalo::Engine
