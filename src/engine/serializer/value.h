#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/date_time.h"

namespace Korvalo::Engine {

using TextList = std::vector<std::string>;
/// Named numbers.
using Record = std::map<std::string, double>;

/// What the serializer stores. Each value comes back with its own type.
using Value = std::variant<bool, int, float, double, DateTime, std::string, TextList, Record>;

/// Lets a map be searched without making a string.
struct TextHash : std::hash<std::string_view> {
  using is_transparent = void;
};

using ValueMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

/// As the stored forms spell it: "float".
std::string_view TypeNameOf(const Value& value);

}  // namespace Korvalo::Engine
