#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
  /// What was read but is not in `values`, as its type cannot hold it (an int of 2^31): the key
  /// and the name of the type. Serialize ignores it.
  std::vector<std::pair<std::string, std::string>> outOfRange;
};

/// Throws SerializationError rather than write what Deserialize would refuse or leave out.
std::string Serialize(const Snapshot& snapshot, DataFormat format);

/// Takes any of the forms, so that changing the form loses no save. Bytes that are damaged, cut
/// short, huge or nested without end are refused with a SerializationError. A value out of its
/// type's range costs only itself, and goes into `outOfRange`.
Snapshot Deserialize(std::string_view bytes);

/// Wraps a form's body in its header and checksum. Public for tests that forge a file.
std::string Seal(std::string_view body, DataFormat format);

}  // namespace Korvalo::Engine
