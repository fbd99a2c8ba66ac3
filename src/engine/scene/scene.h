#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace Korvalo::Engine {

/// Fills a scene by adding children to `root`. Nothing wakes until it has returned.
using SceneBuilder = std::function<void(SceneObject& root)>;

struct SceneDefinition {
  /// By its path or by its name.
  bool IsCalled(std::string_view nameOrPath) const;
  /// The part of the path after its last "/" and before its last ".".
  std::string_view Name() const;

  std::string path;
  SceneBuilder build;
};

/// A tree of objects that is loaded and unloaded as one.
class Scene final : public Object {
 public:
  Scene(LifeCycle& lifeCycle, SceneDefinition definition);

  const std::string& Path() const { return definition.path; }
  std::string_view Name() const { return definition.Name(); }
  bool IsCalled(std::string_view nameOrPath) const { return definition.IsCalled(nameOrPath); }

  /// The hidden parent of the scene's top-level objects. It stays at the origin.
  SceneObject& Root() { return root; }

 private:
  friend class SceneManager;

  SceneDefinition definition;
  SceneObject root;
};

}  // namespace Korvalo::Engine
