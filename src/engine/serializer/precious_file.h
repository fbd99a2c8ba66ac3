#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/services/storage.h"

namespace Korvalo::Engine {

/// A file that holds a player's progress. It is replaced atomically, and one that could not be
/// read is first moved to "<path>.unreadable", where a person may still rescue it.
class PreciousFile {
 public:
  PreciousFile(Storage& storage, std::string path) : storage(storage), path(std::move(path)) {}

  /// Hands the bytes to `decode`, if the file exists. What fails on the way is thrown; all but an
  /// AccessError has the next Replace set the file aside first.
  void Read(const std::function<void(std::string_view bytes)>& decode);
  void Replace(std::string_view bytes);

 private:
  std::string FreeNameBeside() const;

  Storage& storage;
  std::string path;
  bool isUnreadable = false;
};

}  // namespace Korvalo::Engine
