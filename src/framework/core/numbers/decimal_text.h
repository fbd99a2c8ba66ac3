#pragma once

#include <string>

namespace Korvalo::Utility::Extentions {

/// With at most `decimals` decimals, a point, no groups and no trailing zeros. The number is first
/// rounded to the digits that its type is good for (15 or 7), so 999.995 is a half although its
/// nearest double is less; halves go away from zero.
std::string DecimalText(double number, int decimals);
std::string DecimalText(float number, int decimals);

/// "1.50" becomes "1.5", and "10.0" becomes "10". The text must hold a point.
void TrimDecimals(std::string& text);

}  // namespace Korvalo::Utility::Extentions
