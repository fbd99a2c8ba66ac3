/*
 * Turns a draw list's images and texts into quads in clip space, all sampling one atlas. Gather
 * makes them inside the atlas's Fill, in drawing order: world flats, then floating ones, then the
 * screen's. Each flat becomes a plane, and its look decides whether an ImageShape or a laid-out
 * text supplies the quads. Fill may run that work again, since an atlas that starts afresh voids
 * the regions already written. Screen flats that match what their slot kept are copied instead of
 * rebuilt, as long as the atlas's generation stands.
 */
#include "platform/gles/flat_batches.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/gles/image_shape.h"

namespace Korvalo::Platform {
namespace {

using Engine::Mat4;
using Engine::Vec2;
using Engine::Vec4;

constexpr float widestOutline = 0.15F;  // Ems.

/// The longest side at which to rasterise a sprite that is shown at `pixelsPerUnit`. It is from 1.4
/// to 2 texels a pixel, which a bilinear filter shows sharply wherever the pixels fall, and comes
/// in steps, so that an image that swells does not need a new raster every frame.
int RasterSide(const Engine::Sprite& sprite, Vec2 pixelsPerUnit) {
  const auto [least, most] = std::minmax(pixelsPerUnit.x, pixelsPerUnit.y);
  // Capping the larger scale at twice the smaller keeps a flat seen nearly edge-on from asking for
  // a large raster.
  const float shown = std::min(most, 2 * least) * std::max(sprite.size.x, sprite.size.y);
  // Two steps to each doubling: 300 pixels shown give 600, whose doubled logarithm 18.46 is cut to
  // 18, so the side is 512, or 1.7 texels a pixel. Beyond 512 pixels shown the side stays at 1024.
  const float steps = std::floor(2 * std::log2(std::clamp(2 * shown, 16.0F, 1024.0F)));
  return static_cast<int>(std::exp2(steps / 2));
}

Mat4 ScreenToClip(Vec2 size) {
  Mat4 toClip = glm::ortho(0.0F, size.x, 0.0F, size.y);
  // With depth flattened to 0, a screen flat that is tilted or moved in z is not cut by the near
  // or far plane.
  toClip[2].z = 0;
  return toClip;
}

}  // namespace

void FlatBatches::Gather(const Engine::DrawList& list) {
  // Set before Fill, because the kept-flat checks and PixelsPerUnit read it.
  screenSize = list.screenSize;
  const Mat4 worldToClip = list.view.projection * list.view.worldToView;
  atlas.Fill([&] {
    // A second run must overwrite the first one's quads, whose regions are void.
    quadCount = 0;
    Add(list.worldFlats, worldToClip);
    quadsAmongMeshes = quadCount;
    Add(list.floatingFlats, worldToClip);
    AddToScreen(list.screenFlats);
  });
  texts.Forget();
}

std::span<FlatQuad> FlatBatches::TakeQuads(std::size_t count) {
  // Growing at least doubles the room: 90 quads in use of 100, and 20 more, make 200. It may move
  // the storage, so a span taken earlier must not be used after this call.
  if (quads.size() < quadCount + count) quads.resize(std::max(quadCount + count, 2 * quads.size()));
  const std::span<FlatQuad> taken = std::span(quads).subspan(quadCount, count);
  quadCount += count;
  return taken;
}

void FlatBatches::Add(std::span<const Engine::FlatDraw> flats, const Mat4& toClip) {
  for (const Engine::FlatDraw& flat : flats) Add(flat, toClip);
}

void FlatBatches::AddToScreen(std::span<const Engine::FlatDraw> flats) {
  const Mat4 toClip = ScreenToClip(screenSize);
  // Slots go by index, so a flat inserted at the front makes those behind it compare with their
  // neighbours' quads and be rebuilt.
  if (keptFlats.size() < flats.size()) keptFlats.resize(flats.size());
  for (std::size_t i = 0; i < flats.size(); ++i) {
    KeptFlat& kept = keptFlats[i];
    if (IsAsKept(kept, flats[i])) {
      std::ranges::copy(kept.quads, TakeQuads(kept.quads.size()).begin());
      continue;
    }
    // An index rather than a pointer, since Add may move the storage.
    const std::size_t begin = quadCount;
    Add(flats[i], toClip);
    Keep(kept, flats[i], std::span(quads).subspan(begin, quadCount - begin));
  }
}

void FlatBatches::Add(const Engine::FlatDraw& flat, const Mat4& toClip) {
  const Mat4& placement = flat.placement;
  // A flat lies at z = 0 of its placement, so the third column plays no part.
  const Plane plane{toClip * placement[0], toClip * placement[1], toClip * placement[3]};
  std::visit([&](const auto& look) { Add(plane, flat.rect, look); }, flat.look);
}

bool FlatBatches::IsAsKept(const KeptFlat& kept, const Engine::FlatDraw& flat) const {
  // A slot that was never filled has a screen size of zero, so it matches no screen that has an
  // area.
  if (kept.generation != atlas.Generation() || kept.screenSize != screenSize ||
      kept.flat.placement != flat.placement || !(kept.flat.rect == flat.rect)) {
    return false;
  }
  if (const auto* image = std::get_if<Engine::ImageLook>(&flat.look)) {
    const auto* keptImage = std::get_if<Engine::ImageLook>(&kept.flat.look);
    // Equal looks are not enough: the handle must also still lead to the same sprite.
    return keptImage && *keptImage == *image && kept.sprite.Get() == image->sprite;
  }
  const auto& text = std::get<Engine::TextLook>(flat.look);
  const auto* keptText = std::get_if<Engine::TextLook>(&kept.flat.look);
  return keptText && keptText->opacity == text.opacity && kept.text == text.text &&
         kept.style == *text.style;
}

void FlatBatches::Keep(KeptFlat& kept, const Engine::FlatDraw& flat,
                       std::span<const FlatQuad> made) const {
  kept.flat = flat;
  if (auto* image = std::get_if<Engine::ImageLook>(&kept.flat.look)) {
    kept.sprite = image->sprite;
  } else {
    auto& text = std::get<Engine::TextLook>(kept.flat.look);
    // Text and style are read through the copied look, so both must be taken before it is reduced
    // to its opacity.
    kept.text.assign(text.text);
    kept.style = *text.style;
    text = {.opacity = text.opacity};  // The scene's text and style may be gone by the next frame.
  }
  kept.generation = atlas.Generation();
  kept.screenSize = screenSize;
  kept.quads.assign(made.begin(), made.end());
}

void FlatBatches::Add(const Plane& plane, const Engine::Rect& rect, const Engine::ImageLook& look) {
  const ImageShape shape(rect, look);
  if (look.color.a <= 0 || shape.Quads().empty()) return;

  // An image without a sprite samples white, which leaves its plain colour.
  Vec4 region = atlas.White();
  if (look.sprite) {
    // Pixels per rect unit times rect units per sprite unit. A sprite 100 wide on a rect 200 wide,
    // at one pixel a unit, gets 2 and so counts as 200 pixels. For a sliced image the scale is
    // that of its borders, not of the stretched middle.
    const Vec2 pixelsPerUnit = PixelsPerUnit(plane, rect.Center()) * shape.Scale();
    region = atlas.Of(*look.sprite, RasterSide(*look.sprite, pixelsPerUnit));
  }
  const Bytes4 color = ToBytes(look.color);
  // A copy, which the quads written below cannot alias, so that it is not read again for each.
  const Plane on = plane;
  const Vec2 low(region);
  const Vec2 high(region.z, region.w);
  const std::span<FlatQuad> taken = TakeQuads(shape.Quads().size());
  for (std::size_t i = 0; i < taken.size(); ++i) {
    for (std::size_t k = 0; k < taken[i].size(); ++k) {
      const ImageShape::Corner& corner = shape.Quads()[i][k];
      // Adding one half makes the cut to whole numbers round to the nearest.
      taken[i][k] = {on.At(corner.position), glm::mix(low, high, corner.uv) + 0.5F, color};
    }
  }
}

void FlatBatches::Add(const Plane& plane, const Engine::Rect& rect, const Engine::TextLook& look) {
  const Engine::TextStyle& style = *look.style;
  // The letters' own alpha fades the outline too, so a text with clear letters draws nothing at
  // all.
  const float opacity = look.opacity * style.color.a;
  if (opacity <= 0) return;

  KeptText& text = texts.Set(look.text, style, rect);
  Place(text);
  // All outlines go first: each would otherwise bite into the letter before it.
  if (style.outlineWidth > 0) {
    AddGlyphs(plane, text, style.outlineColor * Vec4(1, 1, 1, opacity),
              std::min(style.outlineWidth, widestOutline));
  }
  AddGlyphs(plane, text, {Engine::Vec3(style.color), opacity}, 0);
}

void FlatBatches::Place(KeptText& text) {
  // Regions hold for one generation. The count also catches glyphs that have no places yet under
  // the current one.
  if (text.placedIn != atlas.Generation() || text.places.size() != text.glyphs.size()) {
    text.places.clear();
    for (const PlacedGlyph& placed : text.glyphs) {
      text.places.push_back(atlas.Of(*placed.glyph->field));
    }
    text.placedIn = atlas.Generation();
  }
}

void FlatBatches::AddGlyphs(const Plane& plane, const KeptText& text, Engine::Color color,
                            float outlineWidth) {
  const Bytes4 bytes = ToBytes(color);
  // The letter's own edge is at 0.5, and the field spans twice fieldSpread texels from 0 to 1. An
  // outline of half a fieldSpread in texels lowers the edge by 0.25, to 0.25, so more of the field
  // counts as ink.
  const float edge = 0.5F - outlineWidth * Font::texelsPerEm / (2 * Font::fieldSpread);
  const std::span<FlatQuad> taken = TakeQuads(text.glyphs.size());
  for (std::size_t i = 0; i < taken.size(); ++i) {
    const Engine::Rect& rect = text.glyphs[i].rect;
    // Relies on Place having run, so that places and glyphs match one to one.
    const Region region = text.places[i];
    const Vec4 corner = plane.At(rect.Min());
    const Vec4 across = plane.x * rect.width;
    const Vec4 up = plane.y * rect.height;
    FlatQuad& quad = taken[i];
    quad[0] = {corner, {region.x, region.y}, bytes, edge};
    quad[1] = {corner + across, {region.z, region.y}, bytes, edge};
    quad[2] = {corner + across + up, {region.z, region.w}, bytes, edge};
    quad[3] = {corner + up, {region.x, region.w}, bytes, edge};
  }
}

Vec2 FlatBatches::PixelsPerUnit(const Plane& plane, Vec2 point) const {
  // Clip space is 2w wide across the screen: at w = 10, a screen of 1920 pixels has 96 to a clip
  // unit. The floor on w keeps points at or behind the eye from dividing by zero or turning
  // negative.
  const Vec2 pixels = screenSize / (2 * std::max(plane.At(point).w, 0.01F));
  return {glm::length(Vec2(plane.x) * pixels), glm::length(Vec2(plane.y) * pixels)};
}

}  // namespace Korvalo::Platform
