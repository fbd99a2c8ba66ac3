/*
 * Computes a reduced distance field in two stages. ColumnDistances first finds, for the whole
 * enlarged area, how far the edge is along each column. DistanceToEdge then combines the columns
 * of one row into a straight-line distance, and is asked only for the middle pixel of each texel.
 * Both stages tell inside from outside by the sign, so a stored distance must not be zero.
 */
#include "platform/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <vector>

namespace Korvalo::Platform {
namespace {

using Engine::IVec2;

/// For every pixel, the number of rows to the nearest pixel on the other side of the edge, up to
/// `reach`: positive inside the shape, negative outside.
class ColumnDistances {
 public:
  // The shape sits `reach` pixels from the top and left of `size`, which must leave room for it.
  // Pixels start at the largest distance with their side's sign; one pass down and one up then
  // shorten them.
  ColumnDistances(const Engine::Picture& shape, IVec2 size, int reach)
      : width(size.x), distances(static_cast<std::size_t>(size.x) * size.y, -reach) {
    for (int y = 0; y < shape.size.y; ++y) {
      for (int x = 0; x < shape.size.x; ++x) {
        const bool isInside = shape.pixels[4 * (y * shape.size.x + x) + 3] >= 0x80;
        if (isInside) distances[(y + reach) * width + x + reach] = reach;
      }
    }
    for (int y = 1; y < size.y; ++y) Carry(y - 1, y);
    for (int y = size.y - 1; y > 0; --y) Carry(y, y - 1);
  }

  std::span<const int> Row(int y) const { return std::span(distances).subspan(y * width, width); }

 private:
  void Carry(int fromRow, int toRow) {
    for (int x = 0; x < width; ++x) {
      const int from = distances[fromRow * width + x];
      int& to = distances[toRow * width + x];
      // Keeps the sign and changes only the length. With a reach of 10, a column of -10, 10, 10,
      // 10 becomes -10, 1, 2, 3 on the way down, and the way up turns the first into -1.
      to = to > 0 ? std::min(to, std::max(from, 0) + 1) : std::max(to, std::min(from, 0) - 1);
    }
  }

  int width;
  std::vector<int> distances;
};

/// In pixels; positive inside.
float DistanceToEdge(std::span<const int> row, int x) {
  const int side = row[x] > 0 ? 1 : -1;
  int nearest = row[x] * row[x];
  // Works in squares and stops once the sideways step alone is no shorter than the best found, so
  // fewer than `reach` columns are searched on either side.
  for (int across = 1; across * across < nearest; ++across) {
    for (const int column : {x - across, x + across}) {
      if (column < 0 || column >= std::ssize(row)) continue;
      // Zero when that column is already on the other side in this row. From a pixel with 5 in its
      // own column, such a column 3 across lowers the square from 25 to 9, and the result is 2.5.
      const int along = std::max(row[column] * side, 0);
      nearest = std::min(nearest, across * across + along * along);
    }
  }
  // The edge runs between two pixels.
  return (std::sqrt(static_cast<float>(nearest)) - 0.5F) * static_cast<float>(side);
}

}  // namespace

Engine::AssetRef<Engine::Picture> DistanceField(const Engine::Picture& shape, int reduction,
                                                int spread) {
  const int reach = spread * reduction;
  // Rounds up so that no pixel is cut off: with a reduction of 5 and a spread of 10, a shape 101
  // wide takes 21 + 20 = 41 texels, or 205 pixels, enough for 50 + 101 + 50.
  const IVec2 size = (shape.size + reduction - 1) / reduction + 2 * spread;
  const ColumnDistances columns(shape, size * reduction, reach);

  auto field = std::make_shared<Engine::Picture>(size);
  for (int y = 0; y < size.y; ++y) {
    const auto row = columns.Row(y * reduction + reduction / 2);
    for (int x = 0; x < size.x; ++x) {
      const float distance = DistanceToEdge(row, x * reduction + reduction / 2);
      // The distance stays half a pixel short of `reach`, so the share needs no clamping: with a
      // reach of 50 it runs from 0.005 to 0.995, which gives alphas from 1 to 254.
      const float share = 0.5F + distance / static_cast<float>(2 * reach);
      field->pixels[4 * (y * size.x + x) + 3] = static_cast<std::uint8_t>(std::lround(share * 255));
    }
  }
  return field;
}

}  // namespace Korvalo::Platform
