#pragma once

#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/services/storage.h"

namespace Korvalo::Testing {

/// Passes operations on to another storage, except those that it has been told to fail. A write
/// that fails gets half of its bytes out.
class FailingStorage final : public Engine::Storage {
 public:
  explicit FailingStorage(std::shared_ptr<Storage> inner) : inner(std::move(inner)) {}

  /// Counting from 0 at this call.
  void FailAt(std::size_t operation, bool fromThenOn) {
    journal.clear();
    first = operation;
    last = fromThenOn ? SIZE_MAX : operation;
  }
  void Recover() { FailAt(SIZE_MAX, false); }
  bool HasFailed() const { return journal.size() > first; }

  std::string FullPath(std::string_view path) const override { return inner->FullPath(path); }
  bool Exists(std::string_view path) const override {
    return Try("exists", path, reads).Exists(path);
  }
  std::size_t Size(std::string_view path) const override {
    return Try("size", path, reads).Size(path);
  }
  std::string Read(std::string_view path) const override {
    return Try("read", path, reads).Read(path);
  }
  void Write(std::string_view path, std::string_view bytes) override {
    inner->Write(path, bytes.substr(0, bytes.size() / 2));
    Try("write", path).Write(path, bytes);
  }
  void Append(std::string_view path, std::string_view bytes) override {
    Try("append", path).Append(path, bytes);
  }
  void Sync(std::string_view path) override { Try("sync", path).Sync(path); }
  void Rename(std::string_view from, std::string_view to) override {
    Try("rename", from).Rename(from, to);
  }
  void CreateFolder(std::string_view path) override { Try("create", path).CreateFolder(path); }
  void Remove(std::string_view path) override { Try("remove", path).Remove(path); }
  std::optional<Engine::FreeRoom> Room() const override { return inner->Room(); }

  /// Every operation asked for: "sync Save.dat.tmp".
  mutable std::vector<std::string> journal;
  /// What the system says of a failed operation.
  std::error_code failure;
  /// Else only the operations that change something fail, as on a full disk.
  bool failsReading = true;

 private:
  static constexpr bool reads = true;

  Storage& Try(std::string_view operation, std::string_view path, bool reading = false) const {
    const std::size_t number = journal.size();
    journal.push_back(std::string(operation).append(" ").append(path));
    const bool fails = number >= first && number <= last && (failsReading || !reading);
    if (fails) throw Engine::StorageError("the disk failed", failure);
    return *inner;
  }

  std::shared_ptr<Storage> inner;
  std::size_t first = SIZE_MAX;
  std::size_t last = SIZE_MAX;
};

}  // namespace Korvalo::Testing
