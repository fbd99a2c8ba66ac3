/*
 * Gives a test a folder of its own on disk and deletes it with all its contents at the end;
 * copying is ruled out because two owners would delete the same folder.
 */
#pragma once

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace Korvalo::Testing {

/// A new, empty folder that goes with this object.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "papermint-XXXXXX";
    // mkdtemp writes the final name over the six X's, so it needs a writable buffer, and the path
    // is taken only afterwards.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category());
    path = pattern;
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() { std::filesystem::remove_all(path); }

  const std::filesystem::path& Path() const { return path; }
  std::string operator/(const std::string& name) const { return path / name; }

 private:
  std::filesystem::path path;
};

}  // namespace Korvalo::Testing
