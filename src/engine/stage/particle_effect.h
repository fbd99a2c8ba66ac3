#pragma once

#include <array>
#include <vector>

#include "engine/stage/stage.h"

namespace Korvalo::Engine {

/// Puffs and sparks. One particle is a small burst of motes, each a copy of the mesh. A mote's
/// flight is a function of its age, so the effect costs nothing unless it is drawn.
class ParticleEffect final : public Drawable {
 public:
  /// From the object's present position, in the world's axes.
  void Emit(int count = 1);
  /// Those emitted less than a lifetime ago.
  int LiveParticles() const;

  void Draw(DrawList& list, const Frustum& frustum, GroundCells& cells) const override;

  MeshRef mesh;
  MaterialRef material;
  int motesPerParticle = 6;
  float lifetime = 0.4F;  // Seconds of game time.
  float moteSize = 0.2F;  // The mesh's scale at its largest.
  Vec2 startRadius{0};    // Of the ring, in X and Z, on which the motes start.
  float spread = 0.5F;    // How far they drift outwards in their life.
  float rise = 0.3F;      // How far they drift upwards.
  float fall = 0;         // How far gravity pulls them down.
  /// Emits one particle whenever the effect is enabled.
  bool playOnEnable = false;

 private:
  /// What of a mote's flight stays the same all its life: drawn from the particle's seed.
  struct Mote {
    Vec2 outwards{0};  // Of length 1.
    float reach = 0;   // Shares of the spread, the rise and the size.
    float lift = 0;
    float size = 0;
  };

  struct Particle {
    Vec3 origin{0};
    double bornAt = 0;
    /// Made anew when the number of motes a particle changes.
    mutable std::vector<Mote> motes;
  };

  void OnEnable() override;

  /// From 0 at birth to 1 at death.
  float Age(const Particle& particle, double now) const;
  void MakeMotes(const Particle& particle) const;
  void DrawMotes(DrawList& list, const Particle& particle, float age) const;

  std::array<Particle, 4> particles;  // A ring: the newest takes the oldest's place.
  std::size_t emitted = 0;
};

}  // namespace Korvalo::Engine
