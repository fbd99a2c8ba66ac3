#pragma once

#include <filesystem>
#include <string>

namespace Korvalo::Platform {

// Both throw std::runtime_error when the system has no answer.

/// Where the running program's file lies.
std::filesystem::path ProgramFolder();
/// Where this user's programs keep their data, with a folder for the product; it is created.
std::filesystem::path UserDataFolder(const std::string& maker, const std::string& product);

}  // namespace Korvalo::Platform
