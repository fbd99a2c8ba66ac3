#include "platform/files/folders.h"

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <system_error>

#include <SDL.h>
#include <fmt/core.h>
#include <sys/stat.h>

namespace Korvalo::Platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* dataFolder = "a folder for the save";

fs::path TakePath(char* answer, const char* what) {
  const std::unique_ptr<char, void (*)(void*)> owned(answer, SDL_free);
  if (!owned) throw std::runtime_error(fmt::format("Cannot find {}: {}", what, SDL_GetError()));
  return owned.get();
}

#ifndef __ANDROID__

/// By the XDG base directory rules, which ignore a value that is empty or relative: the latter
/// would be a folder under wherever the game was started.
fs::path DataHome() {
  const char* given = std::getenv("XDG_DATA_HOME");
  if (given && fs::path(given).is_absolute()) return given;
  const char* home = std::getenv("HOME");
  if (!home || !fs::path(home).is_absolute()) {
    throw std::runtime_error(fmt::format(
        "Cannot find {}: neither XDG_DATA_HOME nor HOME is an absolute path", dataFolder));
  }
  return fs::path(home) / ".local" / "share";
}

/// What it creates, only its owner may enter.
void CreatePrivately(const fs::path& folder) {
  fs::path step;
  for (const fs::path& name : folder) {
    step /= name;
    if (mkdir(step.c_str(), 0700) != 0 && errno != EEXIST) {
      const std::error_code error(errno, std::generic_category());
      throw std::runtime_error(
          fmt::format("Cannot find {}: {}: {}", dataFolder, step.string(), error.message()));
    }
  }
}

#endif

}  // namespace

fs::path ProgramFolder() { return TakePath(SDL_GetBasePath(), "the program's folder"); }

fs::path UserDataFolder(const std::string& maker, const std::string& product) {
#ifdef __ANDROID__
  // The application's own storage, of which XDG knows nothing.
  return TakePath(SDL_GetPrefPath(maker.c_str(), product.c_str()), dataFolder);
#else
  // SDL takes XDG_DATA_HOME as it is given.
  fs::path folder = DataHome() / maker / product;
  CreatePrivately(folder);
  return folder;
#endif
}

}  // namespace Korvalo::Platform
