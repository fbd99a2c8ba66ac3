#pragma once

#include <string>
#include <string_view>

namespace Korvalo::Engine {

/// RFC 4648, padded, on one line.
std::string ToBase64(std::string_view bytes);
/// Throws SerializationError for any other text.
std::string FromBase64(std::string_view text);

}  // namespace Korvalo::Engine
