#pragma once

#include <filesystem>

namespace Korvalo::Platform {

/// The font that the build puts beside the program, whatever the working directory.
std::filesystem::path ShippedFontFile();

}  // namespace Korvalo::Platform
