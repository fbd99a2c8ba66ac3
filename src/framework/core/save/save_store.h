#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/application/application.h"
#include "engine/serializer/precious_file.h"
#include "engine/serializer/serializer.h"
#include "framework/core/saved_fields/saved_fields.h"

namespace Korvalo::Systems::Save {

using DirectWritables = std::map<std::string, std::shared_ptr<IDirectWritable>, std::less<>>;

/// A full disk, a full quota or a limit to the size of files.
bool IsWithoutRoom(const std::exception& failure);
/// Why a save did not reach the disk, in a few words that a player understands.
std::string PlainReason(const std::exception& failure);

/// Why one of the save's two places was not written.
struct SaveFailure {
  std::string reason;  // As PlainReason says it.
  bool isWithoutRoom = false;
};

/// The two places where a save lies: its file, and its copy in the stored preferences. A failure
/// of the disk is logged and survived.
class SaveStore {
 public:
  static constexpr const char* fileName = "Save.dat";
  static constexpr const char* directFolder = "DirectPath";

  explicit SaveStore(Engine::Application& app);

  static std::string BackupKey(const Engine::Application& app);
  /// Throws std::runtime_error when the save file or the stored preferences are there but withhold
  /// their bytes (no permission, a failing disk). Such a file is not damaged: a game that started
  /// without it would set it aside, and its progress with it.
  static void RequireReadable(const Engine::Storage& data);
  /// Removes what a save cut short may have left behind, the temporary files of its two files, and
  /// nothing else; a probe clears its own. For a folder that no other game uses, before any probe,
  /// which they would otherwise leave without room.
  static void RemoveLeftovers(Engine::Storage& data);
  /// Writes `bytes` to a file of its own and flushes it, then removes it, also when that fails.
  /// Throws StorageError when the folder does not take them.
  static void ProveRoom(Engine::Storage& data, std::size_t bytes);
  /// Whether the folder takes the next save, which writes each of its files anew beside the last
  /// one before that goes: as large as the largest of them now. None when there are none yet.
  static std::optional<bool> HasRoomForNextSave(Engine::Storage& data);
  /// The larger of the save's files as they are; none when neither is a file that can be measured.
  static std::optional<std::size_t> LargestFile(const Engine::Storage& data);
  static std::string GetDirectWriteablePath(std::string_view key);

  /// The newer of the two that can be decoded and hold anything; empty when neither does. Throws
  /// AccessError when either withholds its bytes, which is no damage: nothing is set aside then.
  Engine::ValueMap Read();
  /// The copy is written even when the file is not, but reaches the disk only with Flush. A copy
  /// that could not be decoded is first kept beside, under "<key>.unreadable". Throws, with
  /// nothing written, when the values cannot be encoded. Returns why the file was not written.
  std::optional<SaveFailure> Write(const Engine::ValueMap& values,
                                   const DirectWritables& directWritables,
                                   Engine::DataFormat format);
  /// Returns why the copy did not reach the disk.
  std::optional<SaveFailure> Flush();

 private:
  Engine::Snapshot ReadFile();
  Engine::Snapshot ReadCopy();
  std::string FreeKeyBeside() const;

  Engine::Storage& storage;
  Engine::Preferences& preferences;
  std::string backupKey;
  Engine::PreciousFile file;
  std::int64_t revision = 0;  // The highest seen or written.
  /// The last copy read, while it is the one in the stored preferences and could not be decoded.
  std::optional<std::string> undecodableCopy;
};

}  // namespace Korvalo::Systems::Save
