#include "engine/services/storage.h"

#include <algorithm>
#include <filesystem>

namespace Korvalo::Engine {

void Storage::ReplaceAtomically(std::string_view path, std::string_view bytes) {
  const std::string temporary = TemporaryPathOf(path);
  Remove(temporary);
  try {
    Write(temporary, bytes);
    Sync(temporary);
    Rename(temporary, path);
  } catch (const StorageError&) {
    // A full disk has room for the next save only if this one gives back what it took.
    try {
      Remove(temporary);
    } catch (const StorageError&) {
      // The first failure is the one to report.
    }
    throw;
  }
  Sync(std::filesystem::path(path).parent_path().generic_string());
}

bool Storage::StaysInside(std::string_view path) {
  const std::filesystem::path steps(path);
  return steps.is_relative() && path.find('\0') == std::string_view::npos &&
         std::none_of(steps.begin(), steps.end(), [](const auto& step) { return step == ".."; });
}

}  // namespace Korvalo::Engine
