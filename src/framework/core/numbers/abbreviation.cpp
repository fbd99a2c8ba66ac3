#include "framework/core/numbers/abbreviation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "framework/core/numbers/decimal_text.h"

namespace Korvalo::Utility::Extentions {
namespace {

constexpr int decimals = 2;

auto MakeSuffixes() {
  std::array<std::string, 681> suffixes{"千", "m", "b", "t", "q"};
  auto* next = suffixes.begin() + 5;
  for (char first = 'a'; first <= 'z'; ++first) {
    for (char second = 'a'; second <= 'z'; ++second) *next++ = {first, second};
  }
  return suffixes;
}

std::size_t CharactersIn(std::string_view utf8) {
  return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xc0) != 0x80; });
}

/// Of a finite amount of at least 1000.
int PowerOf1000(double num) {
  constexpr double logOf1000 = 6.907755278982137;
  return static_cast<int>(std::log(num) / logOf1000);
}

/// What std::pow gives, which is exact as far as a double holds the powers exactly; the counter
/// asks for one at every credit.
double PowerOf1000Value(int power) {
  constexpr std::array<double, 8> exact{1, 1e3, 1e6, 1e9, 1e12, 1e15, 1e18, 1e21};
  return power >= 0 && power < std::ssize(exact) ? exact[power] : std::pow(1000.0, power);
}

template <class Number>
std::string Abbreviate(Number num, std::size_t length) {
  if (num < 1000 || !std::isfinite(num)) return DecimalText(num, decimals);

  const int power = PowerOf1000(num);
  const std::string& suffix = ExtentionHelpers::CURRENCY_ABBREVATIONS[power - 1];
  std::string digits = DecimalText(num / PowerOf1000Value(power), decimals);

  if (const std::size_t point = digits.find('.'); point != std::string::npos) {
    digits.resize(std::clamp(length - CharactersIn(suffix), point + 1, digits.size()));
    TrimDecimals(digits);
  }
  return digits + suffix;
}

}  // namespace

const std::array<std::string, 681> ExtentionHelpers::CURRENCY_ABBREVATIONS = MakeSuffixes();

std::string DoubleExtentions::AbbrivateCustom(double num) { return Abbreviate(num, 6); }

// The text depends only on the power of 1000 and on the hundredths that the digits round to. Those
// are certain away from the edges between two of them, since the digits are rounded from fifteen
// significant ones.
std::optional<std::int64_t> DoubleExtentions::AbbreviationKey(double num) {
  if (!std::isfinite(num) || num < 0) return std::nullopt;
  const int power = num < 1000 ? 0 : PowerOf1000(num);
  const double hundredths = num / PowerOf1000Value(power) * 100;
  const double nearest = std::round(hundredths);
  constexpr double margin = 1e-4;
  if (std::abs(hundredths - nearest) > 0.5 - margin) return std::nullopt;
  constexpr std::int64_t perPower = 1'000'000;  // Above the hundredths of anything below 1000.
  return power * perPower + static_cast<std::int64_t>(nearest);
}

std::string FloatExtentions::AbbrivateCustom(float num) { return Abbreviate(num, 5); }

double FloatExtentions::Lerp(float value, double start, double end) {
  return (end - start) * std::clamp(value, 0.0F, 1.0F) + start;
}

}  // namespace Korvalo::Utility::Extentions
