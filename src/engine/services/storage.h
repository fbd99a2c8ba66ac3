#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace Korvalo::Engine {

struct StorageError : std::runtime_error {
  explicit StorageError(const std::string& what, std::error_code code = {})
      : runtime_error(what), code(code) {}

  /// What the system said, where it said anything: a full disk tells from a read-only folder.
  std::error_code Code() const noexcept { return code; }

 private:
  std::error_code code;
};

/// A file that is there, but whose bytes the system does not hand over (no permission, a failing
/// disk). It is not damaged, and may well be readable later.
struct AccessError : StorageError {
  using StorageError::StorageError;
};

/// What a file system has left for files, which it hands out in whole blocks.
struct FreeRoom {
  std::uintmax_t bytes = 0;  // What a program without privileges may still take.
  std::uintmax_t blockSize = 1;

  /// The room that a file of that many bytes takes.
  std::uintmax_t Taken(std::uintmax_t fileSize) const {
    return (fileSize + blockSize - 1) / blockSize * blockSize;
  }
};

/// One folder and what is below it. Paths are relative to it and use "/"; "" is the folder itself.
/// Contents are bytes. Every operation that fails, or that would leave the folder, throws
/// StorageError.
class Storage {
 public:
  virtual ~Storage() = default;

  /// For messages, and for handing a file to another program.
  virtual std::string FullPath(std::string_view path) const = 0;

  /// True for a folder too.
  virtual bool Exists(std::string_view path) const = 0;
  virtual std::size_t Size(std::string_view path) const = 0;
  /// Only a regular file; throws AccessError when one exists but cannot be read.
  virtual std::string Read(std::string_view path) const = 0;

  // Neither is atomic, nor lasting until Sync. Neither writes through a link, waits on a special
  // file or writes into anything but a regular file.
  virtual void Write(std::string_view path, std::string_view bytes) = 0;
  virtual void Append(std::string_view path, std::string_view bytes) = 0;
  /// Makes a file's contents, or a folder's entries, survive a power cut.
  virtual void Sync(std::string_view path) = 0;
  /// Atomic; replaces what is at `to`.
  virtual void Rename(std::string_view from, std::string_view to) = 0;
  virtual void CreateFolder(std::string_view path) = 0;
  /// A file, or a folder with everything in it. Nothing there is no failure.
  virtual void Remove(std::string_view path) = 0;
  /// None where the folder cannot tell, as one in memory cannot.
  virtual std::optional<FreeRoom> Room() const { return std::nullopt; }

  /// Whatever fails or is cut short on the way, the file holds either its old or its new bytes,
  /// and no temporary file is left to take the space. Whatever stands in the temporary file's
  /// place is removed first, never written through.
  void ReplaceAtomically(std::string_view path, std::string_view bytes);
  /// Where ReplaceAtomically writes the new bytes of `path` before they take its place.
  static std::string TemporaryPathOf(std::string_view path) { return std::string(path) + ".tmp"; }

  /// Whether `path` is relative and stays within the folder.
  static bool StaysInside(std::string_view path);
};

/// What the next save needs of the room in the data directory. The save measures it after each
/// save; whatever else writes there leaves that room free, since the save comes first.
struct SaveRoom {
  /// The last save failed in either of its places for want of room.
  bool isShort = false;
  /// The most that the next save holds beside its files at once, as it writes each anew before the
  /// old one goes: the larger of them. None until there is a save to measure, on a first run until
  /// the first save has been made.
  std::optional<std::size_t> largestFile;
  /// Called each time that the save has been measured anew.
  std::function<void()> measured;

  /// The next save at its peak, with a block to spare for what it may have grown by.
  std::uintmax_t Needs(const FreeRoom& room) const {
    return room.Taken(largestFile.value_or(0)) + room.blockSize;
  }
};

}  // namespace Korvalo::Engine
