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
  /// Where Set would put the text, as Engine::TextMeasure tells it. It makes no glyph's field.
  Engine::Rect Bounds(std::string_view text, const Engine::TextStyle& style,
                      const Engine::Rect& rect);

 private:
  // Lengths in these two are in ems.
  struct Letter {
    char32_t character = 0;
    const Glyph* glyph = nullptr;  // None where the text is only measured.
    float advance = 0;             // With the character spacing.
  };
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
  };

  /// Reads the letters, breaks the lines and finds the size; false where nothing is set. Without
  /// ink the letters have no glyphs, whose fields would have to be made.
  bool Lay(std::string_view text, const Engine::TextStyle& style, const Engine::Rect& rect,
           bool withInk);
  void ReadLetters(std::string_view text, bool withInk);
  /// Breaks the lines, and returns the size at which they fit.
  float Fit(const Engine::TextStyle& style, Engine::Vec2 room);
  void BreakLines(float maxWidth);
  Line LineFrom(std::size_t begin, float maxWidth) const;
  float LargestSizeIn(Engine::Vec2 room) const;
  /// Calls `each` with every line, from the top, and where the pen starts it on its baseline.
  template <class Each>
  void ForEachLine(Engine::TextAlign align, const Engine::Rect& rect, Each each) const;
  void Place(const Line& line, Engine::Vec2 pen);

  Font& font;
  float spacing = 0;
  float fittedSize = 0;  // By Lay.
  std::vector<Letter> letters;
  std::vector<Line> lines;
  std::vector<PlacedGlyph> placed;
};

}  // namespace Korvalo::Platform
