/*
 * Gathers the fields of all entered savables into one dictionary and moves it to and from the disk
 * through a SaveStore. A save collects the fields, writes the file and the copy, then flushes the
 * copy; a load reads the disk only while the dictionary is empty, then hands each field its stored
 * value. Pausing saves at once, a later resume may read everything anew, and a routine saves in
 * between. The list of savables belongs to the run, the dictionary to this system. Loading is held
 * back after a first run or while the disk withholds its bytes.
 */
#include "framework/core/save/save_system.h"

#include <algorithm>
#include <cctype>

#include "engine/serializer/preferences.h"
#include "framework/core/app/app_system.h"
#include "framework/core/save/save_events.h"

namespace Korvalo::Systems::Save {
namespace {

using Engine::Application;
namespace Log = Engine::Log;

/// In first-come order. A destroyed system stays, and a successor's values then override its own.
struct Savables {
  std::vector<std::shared_ptr<ISavable>> list;
};

Engine::Storage& DataFolder() { return *Application::Current().GetServices().data; }

std::vector<SavedAsAttribute> FieldsOf(ISavable& savable) {
  SavedFields fields;
  savable.DeclareSavedFields(fields);
  return std::move(fields.all);
}

bool IsUsable(std::string_view key) {
  if (key.empty()) Log::Warning("Key is null or empty");
  return !key.empty();
}

// Compares the dynamic types, so any other entry of the same class counts, whether or not it is
// still in use.
bool HasPredecessor(const ISavable& savable) {
  return std::ranges::any_of(Engine::PerRun<Savables>().list, [&savable](const auto& entry) {
    const ISavable& other = *entry;
    return &other != &savable && typeid(other) == typeid(savable);
  });
}

/// One savable's failure must not cost the others their save.
template <class Step>
void ForEachSavable(Step step) {
  const auto& list = Engine::PerRun<Savables>().list;
  // By index, because a hook may set up another system.
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The step gets the savable itself and not its slot in the vector, so an entry added by a hook
    // may reallocate the list without harm.
    Engine::LogExceptions([&] { step(*list[i]); });
  }
}

}  // namespace

std::string SaveSystem::SavePath() { return DataFolder().FullPath(""); }

std::string SaveSystem::SaveFullPath() { return DataFolder().FullPath(SaveStore::fileName); }

std::string SaveSystem::SavePrefsBackupKey() {
  return SaveStore::BackupKey(Application::Current());
}

bool SaveSystem::HasSave() { return DataFolder().Exists(SaveStore::fileName); }

bool SaveSystem::HasBackup() {
  return Application::Current().GetPreferences().HasKey(SavePrefsBackupKey());
}

// Touches only the disk: the dictionary and the copy in the preferences stay, so the next save
// writes the file again.
void SaveSystem::DeleteSave() {
  if (!HasSave()) return;
  try {
    // The folder goes first because HasSave looks only at the file: if removing the folder fails,
    // the file still stands and another call tries again.
    DataFolder().Remove(SaveStore::directFolder);
    DataFolder().Remove(SaveStore::fileName);
  } catch (const Engine::StorageError& failure) {
    Log::Warning("Deleting error: {} - {}", SaveFullPath(), failure.what());
  }
  if (!HasSave()) Log::Info("Save deleted successfully: {}", SaveFullPath());
}

void SaveSystem::DeleteBackup() {
  if (!HasBackup()) return;
  Engine::Preferences& preferences = Application::Current().GetPreferences();
  preferences.DeleteKey(SavePrefsBackupKey());
  preferences.Flush();
  Log::Info("Backup deleted successfully: {}", SavePrefsBackupKey());
}

void SaveSystem::Set(std::string_view key, Engine::Value value) {
  if (!IsUsable(key)) return;
  if (const auto found = saveData.find(key); found != saveData.end()) {
    found->second = std::move(value);
  } else {
    saveData.emplace(key, std::move(value));
  }
}

void SaveSystem::Set(std::string_view key, std::shared_ptr<IDirectWritable> value) {
  if (!IsUsable(key)) return;
  if (value) {
    directWritableSaveData[std::string(key)] = std::move(value);
  } else {
    Log::Warning("Value is null");
  }
}

