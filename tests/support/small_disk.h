#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <system_error>

#include "engine/services/memory_storage.h"

namespace Korvalo::Testing {

/// A disk of so many pages, on which each file takes whole pages, as a small file system does. A
/// write that finds too few of them left writes what fits, and fails as on a full disk.
class SmallDisk final : public Engine::MemoryStorage {
 public:
  static constexpr std::size_t pageSize = 4096;

  static std::size_t PagesOf(std::size_t bytes) { return (bytes + pageSize - 1) / pageSize; }

  std::size_t UsedPages() const {
    std::size_t used = 0;
    for (const auto& [path, bytes] : files) used += PagesOf(bytes.size());
    return used;
  }

  /// Leaves that many pages free.
  void LeaveFree(std::size_t free) { pages = UsedPages() + free; }

  void Write(std::string_view path, std::string_view bytes) override {
    RequireUnblocked(path);
    const std::size_t room = RoomFor(path, 0);
    MemoryStorage::Write(path, bytes.substr(0, room));
    if (bytes.size() > room) Fail(path);
  }

  void Append(std::string_view path, std::string_view bytes) override {
    RequireUnblocked(path);
    const std::size_t held = Exists(path) ? Size(path) : 0;
    const std::size_t room = RoomFor(path, held);
    MemoryStorage::Append(path, bytes.substr(0, room));
    if (bytes.size() > room) Fail(path);
  }

  std::optional<Engine::FreeRoom> Room() const override {
    return Engine::FreeRoom{.bytes = (pages - std::min(pages, UsedPages())) * pageSize,
                            .blockSize = pageSize};
  }

  std::size_t pages = SIZE_MAX / pageSize;
  /// A file that takes no bytes, as where a folder stands in its place.
  std::string blocked;

 private:
  void RequireUnblocked(std::string_view path) const {
    if (path == blocked) {
      throw Engine::StorageError(std::string(path) + ": Is a directory",
                                 std::make_error_code(std::errc::is_a_directory));
    }
  }

  /// The bytes that may follow the first `kept` of the file.
  std::size_t RoomFor(std::string_view path, std::size_t kept) const {
    const auto found = files.find(path);
    const std::size_t others =
        UsedPages() - (found == files.end() ? 0 : PagesOf(found->second.size()));
    const std::size_t free = pages - std::min(pages, others);
    return free * pageSize - std::min(free * pageSize, kept);
  }

  static void Fail(std::string_view path) {
    throw Engine::StorageError(std::string(path) + ": No space left on device",
                               std::make_error_code(std::errc::no_space_on_device));
  }
};

}  // namespace Korvalo::Testing
