/*
 * Holds the small steps that the builders repeat to create, place, show and save scene objects.
 */
#include "content/factory/placing.h"

#include "engine/stage/mesh_renderer.h"
#include "framework/core/save/saver.h"

namespace Korvalo::Content {

Engine::SceneObject& AddAt(Engine::SceneObject& parent, std::string name, Engine::Vec3 position) {
  Engine::SceneObject& object = parent.AddChild(std::move(name));
  object.GetTransform().SetLocalPosition(position);
  return object;
}

Engine::SceneObject& AddInactive(Engine::SceneObject& parent, std::string name,
                                 Engine::Vec3 position) {
  Engine::SceneObject& object = AddAt(parent, std::move(name), position);
  // Already inactive when the caller adds its components.
  object.SetActive(false);
  return object;
}

void Show(Engine::SceneObject& object, Engine::MeshRef mesh, Engine::MaterialRef material,
          Shadow shadow) {
  object.Add<Engine::MeshRenderer>(std::move(mesh), std::move(material)).castsShadow =
      shadow == Shadow::Cast;
}

void SaveByName(Engine::SceneObject& object) {
  // Reads the name at this moment, so the object must have its final one.
  object.Add<Systems::Save::Saver>("Factory", object.Name());
}

// The turn about Y is fixed and only the lean varies; a tilted display passes 90 less its tilt.
Engine::Quat FacingPlayer(float lean) { return Engine::Euler({lean, -90, 0}); }

}  // namespace Korvalo::Content
