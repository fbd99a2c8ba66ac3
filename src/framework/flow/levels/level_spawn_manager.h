#pragma once

#include "engine/scene/component.h"
#include "framework/flow/levels/level_controllers.h"
#include "framework/flow/levels/level_data.h"

namespace Korvalo::Systems::Levels::Managers {

template <class T>
class ISpawnManager {
 public:
  virtual void Spawn(const T& data) = 0;
  virtual void Despawn() = 0;

 protected:
  ~ISpawnManager() = default;
};

/// What DefaultLevelController looks for in the scenes.
class LevelDataSpawnController : public Engine::Component, public ISpawnManager<Data::LevelData> {};

/// Puts a level's content at the world's origin, and takes it away again.
class LevelSpawnManager final : public LevelDataSpawnController {
 public:
  void Spawn(const Data::LevelData& data) override;
  void Despawn() override;

 private:
  Engine::Handle<LevelController::CustomLevelController> instantiatedLevelController;
};

}  // namespace Korvalo::Systems::Levels::Managers
