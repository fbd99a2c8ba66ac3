#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/serializer/serializer.h"

namespace Korvalo::Engine {

/// The tree that all three forms spell out:
/// {"revision": 3, "values": {"Level": {"int": 2}, "Rate": {"float": "inf"}}}.
nlohmann::json ToTypedJson(const Snapshot& snapshot);
/// Throws unless the tree is exactly of that shape.
Snapshot FromTypedJson(const nlohmann::json& tree);

}  // namespace Korvalo::Engine
