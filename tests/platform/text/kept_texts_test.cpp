/*
 * Checks that KeptTexts, which keeps set texts from frame to frame, gives the same glyphs as
 * setting them anew, and that data put with a text does not pass to another. A frame is a run of
 * Set calls closed by Forget, which drops the texts not set since the Forget before.
 */
#include "platform/text/kept_texts.h"

#include <gmock/gmock.h>

#include "platform/text/font.h"
#include "platform/text/font_file.h"

namespace Korvalo::Platform {
namespace {

using namespace Engine;

/// What a fresh typesetter makes of the same text, to hold the kept ones against.
void ExpectSetAsNew(std::span<const PlacedGlyph> kept, std::span<const PlacedGlyph> fresh,
                    std::string_view text) {
  ASSERT_EQ(kept.size(), fresh.size()) << text;
  for (std::size_t i = 0; i < kept.size(); ++i) {
    // Glyphs are compared by address, which works because both sides draw them from the same Font.
    EXPECT_EQ(kept[i].glyph, fresh[i].glyph) << text;
    EXPECT_EQ(kept[i].rect, fresh[i].rect) << text;
  }
}

TEST(KeptTextsTest, SetsAgainWhateverChangedAndReusesWhatIsForgotten) {
  Font font{ShippedFontFile()};
  KeptTexts kept{font};
  Typesetter fresh{font};
  const TextStyle left{.size = 20, .align = TextAlign::Left};
  const TextStyle wrapped{.size = 20, .wrap = true};
  const TextStyle spaced{.size = 20, .characterSpacing = 40};
  struct Case {
    std::string_view text;
    const TextStyle* style;
    Rect rect;
  };
  // Frame by frame; each differs from the one before it in one thing that moves the glyphs.
  const std::vector<std::vector<Case>> frames{
      {{"12.5q", &left, {0, 0, 200, 40}}, {"ab cd ef", &wrapped, {0, 0, 60, 80}}},
      {{"12.6q", &left, {0, 0, 200, 40}}, {"ab cd ef", &wrapped, {0, 0, 60, 80}}},
      {{"12.6q", &left, {0, 10, 200, 40}}, {"ab cd ef", &wrapped, {0, 0, 90, 80}}},
      {{"12.6q", &spaced, {0, 10, 200, 40}}, {"ab cd ef", &left, {0, 0, 90, 80}}},
      {{"a much longer text than before", &left, {0, 10, 200, 40}}},
      {{"12.5q", &left, {0, 0, 200, 40}}, {"12.5q", &left, {0, 0, 200, 40}}},
  };
  for (const auto& frame : frames) {
    for (const Case& each : frame) {
      const auto& made = kept.Set(each.text, *each.style, each.rect).glyphs;
      ExpectSetAsNew(made, fresh.Set(each.text, *each.style, each.rect), each.text);
    }
    kept.Forget();
  }
}

TEST(KeptTextsTest, WhatIsPutWithATextGoesWhenItsPlaceHoldsAnother) {
  Font font{ShippedFontFile()};
  KeptTexts kept{font};
  const TextStyle style{.size = 20};
  const Rect rect{0, 0, 200, 40};
  // Fills in what goes with a text from outside: a place for each glyph and a mark of where those
  // places are valid.
  const auto put = [](KeptText& text) {
    text.places.assign(text.glyphs.size(), {1, 2, 3, 4});
    text.placedIn = 1;
  };
  put(kept.Set("12", style, rect));
  kept.Forget();
  // Set in the frame before, so it is still kept along with its places.
  EXPECT_EQ(kept.Set("12", style, rect).places.size(), 2U);
  kept.Forget();
  put(kept.Set("34", style, rect));
  kept.Forget();  // Forgets "12", whose buffers hold the next new text.
  // "56" has two glyphs just as "12" had, so leftover places would match in number and pass for
  // its own.
  EXPECT_THAT(kept.Set("56", style, rect).places, testing::IsEmpty());
}

}  // namespace
}  // namespace Korvalo::Platform
