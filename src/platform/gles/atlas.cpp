/*
 * Packs pictures and rasterised sprites into one square texture and hands out their regions,
 * cached by asset. A new picture gets room on a shelf, is uploaded with widened edges and marks
 * the mip levels as stale, so UpdateMipLevels belongs after the lookups and before drawing. When
 * nothing fits, the lookup yields the clear region and sets hasOverflowed. StartAfresh then
 * empties the atlas, at twice the side if asked, which voids the regions handed out before.
 */
#include "platform/gles/atlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "platform/pictures/sprite_raster.h"

namespace Korvalo::Platform {
namespace {

using Engine::IVec2;
using Engine::Picture;
using Engine::Vec2;

constexpr int largestSide = 4096;

/// The picture at `margin` from the top left, with its edges drawn out to fill `size`.
std::vector<std::uint32_t> Wrapped(const Picture& picture, int margin, IVec2 size) {
  std::vector<std::uint32_t> texels(static_cast<std::size_t>(size.x) * size.y);
  for (int y = 0; y < size.y; ++y) {
    const int sourceRow = std::clamp(y - margin, 0, picture.size.y - 1);
    std::uint32_t* row = &texels[y * size.x];
    std::uint32_t* end = row + margin + picture.size.x;
    std::memcpy(row + margin, &picture.pixels[4 * sourceRow * picture.size.x], 4 * picture.size.x);
    // Reads the edge texels that the copy above has just put in place, so it must come after it.
    std::fill(row, row + margin, row[margin]);
    std::fill(end, row + size.x, end[-1]);
  }
  return texels;
}

}  // namespace

Atlas::Atlas(int side, int mipLevels)
    : side(side), mipLevels(mipLevels), margin(1 << (mipLevels - 1)) {
  StartAfresh(false);
}

Region Atlas::Of(const Picture& picture) {
  return pictures.Get(picture, [&] { return Add(picture, picture.size); });
}

Region Atlas::Of(const Engine::Sprite& sprite, int longestSide) {
  auto& regions = sprites.Get(sprite, [] { return std::map<int, Region>(); });
  const auto [entry, isNew] = regions.try_emplace(longestSide);
  if (isNew) entry->second = AddSprite(sprite, longestSide);
  return entry->second;
}

// Drops only the cached regions; their room on the shelves comes back with StartAfresh.
void Atlas::ForgetDestroyed() {
  pictures.Sweep();
  sprites.Sweep();
}

bool Atlas::StartAfresh(bool grow) {
  hasOverflowed = false;
  if (grow && side * 2 > std::min(largestSide, GetInteger(GL_MAX_TEXTURE_SIZE))) {
    Engine::Log::Warning("The pictures of one frame do not fit a texture; some are left out.");
    return false;
  }
  if (grow) side *= 2;
  ++generation;
  texture = {};
  AllocateTexture(texture, GL_RGBA8, side, mipLevels);
  shelves.clear();
  pictures.Clear();
  sprites.Clear();
  // Needs the new texture and the emptied shelves, as it is packed like any other picture.
  white = AddPlain(0xff);
  clear = AddPlain(0);
  return true;
}

void Atlas::UpdateMipLevels() {
  if (!std::exchange(hasChanged, false) || mipLevels == 1) return;
  Bind();
  glGenerateMipmap(GL_TEXTURE_2D);
}

Region Atlas::AddSprite(const Engine::Sprite& sprite, int longestSide) {
  // A sprite that fails to rasterise keeps this region, and Of caches it, so it is not tried again
  // for each lookup.
  Region region = clear;
  Engine::LogExceptions([&] {
    const SpriteRaster raster = Rasterise(sprite, longestSide);
    region = Add(*raster.picture, raster.coveredSize);
  });
  return region;
}

Region Atlas::AddPlain(std::uint8_t level) {
  Picture picture(IVec2(1));
  std::ranges::fill(picture.pixels, level);
  return Add(picture, picture.size);
}

Region Atlas::Add(const Picture& picture, Vec2 coveredSize) {
  // Adds a margin on both sides and rounds up to a multiple of it: with a margin of 8, a width of
  // 10 becomes 33 / 8 * 8 = 32. Places thus stay aligned to the texels of the smallest mip level,
  // where neighbours would otherwise blend.
  const IVec2 size = (picture.size + 3 * margin - 1) / margin * margin;
  const std::optional<IVec2> place = FindRoom(size);
  if (!place) {
    hasOverflowed = true;
    return clear;
  }
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, place->x, place->y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  Wrapped(picture, margin, size).data());
  hasChanged = true;

  const Vec2 topLeft = *place + margin;
  const Engine::Vec4 texels(topLeft.x, topLeft.y + coveredSize.y, topLeft.x + coveredSize.x,
                            topLeft.y);
  // The full side maps to 65535: texel 512 of 1024 gives 32767.5 + 0.5 = 32768.
  return texels * (65535.0F / static_cast<float>(side)) + 0.5F;
}

std::optional<IVec2> Atlas::FindRoom(IVec2 size) {
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& each) {
    // A shelf of height 64 takes heights from 33 to 64, so low pictures do not waste a tall shelf.
    return size.y <= each.height && size.y * 2 > each.height && each.free.x + size.x <= side;
  });
  if (shelf == shelves.end()) {
    const int top = shelves.empty() ? 0 : shelves.back().free.y + shelves.back().height;
    if (size.x > side || top + size.y > side) return std::nullopt;
    shelf = shelves.insert(shelves.end(), {{0, top}, size.y});
  }
  return std::exchange(shelf->free, shelf->free + IVec2(size.x, 0));
}

}  // namespace Korvalo::Platform
