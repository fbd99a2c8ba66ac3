#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>

#include <SDL_ttf.h>

#include "engine/graphics/picture.h"

namespace Korvalo::Platform {

/// Lengths are in ems, from the pen's place on the baseline.
struct Glyph {
  float advance = 0;
  /// What the field covers: the ink, and Font::fieldSpread around it.
  Engine::Rect box;
  /// A distance field, which serves for every size. None for a glyph without ink.
  Engine::AssetRef<const Engine::Picture> field;
};

/// A typeface, whose glyphs are made when they are first asked for.
class Font {
 public:
  static constexpr int texelsPerEm = 48;
  /// How far a field reaches on either side of the glyph's edge, in texels.
  static constexpr int fieldSpread = 10;

  /// Throws std::runtime_error when the file cannot be read.
  explicit Font(const std::filesystem::path& file);

  /// Valid for as long as the font is.
  const Glyph& GlyphOf(char32_t character);
  /// As the glyph has it, without making the glyph's field, for what only measures.
  float AdvanceOf(char32_t character);
  /// In ems.
  float CapitalHeight() const { return capitalHeight; }

 private:
  struct Library {
    Library() { TTF_Init(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
  };

  Glyph MakeGlyph(char32_t character) const;

  Library library;
  std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> face;
  float capitalHeight = 0;
  std::unordered_map<char32_t, Glyph> glyphs;
  std::unordered_map<char32_t, float> advances;  // Of glyphs that are not made.
};

}  // namespace Korvalo::Platform
