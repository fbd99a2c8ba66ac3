#pragma once

#include <string>
#include <string_view>

namespace Korvalo::Utility::Extentions::StringExtentions {

/// The text after the last '.', or all of it when it has none.
inline std::string GetLastType(std::string_view fullTypeName) {
  return std::string(fullTypeName.substr(fullTypeName.rfind('.') + 1));
}

/// Empty, or only white space.
inline bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

}  // namespace Korvalo::Utility::Extentions::StringExtentions
