// A libFuzzer target for the save's decoders; scripts/fuzz builds and runs it, and the tests replay
// each input that it keeps in seeds/.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/serializer/base64.h"
#include "engine/serializer/serializer.h"

namespace {

using namespace Korvalo::Engine;

/// The position in DataFormat, from the environment.
DataFormat ChosenFormat() {
  const char* number = std::getenv("PAPERMINT_FUZZ_FORMAT");
  return static_cast<DataFormat>(number ? std::atoi(number) : 0);
}

/// Whatever is accepted must come through another save unchanged.
void RequireStable(const Snapshot& accepted, DataFormat format) noexcept {
  const std::string bytes = Serialize(accepted, format);
  if (Serialize(Deserialize(bytes), format) != bytes) std::abort();
}

template <class Decode>
void MayRefuse(Decode decode) {
  try {
    decode();
  } catch (const SerializationError&) {
    // The only failure that a decoder may have.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const DataFormat format = ChosenFormat();
  MayRefuse([&] { FromBase64(input); });
  MayRefuse([&] { Deserialize(input); });
  // With a valid checksum, or nothing would get past it.
  MayRefuse([&] { RequireStable(Deserialize(Seal(input, format)), format); });
  return 0;
}
