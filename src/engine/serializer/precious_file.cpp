/*
 * Reads and replaces one stored file: Read notes in isUnreadable whether its content failed to
 * load or decode, and Replace goes by that note to move the old file aside before it writes.
 */
#include "engine/serializer/precious_file.h"

#include <utility>

#include <fmt/core.h>

#include "engine/data/json.h"

namespace Korvalo::Engine {

void PreciousFile::Read(const std::function<void(std::string_view bytes)>& decode) {
  const bool wasUnreadable = std::exchange(isUnreadable, true);  // Until it has proved otherwise.
  try {
    if (storage.Exists(path)) {
      if (storage.Size(path) > largestDocument) throw StorageError(path + " is too large");
      decode(storage.Read(path));
    }
  } catch (const AccessError&) {
    // Withheld bytes tell nothing of the file, which may well be whole.
    isUnreadable = wasUnreadable;
    throw;
  }
  isUnreadable = false;
}

void PreciousFile::Replace(std::string_view bytes) {
  // The flag falls only after the rename, so a rename that throws leaves the old file in place and
  // the next Replace tries again.
  if (isUnreadable && storage.Exists(path)) storage.Rename(path, FreeNameBeside());
  isUnreadable = false;
  storage.ReplaceAtomically(path, bytes);
}

std::string PreciousFile::FreeNameBeside() const {
  std::string name = path + ".unreadable";
  // Files set aside earlier are kept: if ".unreadable" is taken, the next name is ".unreadable.2".
  for (int number = 2; storage.Exists(name); ++number) {
    name = fmt::format("{}.unreadable.{}", path, number);
  }
  return name;
}

}  // namespace Korvalo::Engine
