#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/serializer/value.h"

namespace Korvalo::Engine {

enum class DataFormat { Binary = 0, JSON = 1, Nodes = 2 };

struct SerializationError : std::runtime_error {
  using runtime_error::runtime_error;
};

/// Far more saves than a phone will ever make; what claims a higher revision is refused.
inline constexpr std::int64_t largestRevision = std::int64_t{1} << 62;

/// What one file holds.
struct Snapshot {
  ValueMap values;
  /// Of two snapshots of the same data, the one with the higher revision is the newer.
  std::int64_t revision = 0;
};

/// Throws SerializationError rather than write what Deserialize would refuse.
std::string Serialize(const Snapshot& snapshot, DataFormat format);

/// Takes any of the forms, so that changing the form loses no save. Bytes that are damaged, cut
/// short, huge or nested without end are refused with a SerializationError.
Snapshot Deserialize(std::string_view bytes);

/// Wraps a form's body in its header and checksum. Public for tests that forge a file.
std::string Seal(std::string_view body, DataFormat format);

}  // namespace Korvalo::Engine
