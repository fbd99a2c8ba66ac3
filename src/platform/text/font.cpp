#include "platform/text/font.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/pictures/surface.h"
#include "platform/text/distance_field.h"

namespace Korvalo::Platform {
namespace {

using Engine::IVec2;
using Engine::Vec2;

// The fields are reduced from large bitmaps. SDL_ttf can make them itself, but takes 10 to 20 ms
// for a glyph, which would stall every window that opens.
constexpr int reduction = 5;
constexpr int pixelsPerEm = Font::texelsPerEm * reduction;

/// In pixels from the pen, Y up.
struct Metrics {
  Metrics(TTF_Font* face, char32_t character) {
    TTF_GlyphMetrics32(face, character, &min.x, &max.x, &min.y, &max.y, &advance);
  }

  IVec2 min{0};
  IVec2 max{0};
  int advance = 0;
};

float Ems(int pixels) { return static_cast<float>(pixels) / pixelsPerEm; }

/// SDL_ttf draws a glyph as a line of text, as high as the font and at least as wide as the
/// advance.
Engine::AssetRef<Engine::Picture> Ink(TTF_Font* face, char32_t character, const Metrics& metrics) {
  const Surface line(TTF_RenderGlyph32_Blended(face, character, {0xff, 0xff, 0xff, 0xff}));
  auto ink = std::make_shared<Engine::Picture>(metrics.max - metrics.min);
  std::ranges::fill(ink->pixels, 0);
  if (!line) return ink;

  SDL_Rect area{std::max(metrics.min.x, 0), std::max(TTF_FontAscent(face) - metrics.max.y, 0),
                ink->size.x, ink->size.y};
  SDL_SetSurfaceBlendMode(line.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(line.get(), &area, SurfaceOver(*ink).get(), nullptr);
  return ink;
}

}  // namespace

Font::Font(const std::filesystem::path& file)
    : face(TTF_OpenFont(file.c_str(), pixelsPerEm), TTF_CloseFont) {
  if (!face) throw std::runtime_error(fmt::format("The font {} cannot be read.", file.string()));
  TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  capitalHeight = Ems(Metrics(face.get(), U'H').max.y);
}

const Glyph& Font::GlyphOf(char32_t character) {
  const auto known = glyphs.find(character);
  if (known != glyphs.end()) return known->second;
  return glyphs[character] = MakeGlyph(character);
}

float Font::AdvanceOf(char32_t character) {
  const auto known = glyphs.find(character);
  if (known != glyphs.end()) return known->second.advance;
  const auto [advance, isNew] = advances.try_emplace(character);
  if (isNew) advance->second = Ems(Metrics(face.get(), character).advance);
  return advance->second;
}

Glyph Font::MakeGlyph(char32_t character) const {
  const Metrics metrics(face.get(), character);
  Glyph glyph{.advance = Ems(metrics.advance)};
  if (metrics.max.x <= metrics.min.x || metrics.max.y <= metrics.min.y) return glyph;

  glyph.field = DistanceField(*Ink(face.get(), character, metrics), reduction, fieldSpread);
  const float margin = Ems(fieldSpread * reduction);
  const Vec2 size = Vec2(glyph.field->size) / float{texelsPerEm};
  glyph.box = {Ems(metrics.min.x) - margin, Ems(metrics.max.y) + margin - size.y, size.x, size.y};
  return glyph;
}

}  // namespace Korvalo::Platform
