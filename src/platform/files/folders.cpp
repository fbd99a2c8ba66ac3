#include "platform/files/folders.h"

#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

namespace Korvalo::Platform {
namespace {

std::filesystem::path TakePath(char* answer, const char* what) {
  const std::unique_ptr<char, void (*)(void*)> owned(answer, SDL_free);
  if (!owned) throw std::runtime_error(fmt::format("Cannot find {}: {}", what, SDL_GetError()));
  return owned.get();
}

}  // namespace

std::filesystem::path ProgramFolder() {
  return TakePath(SDL_GetBasePath(), "the program's folder");
}

std::filesystem::path UserDataFolder(const std::string& maker, const std::string& product) {
  return TakePath(SDL_GetPrefPath(maker.c_str(), product.c_str()), "a folder for the save");
}

}  // namespace Korvalo::Platform
