#include "framework/core/save/save_store.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <tuple>
#include <utility>

#include "engine/data/json.h"
#include "engine/serializer/base64.h"
#include "engine/serializer/preferences.h"

namespace Korvalo::Systems::Save {
namespace {

/// Returns why the work failed.
template <class Work>
std::optional<SaveFailure> WarnOnFailure(std::string_view heading, Work work) {
  try {
    work();
    return std::nullopt;
  } catch (const std::exception& failure) {
    Engine::Log::Warning("{}{}", heading, failure.what());
    return SaveFailure{PlainReason(failure), IsWithoutRoom(failure)};
  }
}

/// A file that withholds its bytes, or its status, is not damaged, and goes on up.
template <class Work>
void WarnOnDamage(Work work) {
  try {
    work();
  } catch (const Engine::AccessError&) {
    throw;
  } catch (const std::exception& failure) {
    Engine::Log::Warning("Reading error: {}", failure.what());
  }
}

constexpr std::string_view writingError = "Writing error: ";

/// What its type cannot hold is left at the field's default, as a value of the wrong type is.
Engine::ValueMap TakeValues(Engine::Snapshot& chosen) {
  for (const auto& [key, type] : chosen.outOfRange) {
    Engine::Log::Error("Loading error: the saved value '{}' is out of the range of its type ({}).",
                       key, type);
  }
  return std::move(chosen.values);
}

/// The two files that every save replaces.
constexpr std::array<std::string_view, 2> saveFiles{SaveStore::fileName,
                                                    Engine::Preferences::fileName};

std::error_code CodeOf(const std::exception& failure) {
  const auto* storageError = dynamic_cast<const Engine::StorageError*>(&failure);
  return storageError ? storageError->Code() : std::error_code();
}

}  // namespace

bool IsWithoutRoom(const std::exception& failure) {
  const std::error_code code = CodeOf(failure);
  return std::ranges::any_of(std::array{ENOSPC, EDQUOT, EFBIG},
                             [&](int noRoom) { return code == std::errc(noRoom); });
}

std::string PlainReason(const std::exception& failure) {
  if (IsWithoutRoom(failure)) return "no space left";
  if (CodeOf(failure) == std::errc::no_such_file_or_directory) return "the folder is missing";
  return "the folder cannot be written";
}

SaveStore::SaveStore(Engine::Application& app)
    : storage(*app.GetServices().data),
      preferences(app.GetPreferences()),
      backupKey(BackupKey(app)),
      file(storage, fileName) {}

std::string SaveStore::BackupKey(const Engine::Application& app) {
  return app.Options().productName + "_BACKUP";
}

void SaveStore::RequireReadable(const Engine::Storage& data) {
  for (const std::string_view path : saveFiles) {
    try {
      if (data.Exists(path) && data.Size(path) <= Engine::largestDocument) {
        std::ignore = data.Read(path);
      }
    } catch (const Engine::AccessError& error) {
      throw std::runtime_error(
          fmt::format("The save cannot be read, and is left as it is: {}", error.what()));
    } catch (const Engine::StorageError&) {
      // Damage, which the copy or a new game survives.
    }
  }
}

void SaveStore::RemoveLeftovers(Engine::Storage& data) {
  for (const std::string_view path : saveFiles) {
    try {
      data.Remove(Engine::Storage::TemporaryPathOf(path));
    } catch (const Engine::StorageError&) {
      // The probe that follows finds out what the folder takes.
    }
  }
}

void SaveStore::ProveRoom(Engine::Storage& data, std::size_t bytes) {
  constexpr std::string_view probe = "write-test.tmp";
  try {
    // Whatever stands there goes first, never followed, as with the save's own temporary files.
    data.Remove(probe);
    // A full disk may say so only once the bytes are flushed.
    data.Write(probe, std::string(bytes, '\0'));
    data.Sync(probe);
    data.Remove(probe);
  } catch (const Engine::StorageError&) {
    try {
      data.Remove(probe);  // Its room is the save's.
    } catch (const Engine::StorageError&) {
      // The first failure is the one to report.
    }
    throw;
  }
}

std::optional<bool> SaveStore::HasRoomForNextSave(Engine::Storage& data) {
  std::size_t largest = 0;
  try {
    for (const std::string_view path : saveFiles) {
      if (data.Exists(path)) largest = std::max(largest, data.Size(path));
    }
    if (largest == 0) return std::nullopt;
    // One beyond what a start reads would be set aside, not written again.
    ProveRoom(data, std::min(largest, Engine::largestDocument));
    return true;
  } catch (const Engine::StorageError&) {
    return false;
  }
}

std::optional<std::size_t> SaveStore::LargestFile(const Engine::Storage& data) {
  std::optional<std::size_t> largest;
  for (const std::string_view path : saveFiles) {
    try {
      if (data.Exists(path)) largest = std::max(largest.value_or(0), data.Size(path));
    } catch (const Engine::StorageError&) {
      // A folder or a special file in its place, which the save cannot replace anyway.
    }
  }
  return largest;
}

std::string SaveStore::GetDirectWriteablePath(std::string_view key) {
  return key.empty() ? directFolder : fmt::format("{}/{}.dat", directFolder, key);
}

Engine::ValueMap SaveStore::Read() {
  Engine::Snapshot inFile = ReadFile();
  Engine::Snapshot inCopy = ReadCopy();
  revision = std::max({revision, inFile.revision, inCopy.revision});

  const bool copyWins = inFile.values.empty() || inCopy.revision > inFile.revision;
  if (!copyWins || inCopy.values.empty()) return TakeValues(inFile);
  Engine::Log::Warning("Reading the save data from its copy in the stored preferences.");
  return TakeValues(inCopy);
}

std::optional<SaveFailure> SaveStore::Write(const Engine::ValueMap& values,
                                            const DirectWritables& directWritables,
                                            Engine::DataFormat format) {
  // A save that could be read can be written again, even at the highest revision.
  revision = std::min(revision + 1, Engine::largestRevision);
  const std::string bytes = Engine::Serialize({values, revision}, format);
  if (undecodableCopy) preferences.SetString(FreeKeyBeside(), *std::exchange(undecodableCopy, {}));
  std::optional<SaveFailure> failure = WarnOnFailure(writingError, [&] {
    file.Replace(bytes);
    if (!storage.Exists(directFolder)) storage.CreateFolder(directFolder);
    for (const auto& [key, value] : directWritables) {
      storage.ReplaceAtomically(GetDirectWriteablePath(key), value->GetByteArray());
    }
  });
  preferences.SetString(backupKey, Engine::ToBase64(bytes));
  return failure;
}

std::optional<SaveFailure> SaveStore::Flush() {
  return WarnOnFailure(writingError, [this] { preferences.Flush(); });
}

Engine::Snapshot SaveStore::ReadFile() {
  Engine::Snapshot snapshot;
  WarnOnDamage(
      [&] { file.Read([&](std::string_view bytes) { snapshot = Engine::Deserialize(bytes); }); });
  return snapshot;
}

Engine::Snapshot SaveStore::ReadCopy() {
  Engine::Snapshot snapshot;
  if (!preferences.HasKey(backupKey)) return snapshot;
  WarnOnDamage([&] {
    undecodableCopy = preferences.GetString(backupKey);  // Until it has proved otherwise.
    snapshot = Engine::Deserialize(Engine::FromBase64(*undecodableCopy));
    undecodableCopy.reset();
  });
  return snapshot;
}

std::string SaveStore::FreeKeyBeside() const {
  std::string key = backupKey + ".unreadable";
  for (int number = 2; preferences.HasKey(key); ++number) {
    key = fmt::format("{}.unreadable.{}", backupKey, number);
  }
  return key;
}

}  // namespace Korvalo::Systems::Save
