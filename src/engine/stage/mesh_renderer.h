#pragma once

#include "engine/stage/stage.h"

namespace Korvalo::Engine {

/// Shows nothing until it has both a mesh and a material.
class MeshRenderer final : public Drawable {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshRef mesh, MaterialRef material)
      : mesh(std::move(mesh)), material(std::move(material)) {}

  void Draw(DrawList& list, const Frustum& frustum, GroundCells& cells) const override;

  MeshRef mesh;
  MaterialRef material;
  bool castsShadow = true;

 private:
  /// The mesh's bounds in the world, kept while neither the object nor the mesh changes. Their
  /// extents are kept while the object only moves.
  struct Placed {
    std::uint64_t revision = 0;
    std::uint64_t basisRevision = 0;
    const Mesh* mesh = nullptr;
    Bounds box;
    bool mirrored = false;
    std::uint32_t cell = GroundCells::alone;
  };

  /// Draws it after its object or its mesh has changed.
  void DrawMoved(DrawList& list, const Frustum& frustum, GroundCells& cells) const;
  /// Keeps its bounds where it stands now.
  void Place(GroundCells& cells) const;
  void Show(DrawList& list, const Frustum& frustum, GroundCells::Seen seen) const;

  mutable Placed placed;
};

}  // namespace Korvalo::Engine
