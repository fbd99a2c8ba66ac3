#include "app/game_folders.h"

#include <stdexcept>

#include <fmt/core.h>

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

/// Else the whole session would be played, and lost.
void RequireWritable(Engine::Storage& data) {
  constexpr std::string_view probe = "write-test.tmp";
  try {
    data.Write(probe, "");
    data.Remove(probe);
  } catch (const Engine::StorageError& error) {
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
