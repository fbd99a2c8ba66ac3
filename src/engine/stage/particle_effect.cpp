#include "engine/stage/particle_effect.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <span>

#include "engine/core/easing.h"
#include "engine/core/random.h"

namespace Korvalo::Engine {

void ParticleEffect::Emit(int count) {
  for (int i = 0; i < count; ++i) {
    particles[emitted++ % particles.size()] = {GetTransform().Position(), GetTime().Game()};
  }
}

int ParticleEffect::LiveParticles() const {
  const auto used = std::span(particles).first(std::min(emitted, particles.size()));
  return static_cast<int>(
      std::ranges::count_if(used, [this](const Particle& each) { return Age(each) < 1; }));
}

void ParticleEffect::Draw(DrawList& list, const Frustum& frustum, GroundCells& /*cells*/) const {
  if (!mesh || !material) return;
  const Vec3 reach(glm::length(startRadius) + spread + rise + fall + moteSize);
  for (const Particle& particle : std::span(particles).first(std::min(emitted, particles.size()))) {
    const float age = Age(particle);
    if (age < 1 && frustum.Touches({particle.origin, reach})) DrawMotes(list, particle, age);
  }
}

void ParticleEffect::OnEnable() {
  Drawable::OnEnable();
  if (playOnEnable) Emit();
}

float ParticleEffect::Age(const Particle& particle) const {
  return static_cast<float>((GetTime().Game() - particle.bornAt) / lifetime);
}

void ParticleEffect::DrawMotes(DrawList& list, const Particle& particle, float age) const {
  // Not the run's generator: a run must be the same whether it is drawn or not.
  Random random(std::bit_cast<std::uint64_t>(particle.bornAt) +
                std::bit_cast<std::uint32_t>(particle.origin.x + particle.origin.z));
  const float drift = Eased(Ease::OutCubic, age);
  const float swell = std::min(1.0F, 0.4F + age * 4) * (1 - age * age);
  for (int i = 0; i < motesPerParticle; ++i) {
    const float turns =
        (static_cast<float>(i) + random.Between(0.0F, 0.7F)) / static_cast<float>(motesPerParticle);
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 out = Vec2(std::cos(angle), std::sin(angle)) *
                     (startRadius + spread * drift * random.Between(0.6F, 1.0F));
    const float height = rise * drift * random.Between(0.4F, 1.0F) - fall * age * age;
    const Vec3 scale(moteSize * swell * random.Between(0.6F, 1.0F));
    const Mat4 toWorld = Compose(particle.origin + Vec3(out.x, height, out.y), noRotation, scale);
    list.meshes.push_back({mesh.get(), material.get(), toWorld, white, true, false});
  }
}

}  // namespace Korvalo::Engine
