#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/serializer/precious_file.h"

namespace Korvalo::Engine {

/// The stored preferences: texts by key, in prefs.json. They are read on first use; a file that
/// cannot be decoded counts as empty, with a warning. One that withholds its bytes throws
/// AccessError at every use until it has been read. Changes stay in memory until Flush.
class Preferences {
 public:
  static constexpr const char* fileName = "prefs.json";

  explicit Preferences(std::shared_ptr<Storage> storage);

  bool HasKey(const std::string& key) { return Texts().contains(key); }
  /// Empty for a key that is not there.
  std::string GetString(const std::string& key) { return HasKey(key) ? Texts()[key] : ""; }
  void SetString(const std::string& key, std::string text) { Texts()[key] = std::move(text); }
  void DeleteKey(const std::string& key) { Texts().erase(key); }

  /// Throws StorageError.
  void Flush();

 private:
  using TextMap = std::map<std::string, std::string>;

  TextMap& Texts();

  std::shared_ptr<Storage> storage;
  PreciousFile file;
  std::optional<TextMap> texts;
};

}  // namespace Korvalo::Engine
