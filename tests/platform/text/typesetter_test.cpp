/*
 * Checks the typesetter by working back from placed glyphs to the pen position and size behind
 * each. Set in the fixture does that step, and LineLengths groups the result into lines. The tests
 * then compare decoding, alignment, line breaks, shrinking and Bounds with those letters. Y grows
 * upwards, so later lines have smaller values.
 */
#include "platform/text/typesetter.h"

#include <gmock/gmock.h>

#include "platform/text/font.h"
#include "platform/text/font_file.h"

namespace Korvalo::Platform {
namespace {

using namespace Engine;

class TypesetterTest : public testing::Test {
 protected:
  struct Letter {
    const Glyph* glyph;
    Vec2 pen;
    float size;

    // Advances are given for a size of 1, so they grow with the letter.
    float End() const { return pen.x + glyph->advance * size; }
  };

  std::vector<Letter> Set(std::string_view text, const TextStyle& style, Vec2 room = {400, 100}) {
    std::vector<Letter> letters;
    for (const PlacedGlyph& each : typesetter.Set(text, style, {0, 0, room.x, room.y})) {
      // A glyph's box is also for size 1: one that is 0.5 wide and drawn 10 wide has size 20.
      // Spaces yield no placed glyph, so they do not show up among the letters.
      const float size = each.rect.width / each.glyph->box.width;
      // The rectangle starts at the box's corner, not at the pen, so the scaled corner is taken
      // off.
      letters.push_back({each.glyph, each.rect.Min() - each.glyph->box.Min() * size, size});
    }
    return letters;
  }

  static std::vector<int> LineLengths(const std::vector<Letter>& letters) {
    std::vector<int> lengths;
    for (std::size_t i = 0; i < letters.size(); ++i) {
      // Letters on a line share their pen height, and a drop of more than 1 starts the next line.
      if (i == 0 || letters[i].pen.y < letters[i - 1].pen.y - 1) lengths.push_back(0);
      ++lengths.back();
    }
    return lengths;
  }

