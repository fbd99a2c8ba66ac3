#include "framework/core/numbers/abbreviation.h"

#include <algorithm>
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

template <class Number>
std::string Abbreviate(Number num, std::size_t length) {
  if (num < 1000 || !std::isfinite(num)) return DecimalText(num, decimals);

  constexpr double logOf1000 = 6.907755278982137;
  const int power = static_cast<int>(std::log(double{num}) / logOf1000);
  const std::string& suffix = ExtentionHelpers::CURRENCY_ABBREVATIONS[power - 1];
  std::string digits = DecimalText(num / std::pow(1000.0, power), decimals);

  if (const std::size_t point = digits.find('.'); point != std::string::npos) {
    digits.resize(std::clamp(length - CharactersIn(suffix), point + 1, digits.size()));
    TrimDecimals(digits);
  }
  return digits + suffix;
}

}  // namespace

const std::array<std::string, 681> ExtentionHelpers::CURRENCY_ABBREVATIONS = MakeSuffixes();

std::string DoubleExtentions::AbbrivateCustom(double num) { return Abbreviate(num, 6); }

std::string FloatExtentions::AbbrivateCustom(float num) { return Abbreviate(num, 5); }

double FloatExtentions::Lerp(float value, double start, double end) {
  return (end - start) * std::clamp(value, 0.0F, 1.0F) + start;
}

}  // namespace Korvalo::Utility::Extentions
