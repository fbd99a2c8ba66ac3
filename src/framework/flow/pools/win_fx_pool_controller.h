/*
 * Spawns win effects from one template through the base controller, which remembers each of them
 * so that DespawnAll can return them together.
 */
#pragma once

#include "engine/stage/particle_effect.h"
#include "framework/flow/pools/base_in_game_pool_controller.h"

namespace Korvalo::Systems::InGamePoolSystem {

class WinFXPoolController final : public BaseInGamePoolController<Engine::ParticleEffect> {
 public:
  Engine::ParticleEffect& SetWinFx(Engine::Vec3 position, Engine::Quat rotation) {
    return Spawn(winFXTemplate, position, rotation);
  }

  Engine::TemplateRef winFXTemplate;
};

}  // namespace Korvalo::Systems::InGamePoolSystem
