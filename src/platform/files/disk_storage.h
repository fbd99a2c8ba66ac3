#pragma once

#include <filesystem>

#include "engine/services/storage.h"

namespace Korvalo::Platform {

/// A folder of a POSIX file system. It need not exist until it is used.
class DiskStorage final : public Engine::Storage {
 public:
  explicit DiskStorage(const std::filesystem::path& folder);

  std::string FullPath(std::string_view path) const override;
  bool Exists(std::string_view path) const override;
  std::size_t Size(std::string_view path) const override;
  std::string Read(std::string_view path) const override;
  void Write(std::string_view path, std::string_view bytes) override;
  void Append(std::string_view path, std::string_view bytes) override;
  void Sync(std::string_view path) override;
  void Rename(std::string_view from, std::string_view to) override;
  void CreateFolder(std::string_view path) override;
  void Remove(std::string_view path) override;
  /// None when the system cannot tell.
  std::optional<Engine::FreeRoom> Room() const override;

 private:
  std::filesystem::path Locate(std::string_view path) const;

  std::filesystem::path folder;  // Absolute.
};

}  // namespace Korvalo::Platform
