/*
 * Holds a whole Storage in two containers, with no disk behind it. Size and Read both go through
 * File, which throws StorageError when there is no such file.
 */
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/services/storage.h"

namespace Korvalo::Engine {

/// Storage that lasts as long as the object does.
class MemoryStorage : public Storage {
 public:
  std::string FullPath(std::string_view path) const override;
  bool Exists(std::string_view path) const override;
  std::size_t Size(std::string_view path) const override { return File(path).size(); }
  std::string Read(std::string_view path) const override { return File(path); }
  void Write(std::string_view path, std::string_view bytes) override;
  void Append(std::string_view path, std::string_view bytes) override;
  // There is nothing to flush, so any path is accepted, even one that does not exist.
  void Sync(std::string_view /*path*/) override {}
  void Rename(std::string_view from, std::string_view to) override;
  void CreateFolder(std::string_view path) override;
  void Remove(std::string_view path) override;

  // Keyed by path as given; direct access skips the path check.
  std::map<std::string, std::string, std::less<>> files;

 private:
  // The reference holds only until that file is erased.
  const std::string& File(std::string_view path) const;

  std::set<std::string, std::less<>> folders;
};

}  // namespace Korvalo::Engine