Engine::Value* SaveSystem::Slot(std::string_view key) {
  const auto found = saveData.find(key);
  return found == saveData.end() ? nullptr : &found->second;
}

void SaveSystem::Read() {
  try {
    saveData = Disk().Read();
  } catch (const Engine::AccessError& error) {
    // The bytes may be whole, and a failing card may hand them over later: all stays as it is.
    Log::Warning("Reading error: {}", error.what());
    withheld = error.what();
    return;
  }
  // Reached only when the store has answered. The new count tells holders of a Slot() pointer to
  // fetch it again, and wrongly typed keys may be reported once more.
  withheld.reset();
  ++readings;
  wronglyTyped.clear();
  // Nothing sets this back, so a system without a predecessor keeps its defaults even after a save
  // has filled the dictionary.
  if (saveData.empty()) isFirstRun = true;
}

std::optional<SaveFailure> SaveSystem::Write() {
  return Disk().Write(saveData, directWritableSaveData,
                      SystemRef<Systems::App::AppSystem>()->SaveDataFormat());
}

void SaveSystem::SaveAll() {
  ForEachSavable([this](ISavable& savable) { StoreFields(savable); });
}

void SaveSystem::LoadAll() {
  ForEachSavable([this](ISavable& savable) { LoadFields(savable); });
}

void SaveSystem::OnApplicationPause(bool paused) {
  if (!IsRegistered()) return;
  if (paused) {
    wasSavedOnPause = SaveToDisk();
    return;
  }
  // Both flags are used up before any return. The first resume of the session stops there, with
  // the routine from Initialize still running; later ones read the disk only if the pause before
  // them saved.
  const bool diskIsCurrent = std::exchange(wasSavedOnPause, false);
  if (std::exchange(isSessionFirstRead, false)) return;
  // Otherwise reading would throw away all that has happened since the last save.
  if (diskIsCurrent) {
    Read();
    LoadAll();
  }
  StartHibritSaveRoutine();
}

const Engine::Value* SaveSystem::Find(std::string_view key) const {
  if (key.empty()) {
    Log::Warning("Key is null or empty. Returning default value for requested type.");
  }
  const auto found = key.empty() ? saveData.end() : saveData.find(key);
  return found == saveData.end() ? nullptr : &found->second;
}

void SaveSystem::ReportType(std::string_view key, const Engine::Value& stored) {
  Log::Error("Loading error: the saved value '{}' is of the wrong type ({}).", key,
             Engine::TypeNameOf(stored));
}

bool SaveSystem::ReadDirectWritable(std::string_view key, IDirectWritable& value) const {
  const std::string path = SaveStore::GetDirectWriteablePath(key);
  // An empty key would name the folder itself. A missing or empty file gives false and leaves
  // `value` as it was.
  if (key.empty() || !DataFolder().Exists(path)) return false;
  const std::string bytes = DataFolder().Read(path);
  if (!bytes.empty()) value.SetWritable(bytes);
  return !bytes.empty();
}

bool SaveSystem::Enter(std::shared_ptr<ISavable> savable, std::string_view errorHeading,
                       const std::type_info& type, bool inUpperCase) {
  if (!savable) {
    std::string name = Engine::FullName(type);
    const auto upper = [](unsigned char letter) { return std::toupper(letter); };
    if (inUpperCase) std::ranges::transform(name, name.begin(), upper);
    Log::Warning("{}{} is null.", errorHeading, name);
    return false;
  }
  auto& list = Engine::PerRun<Savables>().list;
  // Compared by pointer, so saving the same object repeatedly enters it once. The list shares
  // ownership, which keeps the savable alive.
  if (std::ranges::find(list, savable) == list.end()) list.push_back(std::move(savable));
  return true;
}

void SaveSystem::StoreDefaults(ISavable& source) {
  // The disk is read before any default goes in. Otherwise defaults would fill the empty
  // dictionary, and LoadFields, finding it filled, would not fetch the stored values.
  if (saveData.empty() && !isFirstRun && !withheld) Read();
  for (const SavedAsAttribute& field : FieldsOf(source)) {
    if (!saveData.contains(field.Key)) Store(field);
  }
}

