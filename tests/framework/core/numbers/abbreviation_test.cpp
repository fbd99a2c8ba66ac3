#include "framework/core/numbers/abbreviation.h"

#include <limits>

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
      {infinity, "∞", "∞"},
      {-infinity, "-∞", "-∞"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN", "NaN"},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(DoubleExtentions::AbbrivateNum(each.amount), each.asDouble);
    EXPECT_EQ(FloatExtentions::AbbrivateNum(static_cast<float>(each.amount)), each.asFloat);
  }
  EXPECT_EQ(DoubleExtentions::AbbrivateNum(std::numeric_limits<double>::max()), "179ds");
}

TEST(AbbreviationTest, LerpClampsItsFraction) {
  EXPECT_EQ(FloatExtentions::Lerp(1.5F, 10, 20), 20);
  EXPECT_EQ(FloatExtentions::Lerp(-1, 10, 20), 10);
  EXPECT_EQ(FloatExtentions::Lerp(0.25F, 10, 20), 12.5);
}

}  // namespace
}  // namespace Korvalo::Utility::Extentions