  Font font{ShippedFontFile()};
  Typesetter typesetter{font};
};

TEST_F(TypesetterTest, ReadsUtf8AndSurvivesBrokenSequences) {
  // A sequence cut off at the end gives one question mark for all its bytes. In the last case the
  // stray byte, the unfinished start and the invalid byte give one each, and the `z` after the
  // unfinished start survives.
  const std::vector<std::pair<std::string_view, std::u32string_view>> cases{
      {"2千/秒", U"2千/秒"}, {"é x", U"éx"}, {"a\xe5\x8d", U"a?"}, {"\x8d\xe5z\xff", U"??z?"}};
  for (const auto& [text, expected] : cases) {
    const auto letters = Set(text, {});
    ASSERT_EQ(letters.size(), expected.size()) << text;
    for (std::size_t i = 0; i < letters.size(); ++i) {
      EXPECT_EQ(letters[i].glyph, &font.GlyphOf(expected[i])) << text;
    }
  }
  // A font that lacked them would give both the same box.
  EXPECT_NE(font.GlyphOf(U'千').field->pixels, font.GlyphOf(U'秒').field->pixels);
}

TEST_F(TypesetterTest, AlignsLinesAndSpacesOnlyBetweenCharacters) {
  TextStyle style{.size = 20, .align = TextAlign::Left, .characterSpacing = 50};
  const auto left = Set("AB", style);
  EXPECT_NEAR(left[0].pen.x, 0, 0.01);
  // Spacing is in hundredths of the size: 50 at size 20 makes 10.
  EXPECT_NEAR(left[1].pen.x, left[0].End() + 10, 0.01);

  style.align = TextAlign::Right;
  // Ends right at the edge, so no spacing follows the last character.
  EXPECT_NEAR(Set("AB", style)[1].End(), 400, 0.01);
  style.align = TextAlign::Center;
  const auto centred = Set("AB", style);
  // Equal margins on both sides make the start and the end add up to the width of 400.
  EXPECT_NEAR(centred[0].pen.x + centred[1].End(), 400, 0.01);
}

TEST_F(TypesetterTest, BreaksLinesAndShrinksUntilTheTextFits) {
  struct Case {
    std::string_view text;
    bool wrap;
    Vec2 room;
    std::vector<int> lineLengths;
    bool shrinks;
  };
  // At size 20 a width of 70 holds two groups of digits, hence lines of 4 and 2. With a height of
  // 20 there is no room for the second line, so the text shrinks until one line holds all 6. A
  // word of ten digits cannot be broken and shrinks instead, and two lines in a height of 30
  // shrink as well.
  for (const Case& each : {Case{"00 00 00", false, {400, 100}, {6}, false},
                           Case{"00 00 00", false, {70, 100}, {6}, true},
                           Case{"00 00 00", true, {70, 100}, {4, 2}, false},
                           Case{"00 00 00", true, {70, 20}, {6}, true},
                           Case{"0000000000 0", true, {70, 100}, {10, 1}, true},
                           Case{"0\n00", false, {400, 30}, {1, 2}, true}}) {
    SCOPED_TRACE(testing::Message() << each.text << " in " << each.room.x << "x" << each.room.y);
    const auto letters = Set(each.text, {.size = 20, .wrap = each.wrap}, each.room);
    EXPECT_EQ(LineLengths(letters), each.lineLengths);
    for (const Letter& letter : letters) {
      // Slightly below 20, so that rounding is not taken for shrinking.
      EXPECT_EQ(letter.size < 19.99F, each.shrinks);
      EXPECT_GT(std::min(letter.pen.x, letter.pen.y), -0.01F);
      EXPECT_LT(letter.End(), each.room.x + 0.01F);
    }
  }
}

TEST_F(TypesetterTest, BoundsReachFromWhereTheLinesBeginToTheirAdvancesAndUpToTheCapitals) {
  // With a font of its own, which has made no glyph.
  Font measuringFont{ShippedFontFile()};
  Typesetter measuring{measuringFont};
  struct Case {
    std::string_view text;
    TextStyle style;
    Vec2 room;
  };
  for (const Case& each :
       {Case{"30", {.size = 20, .align = TextAlign::Left}, {400, 100}},
        Case{"19千", {.size = 20, .align = TextAlign::Right}, {400, 100}},
        Case{"LEVEL 1 / 30", {.size = 20, .characterSpacing = 50}, {400, 100}},
        Case{"000 0000 00", {.size = 20, .align = TextAlign::Left, .wrap = true}, {80, 100}},
        Case{"0\n00", {.size = 20, .align = TextAlign::Right}, {400, 30}}}) {
    SCOPED_TRACE(each.text);
    const auto letters = Set(each.text, each.style, each.room);
    ASSERT_FALSE(letters.empty());
    // Gathers the expected bounds from pens, advances and the height of capitals, not from the ink
    // of the glyphs. Both corners start at opposite extremes, so the first letter replaces them.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const Letter& letter : letters) {
      low = glm::min(low, letter.pen);
      high = glm::max(high, Vec2(letter.End(), letter.pen.y + font.CapitalHeight() * letter.size));
    }
    const Rect bounds = measuring.Bounds(each.text, each.style, {0, 0, each.room.x, each.room.y});
    EXPECT_NEAR(bounds.x, low.x, 0.01);
    EXPECT_NEAR(bounds.y, low.y, 0.01);
    EXPECT_NEAR(bounds.Max().x, high.x, 0.01);
    EXPECT_NEAR(bounds.Max().y, high.y, 0.01);
  }
  // Without a glyph the bounds are empty and lie in the middle of the room: 10 + 40 / 2 = 30 and
  // 20 + 60 / 2 = 50. A lone line break counts as no text.
  EXPECT_EQ(measuring.Bounds("", {}, {10, 20, 40, 60}), (Rect{30, 50, 0, 0}));
  EXPECT_EQ(measuring.Bounds("\n", {}, {10, 20, 40, 60}), (Rect{30, 50, 0, 0}));
}

}  // namespace
}  // namespace Korvalo::Platform
