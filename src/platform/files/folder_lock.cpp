#include "platform/files/folder_lock.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>

namespace Korvalo::Platform {

FolderLock::FolderLock(const std::filesystem::path& folder)
    // Not inherited, or a browser that the game opened would keep the lock.
    : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (!descriptor.IsOpen()) throw std::system_error(errno, std::generic_category(), folder);
  // Any other failure is a file system without locks, which is no reason not to play.
  if (flock(descriptor.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error("The game is already running on " + folder.string());
  }
}

}  // namespace Korvalo::Platform
