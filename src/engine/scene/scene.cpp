/*
 * Matches a scene by path or name, and sets up each scene around a root that starts inactive.
 */
#include "engine/scene/scene.h"

namespace Korvalo::Engine {

bool SceneDefinition::IsCalled(std::string_view nameOrPath) const {
  return nameOrPath == path || nameOrPath == Name();
}

std::string_view SceneDefinition::Name() const {
  // Without a "/" rfind gives npos, and npos + 1 is 0, so the whole path is kept. "a/b.c.d" gives
  // "b.c.d" here and "b.c" below.
  const std::string_view file = std::string_view(path).substr(path.rfind('/') + 1);
  return file.substr(0, file.rfind('.'));
}

Scene::Scene(LifeCycle& lifeCycle, SceneDefinition definition)
    : definition(std::move(definition)), root(lifeCycle, this->definition.path) {
  // Keeps what the builder adds asleep until SceneManager::Load activates the root.
  root.SetActive(false);
}

}  // namespace Korvalo::Engine
