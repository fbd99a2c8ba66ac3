#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "framework/core/save/save_store.h"
#include "framework/core/systems/base_system.h"

namespace Korvalo::Systems::Save {

/// Owns the run's one save dictionary. It reaches the disk every 90 seconds of game time and on
/// every pause. Quitting writes nothing: the platform pauses the game before it ends it.
class SaveSystem final : public BaseSystem<SaveSystem> {
 public:
  using SaveData = Engine::ValueMap;

  static constexpr int HIBRIT_SAVE_DURATION = 90;

  static std::string SavePath();
  static std::string SaveFileNameWithExtention() { return SaveStore::fileName; }
  static std::string SaveFullPath();
  static std::string SavePrefsBackupKey();

  static bool HasSave();
  static bool HasBackup();
  static void DeleteSave();
  static void DeleteBackup();

  int ExecutionOrder() const override { return -998; }
  void Initialize() override { StartHibritSaveRoutine(); }

  /// A value of another type is `defaultValue`, as a saved field of the wrong type is; the first
  /// look at it logs an error.
  template <PlainValue T>
  T Get(std::string_view key, T defaultValue) const {
    const Engine::Value* stored = Find(key);
    if (!stored) return defaultValue;
    if (const T* value = std::get_if<T>(stored)) return *value;
    if (wronglyTyped.emplace(key).second) ReportType(key, *stored);
    return defaultValue;
  }
  void Set(std::string_view key, Engine::Value value);
  void Set(std::string_view key, std::shared_ptr<IDirectWritable> value);
  template <class T>
  void SetDefault(std::string_view key, T value) {
    if (!saveData.contains(key)) Set(key, std::move(value));
  }

  /// `value` is a new T when there is none to be found.
  template <std::derived_from<IDirectWritable> T>
  bool TryGetDirectWritable(std::string_view key, std::shared_ptr<T>& value) const {
    const auto held = directWritableSaveData.find(key);
    const bool isHeld = held != directWritableSaveData.end();
    value = isHeld ? std::dynamic_pointer_cast<T>(held->second) : std::make_shared<T>();
    return isHeld ? value != nullptr : ReadDirectWritable(key, *value);
  }

  /// The value stored under `key`, none while there is none. It stays where it is, whatever is
  /// set, until the dictionary is read anew, which changes Readings().
  Engine::Value* Slot(std::string_view key);
  std::uint64_t Readings() const { return readings; }

  const SaveData& Data() const { return saveData; }
  /// Neither the file nor the copy held anything; systems keep their defaults for the whole run.
  bool IsFirstRun() const { return isFirstRun; }
  /// Why the last read found the file or its copy withholding their bytes. Nothing was taken from
  /// them then, nor loaded, and neither will be set aside; none once a read succeeds.
  const std::optional<std::string>& Withheld() const { return withheld; }
  /// Why the last save reached the disk in neither of its places, in a few words for the player;
  /// none before the first save and once one lands. SaveOutcomeEvent tells of every change.
  const std::optional<std::string>& Unsaved() const { return unsaved; }

  void Read();
  /// Throws when the dictionary cannot be encoded. Does not flush the stored preferences. Returns
  /// why the file was not written; the copy in memory is then all there is.
  std::optional<SaveFailure> Write();
  void SaveAll();
  void LoadAll();
  /// SaveAll, Write and a flush of the stored preferences, as the periodic save does; Unsaved()
  /// then tells the outcome. False when nothing was written, not even the copy.
  bool SaveToDisk();

  // Each of these three enters its argument in the list of savables, for the rest of the run.
  template <std::derived_from<ISavable> T>
  void SaveDefaults(const std::shared_ptr<T>& source) {
    if (Enter(source, "Saving defaults error: ", typeid(T), true)) StoreDefaults(*source);
  }
  template <std::derived_from<ISavable> T>
  void Load(const std::shared_ptr<T>& target) {
    if (Enter(target, "Loading error: ", typeid(T), false)) LoadFields(*target);
  }
  template <std::derived_from<ISavable> T>
  void Save(const std::shared_ptr<T>& source) {
    if (Enter(source, "Saving error: ", typeid(T), true)) StoreFields(*source);
  }
  using BaseSystem::Load;
  using BaseSystem::Save;

 private:
  void OnApplicationPause(bool paused) override;

  const Engine::Value* Find(std::string_view key) const;
  static void ReportType(std::string_view key, const Engine::Value& stored);
  bool ReadDirectWritable(std::string_view key, IDirectWritable& value) const;

  static bool Enter(std::shared_ptr<ISavable> savable, std::string_view errorHeading,
                    const std::type_info& type, bool inUpperCase);
  void StoreDefaults(ISavable& source);
  void LoadFields(ISavable& target);
  void StoreFields(ISavable& source);
  void Store(const SavedAsAttribute& field);

  SaveStore& Disk();
  /// Tells whatever writes beside the save what the next one needs.
  void MeasureRoom(bool isShort);
  void Report(std::optional<std::string> reason);
  void StartHibritSaveRoutine();
  Engine::Routine HibritSaveRoutine();

  std::optional<SaveStore> disk;
  SaveData saveData;
  DirectWritables directWritableSaveData;
  /// Keys read directly whose values have been reported as of the wrong type since the last Read.
  mutable std::set<std::string, std::less<>> wronglyTyped;
  std::optional<std::string> withheld;
  std::optional<std::string> unsaved;
  std::uint64_t readings = 0;
  bool isFirstRun = false;
  bool isSessionFirstRead = true;
  bool hibritSave = true;
  bool wasSavedOnPause = false;
  Engine::RoutineHandle hibritSaveRoutine;
};

}  // namespace Korvalo::Systems::Save
