/*
 * Keeps files as byte strings in a map and folders as bare paths in a set, with nothing that ties
 * one to the other. A path goes through Checked before it becomes a key, so one that would leave
 * the folder throws StorageError.
 */
#include "engine/services/memory_storage.h"

#include <fmt/core.h>

namespace Korvalo::Engine {
namespace {

std::string Checked(std::string_view path) {
  if (!Storage::StaysInside(path)) throw StorageError(fmt::format("{}: outside the folder", path));
  return std::string(path);
}

}  // namespace

std::string MemoryStorage::FullPath(std::string_view path) const {
  return fmt::format("/memory/{}", path);
}

bool MemoryStorage::Exists(std::string_view path) const {
  return path.empty() || files.contains(Checked(path)) || folders.contains(path);
}

void MemoryStorage::Write(std::string_view path, std::string_view bytes) {
  files[Checked(path)] = bytes;
}

void MemoryStorage::Append(std::string_view path, std::string_view bytes) {
  files[Checked(path)] += bytes;
}

void MemoryStorage::Rename(std::string_view from, std::string_view to) {
  // The right side runs first, so a missing `from` throws before an entry for `to` is made.
  files[Checked(to)] = File(from);
  // Renaming a file to itself must not erase it.
  if (from != to) files.erase(std::string(from));
}

void MemoryStorage::CreateFolder(std::string_view path) { folders.insert(Checked(path)); }

void MemoryStorage::Remove(std::string_view path) {
  // The slash keeps neighbours apart: removing "a" takes "a/b" but leaves "ab".
  const std::string inside = Checked(path) + "/";
  const auto goes = [&](const std::string& each) {
    return each == path || each.starts_with(inside);
  };
  std::erase_if(folders, goes);
  std::erase_if(files, [&](const auto& file) { return goes(file.first); });
}

const std::string& MemoryStorage::File(std::string_view path) const {
  const auto found = files.find(Checked(path));
  if (found == files.end()) throw StorageError(fmt::format("{}: no such file", path));
  return found->second;
}

}  // namespace Korvalo::Engine
