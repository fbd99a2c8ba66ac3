/*
 * Builds a tree from a builder function under a parent; every Instantiate goes through Build first
 * and Activated last, so the root is switched on, if at all, only once the tree is whole.
 */
#include "engine/scene/template.h"

#include "engine/application/application.h"
#include "engine/scene/scene_manager.h"

namespace Korvalo::Engine {
namespace {

SceneObject& TopLevel() { return Application::Current().Scenes().ActiveScene().Root(); }

}  // namespace

SceneObject& Template::Build(SceneObject& parent) const {
  SceneObject& root = parent.AddChild(name);
  root.SetActive(false);
  try {
    builder(root);
  } catch (...) {
    // The root already hangs under the parent, so a failed builder must not leave half a tree
    // there.
    root.DestroyNow();
    throw;
  }
  return root;
}

SceneObject& Template::Instantiate(SceneObject& parent) const { return Activated(Build(parent)); }

SceneObject& Template::Instantiate() const { return Instantiate(TopLevel()); }

SceneObject& Template::Instantiate(Vec3 position, Quat rotation) const {
  // The pose is set before activation and replaces the one that the builder gave the root.
  SceneObject& root = Build(TopLevel());
  root.GetTransform().SetPosition(position);
  root.GetTransform().SetRotation(rotation);
  return Activated(root);
}

SceneObject& Template::Activated(SceneObject& root) const {
  root.SetActive(startsActive);
  return root;
}

}  // namespace Korvalo::Engine
