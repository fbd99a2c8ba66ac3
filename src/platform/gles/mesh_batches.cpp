#include "platform/gles/mesh_batches.h"

#include <algorithm>
#include <bit>

namespace Korvalo::Platform {
namespace {

using Engine::MeshDraw;

enum class Role { Seen, SeenAndCasting, Casting };

// The fields of an entry's order, by their lowest bit. Below the role's is the depth.
constexpr int roleBit = 20;
constexpr int mirroredBit = 22;
constexpr int seeThroughBit = 23;
constexpr int rankBit = 24;

/// Positive floats compare as their bits do.
std::uint64_t LeadingBits(float value, int count) {
  return std::bit_cast<std::uint32_t>(std::max(0.0F, value)) >> (31 - count);
}

std::uint64_t Field(auto value, int bit) { return static_cast<std::uint64_t>(value) << bit; }

/// The Z of the point in the view, in the same steps as the whole point would take.
float ViewDepth(const Engine::Mat4& worldToView, Engine::Vec4 point) {
  return worldToView[0].z * point.x + worldToView[1].z * point.y + worldToView[2].z * point.z +
         worldToView[3].z;
}

std::uint64_t OrderWithinMesh(const MeshDraw& draw, const Engine::View& view, bool castsShadow) {
  const Role seen = castsShadow ? Role::SeenAndCasting : Role::Seen;
  const float depth = ViewDepth(view.worldToView, draw.toWorld[3]);
  return Field(draw.material->color.a * draw.tint.a < 1, seeThroughBit) |
         Field(draw.mirrored, mirroredBit) | Field(draw.isInView ? seen : Role::Casting, roleBit) |
         LeadingBits(depth, roleBit);
}

/// At its natural size, within what a material needs from near and can afford.
int PictureSide(const Engine::Sprite& picture) {
  return static_cast<int>(std::clamp(std::max(picture.size.x, picture.size.y), 240.0F, 1008.0F));
}

}  // namespace

void MeshBatches::Gather(const Engine::DrawList& list, bool withShadows) {
  meshes.Sweep();
  Sort(list, withShadows);
  pictures.Fill([this] { Batch(); });
}

void MeshBatches::Upload() const {
  Platform::Upload<MeshInstance>(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);
}

const MeshBatches::KnownMesh& MeshBatches::Know(const Engine::Mesh& mesh) {
  return meshes.Get(mesh, [&] {
    const std::uint64_t size = LeadingBits(glm::length(mesh.bounds.extents), 8);
    return KnownMesh{GpuMesh(mesh), size << 32 | meshesKnown++};
  });
}

void MeshBatches::Sort(const Engine::DrawList& list, bool withShadows) {
  entries.clear();
  // Copies of a mesh come in runs, which need not ask the cache again.
  const Engine::Mesh* last = nullptr;
  const KnownMesh* known = nullptr;
  for (const MeshDraw& draw : list.meshes) {
    const bool castsShadow = withShadows && draw.castsShadow;
    if (!draw.isInView && !castsShadow) continue;
    if (draw.mesh != last) {
      last = draw.mesh;
      known = &Know(*last);
    }
    entries.push_back(
        {Field(known->rank, rankBit) | OrderWithinMesh(draw, list.view, castsShadow), &draw});
  }
  std::ranges::sort(entries, {}, &Entry::order);
}

void MeshBatches::Batch() {
  batches.clear();
  // One for each entry; each is written whole below, so those that are kept need no clearing.
  instances.resize(entries.size());
  ++batchings;
  std::uint64_t batchOrder = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    if (batches.empty() || entry.order >> mirroredBit != batchOrder) {
      batchOrder = entry.order >> mirroredBit;
      // Entries are kept small for sorting, so a batch asks for its mesh again.
      batches.push_back({&Know(*entry.draw->mesh).gpu, (entry.order & Field(1, seeThroughBit)) != 0,
                         (entry.order & Field(1, mirroredBit)) != 0, false, i, i, i});
    }
    MeshBatch& batch = batches.back();
    Write(instances[i], *entry.draw, batch);

    const auto role = static_cast<Role>(entry.order >> roleBit & 3);
    batch.end = i + 1;
    if (role == Role::Seen) batch.beginOfCasting = batch.end;
    if (role != Role::Casting) batch.endOfSeen = batch.end;
  }
}

void MeshBatches::Write(MeshInstance& instance, const MeshDraw& draw, MeshBatch& batch) {
  const Engine::Sprite* picture = draw.material->picture.get();
  const bool hasPicture = draw.isInView && picture && batch.mesh->ShowsPictures();
  batch.hasPictures |= hasPicture;
  Look& shared = LookOf(draw);
  if (hasPicture && !shared.picture) shared.picture = pictures.Of(*picture, PictureSide(*picture));
  instance.toWorldRows = glm::mat3x4(glm::transpose(draw.toWorld));
  instance.color = shared.color;
  instance.glossAndGlow = shared.glossAndGlow;
  instance.picture = hasPicture ? *shared.picture : pictures.White();
}

MeshBatches::Look& MeshBatches::LookOf(const MeshDraw& draw) {
  // The top bits of the address times the golden ratio pick the slot.
  const auto address = reinterpret_cast<std::uintptr_t>(draw.material);
  Look& look = looks[address * 0x9e3779b97f4a7c15U >> (64 - std::bit_width(looks.size() - 1))];
  if (look.batching != batchings || look.material != draw.material || look.tint != draw.tint) {
    const Engine::Material& material = *draw.material;
    look = {batchings, &material, draw.tint, ToBytes(material.color * draw.tint),
            ToBytes({material.gloss, material.glow, 0, 0})};
  }
  return look;
}

}  // namespace Korvalo::Platform
