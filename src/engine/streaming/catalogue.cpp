/*
 * Reads the list of what can be streamed and tells which entries go by given names. Read checks
 * the key and guid of an entry against all names of those before it. Find walks the entries, not
 * the names, so an entry that several names match is found once.
 */
#include "engine/streaming/catalogue.h"

#include <algorithm>

#include "engine/services/storage.h"

namespace Korvalo::Engine {

void ResourceLocation::Read(const DataReader& reader) {
  reader.Read("key", key);
  reader.ReadOptional("guid", guid);
  reader.ReadOptional("labels", labels);
  type = reader["type"].AsEnum<StreamedType>(
      {"Text", "Sprite", "SpriteAtlas", "Material", "Template", "Scene"});
  reader.Read("source", source);
  reader["source"].Check(Storage::StaysInside(source), "must not leave the content folder");
}

bool ResourceLocation::IsCalled(std::string_view name) const {
  return !name.empty() && (name == key || name == guid || std::ranges::count(labels, name) > 0);
}

void Catalogue::Read(const DataReader& reader) {
  entries.clear();
  for (const DataReader& item : reader["entries"].Items()) {
    auto entry = item.As<ResourceLocation>();
    item["key"].Check(!Knows(entry.key), "is used by an earlier entry");
    // An entry without a guid passes, since nothing is called by the empty name.
    if (Knows(entry.guid)) item["guid"].Fail("is used by an earlier entry");
    entries.push_back(std::move(entry));
  }
}

ResourceLocations Catalogue::Find(std::span<const std::string> names, MergeMode mode,
                                  std::optional<StreamedType> type) const {
  ResourceLocations found;
  // Without this, an intersection of no names would match every entry. It also ends the recursion
  // of UseFirst.
  if (names.empty()) return found;
  const auto considered = mode == MergeMode::UseFirst ? names.first(1) : names;
  for (const ResourceLocation& entry : entries) {
    const auto isCalled = [&entry](const std::string& name) { return entry.IsCalled(name); };
    const bool matches = mode == MergeMode::Intersection
                             ? std::ranges::all_of(considered, isCalled)
                             : std::ranges::any_of(considered, isCalled);
    if (matches && entry.type == type.value_or(entry.type)) found.push_back(entry);
  }
  // With names a and b, where a has no entry of the wanted type, the second call looks for b
  // alone.
  return found.empty() && mode == MergeMode::UseFirst ? Find(names.subspan(1), mode, type) : found;
}

bool Catalogue::Knows(std::string_view name) const {
  return std::ranges::any_of(entries, [name](const auto& entry) { return entry.IsCalled(name); });
}

}  // namespace Korvalo::Engine