void SaveSystem::LoadFields(ISavable& target) {
  // Even on a first run, a system that a scene's reload has made anew carries on from the old one.
  if ((isFirstRun && !HasPredecessor(target)) || withheld) return;
  if (saveData.empty()) {
    if (&target != this) {
      Log::Warning("Loading error: Save data is null, trying to read from disk.");
    }
    Read();
  }
  if (saveData.empty()) {
    Log::Warning("Loading error: Save data is empty, nothing to load.");
    return;
  }
  for (const SavedAsAttribute& field : FieldsOf(target)) {
    // A field with no stored value, or one of the wrong type, does not stop the others, and
    // PostLoad still follows. The early returns above skip PostLoad too.
    const Engine::Value* stored = Find(field.Key);
    if (stored && !field.write(*stored)) ReportType(field.Key, *stored);
  }
  target.PostLoad();
}

void SaveSystem::StoreFields(ISavable& source) {
  // Runs before the fields are read, so what the hook changes in them is part of this save.
  source.PreSave();
  for (const SavedAsAttribute& field : FieldsOf(source)) Store(field);
}

void SaveSystem::Store(const SavedAsAttribute& field) {
  // The type that read() yields picks the overload of Set: plain values go to the dictionary,
  // direct writables to their own map.
  std::visit([&](const auto& content) { Set(field.Key, std::move(content)); }, field.read());
}

// Made on first use and then kept, because the store carries the highest revision and an
// undecodable copy from a read to the next write.
SaveStore& SaveSystem::Disk() { return disk ? *disk : disk.emplace(Application::Current()); }

bool SaveSystem::SaveToDisk() {
  SaveAll();
  std::optional<SaveFailure> unsavedFile;
  try {
    unsavedFile = Write();
  } catch (...) {
    Log::CurrentException();
    Report("the game hit an error");
    return false;
  }
  // Flushed even when the file failed, since the copy may then be the only place that keeps the
  // progress.
  const std::optional<SaveFailure> unsavedCopy = Disk().Flush();
  const auto lacksRoom = [](const std::optional<SaveFailure>& failure) {
    return failure && failure->isWithoutRoom;
  };
  // Either place that lacked room will lack it again, unless nothing else takes what is left.
  MeasureRoom(lacksRoom(unsavedFile) || lacksRoom(unsavedCopy));
  // A start takes the newer of the two, so either one keeps the progress.
  Report(unsavedFile && unsavedCopy ? std::optional(std::move(unsavedFile->reason)) : std::nullopt);
  // True even if both places failed: the copy is still in the preferences in memory, where the
  // Read on resume finds it.
  return true;
}

void SaveSystem::MeasureRoom(bool isShort) {
  Engine::Services& services = Application::Current().GetServices();
  Engine::SaveRoom& room = *services.saveRoom;
  room.isShort = isShort;
  // Measured even when neither file is there: a save has been made, and what waited for it goes on.
  room.largestFile = SaveStore::LargestFile(*services.data).value_or(0);
  // Called last, so that the callback sees both fields up to date.
  if (room.measured) room.measured();
}

void SaveSystem::Report(std::optional<std::string> reason) {
  // Only a change is sent: two saves failing with "no space left" send one event, and the next
  // good one sends another with no reason. A first save that succeeds sends none.
  if (reason == unsaved) return;
  unsaved = std::move(reason);
  EventManager::Send(SaveOutcomeEvent::Create(unsaved));
}

void SaveSystem::StartHibritSaveRoutine() {
  if (!hibritSave) return;
  // The old loop must end first, or two would save side by side. Starting anew also restarts the
  // 90 seconds.
  hibritSaveRoutine.Stop();
  hibritSaveRoutine = StartRoutine(HibritSaveRoutine());
}

Engine::Routine SaveSystem::HibritSaveRoutine() {
  while (true) {
    co_await Engine::WaitForSeconds(HIBRIT_SAVE_DURATION);
    SaveToDisk();
  }
}

}  // namespace Korvalo::Systems::Save
