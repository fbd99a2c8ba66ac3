/*
 * Turns a number into decimal text by rounding twice: to_chars rounds to the digits the type is
 * good for, then ScaledDigits rounds that decimal string half up to the wanted decimals. Format
 * puts back leading zeros, point and sign.
 */
#include "framework/core/numbers/decimal_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Korvalo::Utility::Extentions {
namespace {

/// The digits of `magnitude` times 10 to the `decimals`, rounded to a whole number. Short enough
/// for everyday amounts to need no allocation.
std::string ScaledDigits(double magnitude, int significant, int decimals) {
  std::array<char, 32> text{};  // d.dddde+xx
  std::to_chars(text.data(), &text.back(), magnitude, std::chars_format::scientific,
                significant - 1);
  // The exponent starts after the point, the digits and the 'e'. With 15 digits, 999.995 is
  // 9.99995000000000e+02, so kept is 2 + 1 + 2 = 5; the sixth digit, 5, carries 099999 to 100000,
  // which ends as "1000".
  const int kept = std::atoi(&text[significant + 2]) + 1 + decimals;
  const auto digitAt = [&](int i) { return i < 0 || i >= significant ? '0' : text[i ? i + 1 : 0]; };

  std::string digits = "0";  // Room for a carry.
  for (int i = 0; i < kept; ++i) digits += digitAt(i);
  if (digitAt(kept) >= '5') {
    auto digit = digits.rbegin();
    while (*digit == '9') *digit++ = '0';
    ++*digit;
  }
  return digits.erase(0, digits.find_first_not_of('0'));
}

std::string Format(double number, int significant, int decimals) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "∞" : "-∞";

  std::string text = ScaledDigits(std::abs(number), significant, decimals);
  // Nothing is left of what rounds to zero, so -0.001 gives "0" and not "-0".
  if (text.empty()) return "0";
  const auto shortest = static_cast<std::size_t>(decimals) + 1;
  if (text.size() < shortest) text.insert(0, shortest - text.size(), '0');
  text.insert(text.size() - decimals, 1, '.');
  TrimDecimals(text);
  return number < 0 ? "-" + text : text;
}

}  // namespace

std::string DecimalText(double number, int decimals) { return Format(number, 15, decimals); }

std::string DecimalText(float number, int decimals) { return Format(number, 7, decimals); }

void TrimDecimals(std::string& text) {
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
}

}  // namespace Korvalo::Utility::Extentions
