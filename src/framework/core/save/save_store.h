#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/application/application.h"
#include "engine/serializer/precious_file.h"
#include "engine/serializer/serializer.h"
#include "framework/core/saved_fields/saved_fields.h"

namespace Korvalo::Systems::Save {

using DirectWritables = std::map<std::string, std::shared_ptr<IDirectWritable>, std::less<>>;

/// The two places where a save lies: its file, and its copy in the stored preferences. A failure
/// of the disk is logged and survived.
class SaveStore {
 public:
  static constexpr const char* fileName = "Save.dat";
  static constexpr const char* directFolder = "DirectPath";

  explicit SaveStore(Engine::Application& app);

  static std::string BackupKey(const Engine::Application& app);
  static std::string GetDirectWriteablePath(std::string_view key);

  /// The newer of the two that can be decoded and hold anything; empty when neither does.
  Engine::ValueMap Read();
  /// The copy is written even when the file is not, but reaches the disk only with Flush. Throws,
  /// with nothing written, when the values cannot be encoded.
  void Write(const Engine::ValueMap& values, const DirectWritables& directWritables,
             Engine::DataFormat format);
  void Flush();

 private:
  Engine::Snapshot ReadFile();
  Engine::Snapshot ReadCopy();

  Engine::Storage& storage;
  Engine::Preferences& preferences;
  std::string backupKey;
  Engine::PreciousFile file;
  std::int64_t revision = 0;  // The highest seen or written.
};

}  // namespace Korvalo::Systems::Save
