/*
 * Builds canvases and ready-placed child objects, each helper resting on a simpler one: a button
 * is an image with a Button added, and images and labels are rectangles with a graphic added.
 */
#include "engine/ui/rect_tree.h"

namespace Korvalo::Engine {

Canvas& MakeScreenCanvas(SceneObject& object, int sortingOrder) {
  object.GetOrAdd<RectTransform>();
  auto& canvas = object.Add<Canvas>();
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

Canvas& MakeWorldCanvas(SceneObject& object, Vec2 size, float unit) {
  object.GetOrAdd<RectTransform>().SetSizeDelta(size);
  // A size of 800 by 600 with a unit of 0.01 is 8 by 6 world units under an unscaled parent.
  object.GetTransform().SetLocalScale(Vec3(unit));
  return object.Add<Canvas>(RenderMode::WorldSpace);
}

RectTransform& AddRect(SceneObject& parent, std::string name, const Layout& layout) {
  auto& rect = parent.AddChild(std::move(name)).Add<RectTransform>();
  // The child is attached by now, so its anchors are measured in the parent's rectangle.
  rect.Place(layout);
  return rect;
}

Image& AddImage(SceneObject& parent, std::string name, const Layout& layout, SpriteRef sprite,
                Color color) {
  auto& image = AddRect(parent, std::move(name), layout).Owner().Add<Image>();
  // Has to read the border before the next line moves the sprite away.
  image.sliced = sprite && sprite->border != Vec4(0);
  image.sprite = std::move(sprite);
  image.color = color;
  return image;
}

Text& AddLabel(SceneObject& parent, std::string name, const Layout& layout, std::string text,
               const TextStyle& style) {
  auto& label = AddRect(parent, std::move(name), layout).Owner().Add<Text>();
  label.text = std::move(text);
  label.style = style;
  return label;
}

Button& AddButton(SceneObject& parent, std::string name, const Layout& layout, SpriteRef sprite,
                  Color color) {
  return AddImage(parent, std::move(name), layout, std::move(sprite), color).Owner().Add<Button>();
}

}  // namespace Korvalo::Engine
