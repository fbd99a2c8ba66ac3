#pragma once

#include <chrono>

namespace Korvalo::Engine {

using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

/// 1 January of the year 1, which stands for "never". Unlike DateTime::min() it can be subtracted
/// from any real date without overflow.
inline constexpr DateTime minimumDateTime{
    std::chrono::sys_days{std::chrono::year{1} / std::chrono::January / 1}};

}  // namespace Korvalo::Engine
