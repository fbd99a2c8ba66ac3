#pragma once

#include <array>
#include <span>

#include "engine/graphics/draw_list.h"

namespace Korvalo::Platform {

/// The quadrilaterals that an image is cut into by its slicing and its fill.
class ImageShape {
 public:
  struct Corner {
    Engine::Vec2 position{0};
    Engine::Vec2 uv{0};  // From 0 to 1 over the sprite, from its bottom left.
  };
  using Quad = std::array<Corner, 4>;

  ImageShape(const Engine::Rect& rect, const Engine::ImageLook& look);

  std::span<const Quad> Quads() const { return std::span(quads).first(count); }
  /// How large the sprite's unstretched parts are drawn, relative to its natural size.
  Engine::Vec2 Scale() const { return scale; }

 private:
  /// The lines of a three by three grid: the nth corner is where the nth of each axis cross.
  using Grid = std::array<Corner, 4>;

  Grid Slice(const Engine::Rect& rect, const Engine::ImageLook& look);
  void AddCells(const Grid& grid);
  void AddSweep(const Engine::Rect& rect, float turns);

  std::array<Quad, 9> quads;
  std::size_t count = 0;
  Engine::Vec2 scale{1};
};

}  // namespace Korvalo::Platform
