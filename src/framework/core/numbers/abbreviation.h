#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace Korvalo::Utility::Extentions {

struct ExtentionHelpers {
  /// The suffix of 1000 to the n is at n - 1: 千, m, b, t, q, then aa to zz.
  static const std::array<std::string, 681> CURRENCY_ABBREVATIONS;
};

// Below 1000 an amount is written out with up to two decimals. Above, decimals are cut off until
// the text with its suffix fits the length.

namespace DoubleExtentions {

/// Six characters: "123.4m".
std::string AbbrivateCustom(double num);
inline std::string AbbrivateNum(double num) { return AbbrivateCustom(num); }
/// Amounts with the same key have the same text, which costs far more to work out. There is none
/// for an amount so near a rounding edge that only its text can tell, nor below zero.
std::optional<std::int64_t> AbbreviationKey(double num);

}  // namespace DoubleExtentions

namespace FloatExtentions {

/// Five characters: "123m".
std::string AbbrivateCustom(float num);
inline std::string AbbrivateNum(float num) { return AbbrivateCustom(num); }
inline std::string AbbrivateNumTest(float num) { return AbbrivateCustom(num); }

/// `value` is clamped to 0..1.
double Lerp(float value, double start, double end);

}  // namespace FloatExtentions
}  // namespace Korvalo::Utility::Extentions
