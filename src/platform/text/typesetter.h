#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/graphics/text_style.h"

namespace Korvalo::Platform {

class Font;
struct Glyph;

struct PlacedGlyph {
  const Glyph* glyph = nullptr;
  Engine::Rect rect;  // Of the glyph's field.
};

/// Sets texts in rectangles. It keeps its buffers, so that once warm it does not allocate.
class Typesetter {
 public:
  explicit Typesetter(Font& font) : font(font) {}

  /// The glyphs that have ink; valid until the next call.
  std::span<const PlacedGlyph> Set(std::string_view text, const Engine::TextStyle& style,
                                   const Engine::Rect& rect);

 private:
  // Lengths in these two are in ems.
  struct Letter {
    char32_t character = 0;
    const Glyph* glyph = nullptr;
    float advance = 0;  // With the character spacing.
  };
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
  };

  void ReadLetters(std::string_view text);
  /// Breaks the lines, and returns the size at which they fit.
  float Fit(const Engine::TextStyle& style, Engine::Vec2 room);
  void BreakLines(float maxWidth);
  Line LineFrom(std::size_t begin, float maxWidth) const;
  float LargestSizeIn(Engine::Vec2 room) const;
  void Place(const Line& line, Engine::Vec2 pen, float size);

  Font& font;
  float spacing = 0;
  std::vector<Letter> letters;
  std::vector<Line> lines;
  std::vector<PlacedGlyph> placed;
};

}  // namespace Korvalo::Platform
