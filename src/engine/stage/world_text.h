#pragma once

#include <string>

#include "engine/stage/stage.h"

namespace Korvalo::Engine {

/// A text in the world that needs no canvas, cheap enough for every sheet to carry one. It is
/// centred on its object and read when looking along the object's +Z.
class WorldText final : public Drawable {
 public:
  void Draw(DrawList& list, const Frustum& frustum, GroundCells& cells) const override;

  Color GetColor() const { return style.color; }
  void SetColor(Color color) { style.color = color; }

  std::string text;
  TextStyle style{.size = 0.5F};
  Vec2 size{2, 1};
  /// Shown over the meshes in front of it.
  bool floats = false;

 private:
  /// Its rectangle's bounds in the world, kept while neither the object nor the size changes.
  /// Their extents are kept while the object only moves.
  struct Placed {
    std::uint64_t revision = 0;
    std::uint64_t basisRevision = 0;
    Vec2 size{0};
    Bounds box;
    std::uint32_t cell = GroundCells::alone;
  };

  /// Keeps its bounds where it stands now.
  void Place(GroundCells& cells) const;

  mutable Placed placed;
};

}  // namespace Korvalo::Engine
