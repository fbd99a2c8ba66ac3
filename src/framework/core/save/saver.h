#pragma once

#include <string>
#include <string_view>

#include "framework/core/save/save_system.h"

namespace Korvalo::Systems::Save {

/// Gives one scene object its own keys in the save dictionary: <prefix>_<guid>_<key>. Two objects
/// with the same prefix and guid share their values, and changing either orphans what was saved.
class Saver final : public Engine::Component {
 public:
  Saver() = default;
  Saver(std::string prefix, std::string guid) : prefix(std::move(prefix)), guid(std::move(guid)) {}

  const std::string& Prefix() const { return prefix; }
  const std::string& GUID() const { return guid; }
  std::string GetFullSaveKey(std::string_view key) const {
    return fmt::format("{}_{}_{}", prefix, guid, key);
  }

  template <PlainValue T>
  void SetValue(std::string_view key, T value) {
    _saveSystem->Set(GetFullSaveKey(key), std::move(value));
  }

  /// A value that older versions saved with "Level1_" in front moves to the present key.
  template <PlainValue T>
  T GetValue(std::string_view key, T defaultValue) {
    const std::string fullKey = GetFullSaveKey(key);
    T value = _saveSystem->Get(fullKey, defaultValue);
    if (value != defaultValue) return value;
    value = _saveSystem->Get("Level1_" + fullKey, defaultValue);
    _saveSystem->Set(fullKey, value);
    return value;
  }

  bool lock_guid = true;  // A note to authors that players' saves depend on the guid.
  std::string prefix;
  std::string guid;

 private:
  SystemRef<SaveSystem> _saveSystem;
};

}  // namespace Korvalo::Systems::Save
