/*
 * Lays out UTF-8 text in a rectangle, Y up, and yields either placed glyphs or bounds. Both begin
 * with Lay, which reads the letters, breaks them into lines and settles the size; ForEachLine then
 * gives the pen's start for each line. Letters and lines are measured in ems, and become lengths
 * only when multiplied by the fitted size. The results of Lay live in members until the next call,
 * so one typesetter handles one text at a time.
 */
#include "platform/text/typesetter.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "platform/text/font.h"

namespace Korvalo::Platform {
namespace {

using Engine::Vec2;

constexpr float linePitch = 1.25F;  // Ems from one baseline to the next.
constexpr float unbounded = std::numeric_limits<float>::infinity();
/// A wrapped text that does not fit is broken anew at smaller sizes, this often and by this step.
constexpr int shrinkAttempts = 24;
constexpr float shrinkStep = 0.94F;

/// Takes one character from the front of UTF-8 text; a broken sequence reads as a question mark.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading ones of the first byte give the length: 0 for ASCII, 2 for 0xC3. A single one
  // marks a continuation byte, which cannot begin a character.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return U'?';

  // Keeps the payload of the first byte; later bytes add six bits each. 0xC3 0xA9 gives 3, then 3
  // << 6 | 0x29 = 0xE9.
  char32_t character = lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit is left in the text and read as the start of the next character.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return U'?';
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return character;
}

float ShareOfSlackBefore(Engine::TextAlign align) {
  if (align == Engine::TextAlign::Left) return 0;
  return align == Engine::TextAlign::Right ? 1 : 0.5F;
}

}  // namespace

template <class Each>
void Typesetter::ForEachLine(Engine::TextAlign align, const Engine::Rect& rect, Each each) const {
  // Capitals and digits are what looks centred, not the font's ascent and descent.
  const float pitches = static_cast<float>(lines.size() - 1) * linePitch;
  // Centres the block from the last baseline to the top of the first line's capitals. With three
  // lines, size 20 and capitals of 0.7 em, the first baseline lies (2.5 - 0.7) * 20 / 2 = 18 above
  // the centre and the last 32 below; the capitals reach 32 above.
  float baseline = rect.Center().y + (pitches - font.CapitalHeight()) * fittedSize / 2;
  for (const Line& line : lines) {
    const float slack = rect.width - line.width * fittedSize;
    each(line, Vec2(rect.x + slack * ShareOfSlackBefore(align), baseline));
    baseline -= linePitch * fittedSize;
  }
}

// The span shows the typesetter's own buffer and holds until the next call of Set. It is empty
// when there is nothing to lay out.
std::span<const PlacedGlyph> Typesetter::Set(std::string_view text, const Engine::TextStyle& style,
                                             const Engine::Rect& rect) {
  placed.clear();
  if (!Lay(text, style, rect, /*withInk=*/true)) return placed;
  ForEachLine(style.align, rect, [this](const Line& line, Vec2 pen) { Place(line, pen); });
  return placed;
}

Engine::Rect Typesetter::Bounds(std::string_view text, const Engine::TextStyle& style,
                                const Engine::Rect& rect) {
  const Engine::Rect nothing{rect.Center().x, rect.Center().y, 0, 0};
  if (!Lay(text, style, rect, /*withInk=*/false)) return nothing;
  Vec2 low(unbounded);
  Vec2 high(-unbounded);
  ForEachLine(style.align, rect, [&](const Line& line, Vec2 pen) {
    // An empty line has no extent and must not stretch the bounds.
    if (line.end == line.begin) return;
    low = glm::min(low, pen);
    high = glm::max(high, pen + Vec2(line.width, font.CapitalHeight()) * fittedSize);
  });
  // Still true when all lines were empty, as for a text of newlines alone: the limits have kept
  // their infinities.
  if (low.x > high.x) return nothing;
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// On false the members may still describe an earlier text, so callers must not go on to the lines.
bool Typesetter::Lay(std::string_view text, const Engine::TextStyle& style,
                     const Engine::Rect& rect, bool withInk) {
  if (text.empty() || style.size <= 0 || rect.width <= 0 || rect.height <= 0) return false;
  // The style gives hundredths of an em. This is set before the letters are read, since their
  // advances include it.
  spacing = style.characterSpacing / 100;
  ReadLetters(text, withInk);
  fittedSize = Fit(style, rect.Size());
  return true;
}

void Typesetter::ReadLetters(std::string_view text, bool withInk) {
  letters.clear();
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    // Control characters are drawn as a space, but the letter keeps the original, by which
    // LineFrom recognises a newline.
    const char32_t shown = character < U' ' ? U' ' : character;
    if (withInk) {
      const Glyph& glyph = font.GlyphOf(shown);
      letters.push_back({character, &glyph, glyph.advance + spacing});
    } else {
      // Measuring needs no glyph, which spares the font from making a distance field.
      letters.push_back({character, nullptr, font.AdvanceOf(shown) + spacing});
    }
  }
}

