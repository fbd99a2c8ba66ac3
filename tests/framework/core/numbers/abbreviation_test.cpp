/*
 * Pins the short number texts of the double and float helpers, then checks that equal abbreviation
 * keys stand for equal texts. One table feeds both helpers, the float one getting the same amount
 * narrowed, so rows with two different texts show where the two part ways. The key test climbs in
 * tiny steps and compares neighbours.
 */
#include "framework/core/numbers/abbreviation.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace Korvalo::Utility::Extentions {
namespace {

TEST(AbbreviationTest, BothFormsGiveTheirTexts) {
  struct Case {
    double amount;
    const char* asDouble;
    const char* asFloat;
  };
  constexpr double infinity = std::numeric_limits<double>::infinity();
  // The suffix follows the amount before rounding: 999.995 becomes 1000 without a suffix, and
  // 999999 gives 1000千 rather than 1m. Negative amounts keep their plain digits. As a float 1e12
  // is 999999995904, just under the power, hence 1000b.
  const std::initializer_list<Case> cases{
      {0, "0", "0"},
      {0.004, "0", "0"},
      {0.005, "0.01", "0.01"},
      {0.5, "0.5", "0.5"},
      {999, "999", "999"},
      {999.5, "999.5", "999.5"},
      {999.994, "999.99", "999.99"},
      {999.995, "1000", "1000"},
      {-1500, "-1500", "-1500"},
      {1000, "1千", "1千"},
      {1234, "1.23千", "1.23千"},
      {1500, "1.5千", "1.5千"},
      {9999.5, "10千", "10千"},
      {12345, "12.35千", "12.3千"},
      {100050, "100千", "100千"},
      {100500, "100.5千", "100千"},
      {123456, "123.4千", "123千"},
      {999999, "1000千", "1000千"},
      {1000000, "1m", "1m"},
      {1234567, "1.23m", "1.23m"},
      {12345678, "12.35m", "12.3m"},
      {123456789, "123.4m", "123m"},
      {123456789012, "123.4b", "123b"},
      {1e12, "1t", "1000b"},
      {5e14, "500t", "500t"},
      {2.5e18, "2.5aa", "2.5aa"},
      {1e20, "100aa", "100aa"},
      {9.99999e20, "1000aa", "1000aa"},
      {3.5e21, "3.5ab", "3.5ab"},
      {4.25e24, "4.25ac", "4.2ac"},
      {infinity, "∞", "∞"},
      {-infinity, "-∞", "-∞"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN", "NaN"},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(DoubleExtentions::AbbrivateNum(each.amount), each.asDouble);
    EXPECT_EQ(FloatExtentions::AbbrivateNum(static_cast<float>(each.amount)), each.asFloat);
  }
  // The maximum is about 179.8 times 1e306, which lies 96 steps of a thousand above aa at 1e18. In
  // letter pairs that is d (3 * 26) plus s (18).
  EXPECT_EQ(DoubleExtentions::AbbrivateNum(std::numeric_limits<double>::max()), "179ds");
}

// Amounts climb by steps that pass through rounding edges and powers of 1000 alike.
TEST(AbbreviationTest, EqualKeysMeanEqualTexts) {
  int keyed = 0;
  for (double start : {0.0, 990.0, 1234.0, 999990.0, 123456789.0, 9.9999e20}) {
    // 20000 such steps climb about 2.7 percent, so 990 passes 1000 and 999990 passes a million.
    const double step = std::max(start, 1.0) * 1.37e-6;
    std::optional<std::int64_t> previousKey;
    std::string previousText;
    for (int i = 0; i < 20000; ++i) {
      const double amount = start + step * i;
      const auto key = DoubleExtentions::AbbreviationKey(amount);
      const std::string text = DoubleExtentions::AbbrivateNum(amount);
      // An absent key promises nothing, so two absent ones in a row are not compared.
      if (key && key == previousKey) {
        EXPECT_EQ(text, previousText) << amount;
        ++keyed;
      }
      previousKey = key;
      previousText = text;
    }
  }
  EXPECT_GT(keyed, 100000);  // Most amounts away from the edges have one.

  // On a rounding edge there is no key: 1235 is 1.235千, halfway between 1.23 and 1.24.
  for (double edge : {0.005, 999.995, 1235.0, 12345000.0}) {
    EXPECT_EQ(DoubleExtentions::AbbreviationKey(edge), std::nullopt) << edge;
  }
  for (double none :
       {-1.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(DoubleExtentions::AbbreviationKey(none), std::nullopt) << none;
  }
  // Both have the digits 1.5, so the key has to tell the powers apart too.
  EXPECT_NE(DoubleExtentions::AbbreviationKey(1.5), DoubleExtentions::AbbreviationKey(1500));
}

TEST(AbbreviationTest, LerpClampsItsFraction) {
  EXPECT_EQ(FloatExtentions::Lerp(1.5F, 10, 20), 20);
  EXPECT_EQ(FloatExtentions::Lerp(-1, 10, 20), 10);
  EXPECT_EQ(FloatExtentions::Lerp(0.25F, 10, 20), 12.5);
}

}  // namespace
}  // namespace Korvalo::Utility::Extentions
