#pragma once

#include <string>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/scene_object.h"

// What the factory's builders all do.
namespace Korvalo::Content {

Engine::SceneObject& AddAt(Engine::SceneObject& parent, std::string name, Engine::Vec3 position);
/// For what a purchase activates.
Engine::SceneObject& AddInactive(Engine::SceneObject& parent, std::string name,
                                 Engine::Vec3 position = Engine::Vec3(0));

enum class Shadow { Cast, None };
void Show(Engine::SceneObject& object, Engine::MeshRef mesh, Engine::MaterialRef material,
          Shadow shadow = Shadow::Cast);

/// Gives the object a place in the save file under its name, which must therefore never change.
void SaveByName(Engine::SceneObject& object);

/// Turns a text or a canvas to be read by the player: upright at 0 degrees, lying flat at 90.
Engine::Quat FacingPlayer(float lean);

}  // namespace Korvalo::Content
