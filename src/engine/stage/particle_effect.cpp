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
    Particle& particle = particles[emitted++ % particles.size()];
    particle.origin = GetTransform().Position();
    particle.bornAt = GetTime().Game();
    // Made when it is first drawn: a run that is not drawn has no use for them.
    particle.motes.clear();
  }
}

int ParticleEffect::LiveParticles() const {
  const auto used = std::span(particles).first(std::min(emitted, particles.size()));
  return static_cast<int>(std::ranges::count_if(
      used, [this, now = GetTime().Game()](const Particle& each) { return Age(each, now) < 1; }));
}

void ParticleEffect::Draw(DrawList& list, const Frustum& frustum, GroundCells& /*cells*/) const {
  if (!mesh || !material || emitted == 0) return;
  const double now = GetTime().Game();
  // The newest is the youngest: once it has died, all have.
  if (Age(particles[(emitted - 1) % particles.size()], now) >= 1) return;
  const Vec3 reach(glm::length(startRadius) + spread + rise + fall + moteSize);
  for (const Particle& particle : std::span(particles).first(std::min(emitted, particles.size()))) {
    const float age = Age(particle, now);
    if (age < 1 && frustum.Touches({particle.origin, reach})) DrawMotes(list, particle, age);
  }
}

void ParticleEffect::OnEnable() {
  Drawable::OnEnable();
  if (playOnEnable) Emit();
}

float ParticleEffect::Age(const Particle& particle, double now) const {
  return static_cast<float>((now - particle.bornAt) / lifetime);
}

void ParticleEffect::MakeMotes(const Particle& particle) const {
  // Not the run's generator: a run must be the same whether it is drawn or not.
  Random random(std::bit_cast<std::uint64_t>(particle.bornAt) +
                std::bit_cast<std::uint32_t>(particle.origin.x + particle.origin.z));
  particle.motes.resize(static_cast<std::size_t>(std::max(motesPerParticle, 0)));
  for (std::size_t i = 0; i < particle.motes.size(); ++i) {
    Mote& mote = particle.motes[i];
    const float turns =
        (static_cast<float>(i) + random.Between(0.0F, 0.7F)) / static_cast<float>(motesPerParticle);
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    mote.outwards = {std::cos(angle), std::sin(angle)};
    mote.reach = random.Between(0.6F, 1.0F);
    mote.lift = random.Between(0.4F, 1.0F);
    mote.size = random.Between(0.6F, 1.0F);
  }
}

void ParticleEffect::DrawMotes(DrawList& list, const Particle& particle, float age) const {
  if (particle.motes.size() != static_cast<std::size_t>(std::max(motesPerParticle, 0))) {
    MakeMotes(particle);
  }
  const float drift = Eased(Ease::OutCubic, age);
  const float swell = std::min(1.0F, 0.4F + age * 4) * (1 - age * age);
  for (const Mote& mote : particle.motes) {
    const Vec2 out = mote.outwards * (startRadius + spread * drift * mote.reach);
    const float height = rise * drift * mote.lift - fall * age * age;
    // Never turned: its scale on the diagonal, and its place. The determinant is the scale's cube.
    const float scale = moteSize * swell * mote.size;
    Mat4 toWorld(scale);
    toWorld[3] = Vec4(particle.origin + Vec3(out.x, height, out.y), 1);
    const bool mirrored = scale * (scale * scale) < 0;
    list.meshes.push_back({mesh.get(), material.get(), toWorld, white, true, false, mirrored});
  }
}

}  // namespace Korvalo::Engine
