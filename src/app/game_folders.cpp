#include "app/game_folders.h"

#include <stdexcept>

#include <fmt/core.h>

#include "framework/core/save/save_store.h"
#include "platform/files/disk_storage.h"
#include "platform/files/folders.h"

namespace Korvalo::Launcher {
namespace {

std::shared_ptr<Engine::Storage> OpenData(const std::filesystem::path& folder) {
  auto data = std::make_shared<Platform::DiskStorage>(
      folder.empty() ? Platform::UserDataFolder("Korvalo", "Papermint") : folder);
  data->CreateFolder("");
  return data;
}

/// Else the whole session would be played, and lost. Where there is some room, but maybe not
/// enough for the save, the game starts and says so as soon as a save fails.
void RequireWritable(Engine::Storage& data) {
  try {
    Systems::Save::SaveStore::ProveRoom(data, 1);  // An empty file needs no room.
  } catch (const Engine::StorageError& error) {
    if (Systems::Save::IsWithoutRoom(error)) {
      throw std::runtime_error(
          fmt::format("There is no room for the save in the data directory: {}", error.what()));
    }
    throw std::runtime_error(
        fmt::format("Nothing can be written in the data directory: {}", error.what()));
  }
}

}  // namespace

std::shared_ptr<const Engine::Storage> OpenContent(std::filesystem::path folder) {
  if (folder.empty()) folder = Platform::ProgramFolder() / "content";
  if (!std::filesystem::is_directory(folder)) {
    throw std::runtime_error("The game's content is missing: there is no folder " +
                             folder.string());
  }
  return std::make_shared<Platform::DiskStorage>(folder);
}

GameFolders::GameFolders(const Options& options, Platform::FolderLock::LockCall lockCall)
    : content(OpenContent(options.contentDir)),
      data(OpenData(options.dataDir)),
      lock(data->FullPath(""), lockCall) {
  // Without the lock, they may be those of another game's save that is being written.
  if (lock.IsHeld()) Systems::Save::SaveStore::RemoveLeftovers(*data);
  RequireWritable(*data);
}

void GameFolders::InstallIn(Engine::Services& services) const {
  services.content = content;
  services.data = data;
}

}  // namespace Korvalo::Launcher
