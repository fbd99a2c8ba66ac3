// The entry point of the fuzz target where libFuzzer, which brings its own, is absent. Like
// libFuzzer's, it runs the target once on each file that it is given.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include <fmt/core.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  for (int index = 1; index < argc; ++index) {
    std::ifstream file(argv[index], std::ios::binary);
    if (!file) {
      fmt::print(stderr, "Cannot read {}\n", argv[index]);
      return 1;
    }
    const std::vector<char> input{std::istreambuf_iterator<char>(file), {}};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    fmt::print("Executed {}\n", argv[index]);
  }
  return 0;
}
