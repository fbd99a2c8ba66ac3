#include "platform/files/folder_lock.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>

namespace Korvalo::Platform {

FolderLock::FolderLock(const std::filesystem::path& folder, LockCall lockCall)
    // Not inherited, or a browser that the game opened would keep the lock.
    : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (!descriptor.IsOpen()) throw std::system_error(errno, std::generic_category(), folder);
  isHeld = lockCall(descriptor.Number(), LOCK_EX | LOCK_NB) == 0;
  if (!isHeld && errno == EWOULDBLOCK) {
    throw std::runtime_error("The game is already running on " + folder.string());
  }
}

}  // namespace Korvalo::Platform
