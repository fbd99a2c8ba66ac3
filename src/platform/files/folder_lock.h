#pragma once

#include <filesystem>

#include "platform/files/file_descriptor.h"

namespace Korvalo::Platform {

/// Keeps two running games from overwriting each other's save. The system lets go of the lock
/// however the process ends, so a crash leaves nothing to clean up.
class FolderLock {
 public:
  /// Throws std::runtime_error when the folder is taken or cannot be opened.
  explicit FolderLock(const std::filesystem::path& folder);

 private:
  FileDescriptor descriptor;
};

}  // namespace Korvalo::Platform