float Typesetter::Fit(const Engine::TextStyle& style, Vec2 room) {
  float size = style.size;
  BreakLines(style.wrap ? room.x / size : unbounded);
  // A smaller size makes the room wider in ems, so more words fit on a line: 200 at size 40 is 5
  // ems, and at 37.6 about 5.3. After all attempts the size is about 0.23 of the style's.
  for (int i = 0; style.wrap && i < shrinkAttempts && LargestSizeIn(room) < size; ++i) {
    size *= shrinkStep;
    BreakLines(room.x / size);
  }
  // The lines stay as last broken, but their size may rise above the last one tried, as far as
  // they fit. Text that still does not fit, or is not wrapped, is scaled down here.
  return std::min(style.size, LargestSizeIn(room));
}

void Typesetter::BreakLines(float maxWidth) {
  lines.clear();
  // Skips the space or newline at which a line ended. Because `begin` may equal the number of
  // letters, a final newline adds an empty line, and even no letters give one line, so `lines` is
  // not left empty.
  for (std::size_t begin = 0; begin <= letters.size(); begin = lines.back().end + 1) {
    lines.push_back(LineFrom(begin, maxWidth));
  }
}

Typesetter::Line Typesetter::LineFrom(std::size_t begin, float maxWidth) const {
  // Starts one spacing short, because the advance of the last letter includes a spacing that no
  // letter follows.
  Line line{begin, begin, -spacing};
  Line wholeWords = line;
  for (; line.end < letters.size() && letters[line.end].character != U'\n'; ++line.end) {
    // Remembers the line as it was before the space, so trailing space does not count. With
    // advances of 1 and a limit of 5, "aa bb cc" breaks after "aa bb".
    if (letters[line.end].character == U' ') wholeWords = line;
    line.width += letters[line.end].advance;
    // A first word that is too wide is not split; its line runs on to the next space or the end.
    if (line.width > maxWidth && wholeWords.end > begin) return wholeWords;
  }
  return line;
}

float Typesetter::LargestSizeIn(Vec2 room) const {
  const float width = std::ranges::max(lines, {}, &Line::width).width;
  // One em for the first line and a pitch for each further one: three lines take 3.5 ems, so a
  // room 70 high allows size 20.
  const float height = 1 + static_cast<float>(lines.size() - 1) * linePitch;
  // An empty line can have a width of zero or less, and then the height alone decides.
  return std::min(width > 0 ? room.x / width : unbounded, room.y / height);
}

void Typesetter::Place(const Line& line, Vec2 pen) {
  for (const Letter& letter : std::span(letters).subspan(line.begin, line.end - line.begin)) {
    // Needs letters that were read with ink, as otherwise the glyph is null. A glyph without a
    // field, such as a space, only moves the pen.
    if (letter.glyph->field) {
      const Engine::Rect& box = letter.glyph->box;
      const Vec2 corner = pen + box.Min() * fittedSize;
      placed.push_back(
          {letter.glyph, {corner.x, corner.y, box.width * fittedSize, box.height * fittedSize}});
    }
    pen.x += letter.advance * fittedSize;
  }
}

}  // namespace Korvalo::Platform
