#pragma once

#include <filesystem>

#include <sys/file.h>

#include "platform/files/file_descriptor.h"

namespace Korvalo::Platform {

/// Keeps two running games from overwriting each other's save. The system lets go of the lock
/// however the process ends, so a crash leaves nothing to clean up.
class FolderLock {
 public:
  /// The call that takes the lock, as `flock` does.
  using LockCall = int (*)(int descriptor, int operation);

  /// Throws std::runtime_error when the folder is taken or cannot be opened. A file system that
  /// takes no locks, as a network's may not, is no reason not to play: the lock is then not held.
  explicit FolderLock(const std::filesystem::path& folder, LockCall lockCall = &flock);

  /// False where the file system took no lock, so that another game may be using the folder.
  bool IsHeld() const { return isHeld; }

 private:
  FileDescriptor descriptor;
  bool isHeld = false;
};

}  // namespace Korvalo::Platform
