#pragma once

#include <memory>

#include "app/options.h"
#include "engine/services/services.h"
#include "platform/files/folder_lock.h"

namespace Korvalo::Launcher {

/// The content in `folder` or, when that is empty, beside the program. Throws std::runtime_error
/// when there is no such folder.
std::shared_ptr<const Engine::Storage> OpenContent(std::filesystem::path folder = {});

/// The content and the data directory, which no other instance can use while this object lives.
class GameFolders {
 public:
  /// Creates the data directory. Throws std::runtime_error when either cannot be used, or when
  /// nothing can be written in the data directory. `lockCall` takes the data directory's lock.
  explicit GameFolders(const Options& options, Platform::FolderLock::LockCall lockCall = &flock);

  void InstallIn(Engine::Services& services) const;

 private:
  std::shared_ptr<const Engine::Storage> content;
  std::shared_ptr<Engine::Storage> data;
  Platform::FolderLock lock;
};

}  // namespace Korvalo::Launcher
