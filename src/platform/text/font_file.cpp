/*
 * Builds the font's path from the folder that SDL reports for the program, freeing SDL's string
 * once the path has copied it.
 */
#include "platform/text/font_file.h"

#include <memory>

#include <SDL.h>

namespace Korvalo::Platform {

std::filesystem::path ShippedFontFile() {
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
  return std::filesystem::path(folder ? folder.get() : "") / "fonts" / "Mplus2-ExtraBold.otf";
}

}  // namespace Korvalo::Platform
