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

/// Else the whole session would be played, and lost. An empty file needs no room, and a full disk
/// may say so only once the bytes are flushed.
void RequireWritable(Engine::Storage& data) {
  constexpr std::string_view probe = "write-test.tmp";
  try {
    // Whatever stands there goes first, never followed, as with the save's own temporary files.
    data.Remove(probe);
    data.Write(probe, std::string(Systems::Save::SaveStore::RoomForNextSave(data), '\0'));
    data.Sync(probe);
    data.Remove(probe);
  } catch (const Engine::StorageError& error) {
    try {
      data.Remove(probe);  // Its room is the next save's.
    } catch (const Engine::StorageError&) {
      // The first failure is the one to report.
    }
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

GameFolders::GameFolders(const Options& options)
    : content(OpenContent(options.contentDir)),
      data(OpenData(options.dataDir)),
      lock(data->FullPath("")) {
  RequireWritable(*data);
}

void GameFolders::InstallIn(Engine::Services& services) const {
  services.content = content;
  services.data = data;
}

}  // namespace Korvalo::Launcher
