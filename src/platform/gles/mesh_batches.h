#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "platform/gles/asset_cache.h"
#include "platform/gles/atlas.h"
#include "platform/gles/gpu_mesh.h"

namespace Korvalo::Platform {

/// The copies of one mesh that one draw call can show.
struct MeshBatch {
  const GpuMesh* mesh = nullptr;
  bool isSeeThrough = false;
  bool isMirrored = false;
  bool hasPictures = false;

  // Its instances: those that cast no shadow, then those both seen and casting, then the unseen.
  std::size_t begin = 0;
  std::size_t beginOfCasting = 0;
  std::size_t endOfSeen = 0;
  std::size_t end = 0;
};

/// A frame's meshes, gathered into batches. What is likely to hide other things comes first, so
/// that they are not shaded in vain: small meshes before large ones, near copies before far ones.
class MeshBatches {
 public:
  void Gather(const Engine::DrawList& list, bool withShadows);
  /// Hands the gathered instances to the driver.
  void Upload() const;

  std::span<const MeshBatch> All() const { return batches; }
  const GlBuffer& Instances() const { return instanceBuffer; }
  const Atlas& Pictures() const { return pictures; }

 private:
  struct KnownMesh {
    GpuMesh gpu;
    std::uint64_t rank = 0;  // No two are alike, and a larger mesh has a higher one.
  };
  struct Entry {
    std::uint64_t order = 0;
    const Engine::MeshDraw* draw = nullptr;
  };
  /// What the instances of one material in one tint share. They are kept by the material's address,
  /// one to a slot, and only within one batching, since a material may change between frames.
  struct Look {
    std::uint64_t batching = 0;  // The one that made it.
    const Engine::Material* material = nullptr;
    Engine::Color tint{0};
    Bytes4 color{0};
    Bytes4 glossAndGlow{0};
    std::optional<Region> picture;  // Asked for when an instance first shows it.
  };

  const KnownMesh& Know(const Engine::Mesh& mesh);
  void Sort(const Engine::DrawList& list, bool withShadows);
  void Batch();
  /// Sets every field of the instance.
  void Write(MeshInstance& instance, const Engine::MeshDraw& draw, MeshBatch& batch);
  Look& LookOf(const Engine::MeshDraw& draw);

  AssetCache<KnownMesh> meshes;
  std::uint32_t meshesKnown = 0;
  Atlas pictures{1024, 4};

  std::vector<Entry> entries;
  std::array<Look, 64> looks;
  std::uint64_t batchings = 0;
  std::vector<MeshBatch> batches;
  std::vector<MeshInstance> instances;
  GlBuffer instanceBuffer;
};

}  // namespace Korvalo::Platform
