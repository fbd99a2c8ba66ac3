#pragma once

#include <cstddef>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Korvalo::Engine {

/// No file that the game reads comes near this.
inline constexpr std::size_t largestDocument = 16 << 20;

/// Parsers for input that cannot be trusted. What is malformed, larger than `largestDocument` or
/// deeply nested is refused with an exception derived from std::exception.
nlohmann::json ParseJson(std::string_view text);
nlohmann::json ParseCbor(std::string_view bytes);

}  // namespace Korvalo::Engine
