/*
 * Wraps std::unordered_set with set algebra and a stored form. OnBeforeSerialize copies the set
 * into m_keys; for a load, Read fills m_keys and OnAfterDeserialize rebuilds the set from it, so
 * Read alone does not change the set. The subset, superset and overlap tests rest on SharedWith,
 * which counts common elements.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/data/data_reader.h"

namespace Korvalo::Utility::HelperClasses {

/// A set that data assets can hold. It is stored as the array "m_keys", which exists only around a
/// store or a load.
template <class T>
class SerializableHashSet {
 public:
  using HashSet = std::unordered_set<T>;

  SerializableHashSet() = default;
  explicit SerializableHashSet(HashSet set) : m_hashSet(std::move(set)) {}

  void CopyFrom(const HashSet& set) { m_hashSet = set; }

  /// Whether the element was new.
  bool Add(const T& item) { return m_hashSet.insert(item).second; }
  bool Remove(const T& item) { return m_hashSet.erase(item) > 0; }
  void Clear() { m_hashSet.clear(); }
  bool Contains(const T& item) const { return m_hashSet.contains(item); }

  std::size_t Count() const { return m_hashSet.size(); }
  void CopyTo(auto destination) const { std::copy(begin(), end(), destination); }
  auto begin() const { return m_hashSet.begin(); }
  auto end() const { return m_hashSet.end(); }

  void UnionWith(const HashSet& other) { m_hashSet.insert(other.begin(), other.end()); }
  void ExceptWith(const HashSet& other) {
    for (const T& item : other) Remove(item);
  }
  void IntersectWith(const HashSet& other) {
    std::erase_if(m_hashSet, [&](const T& item) { return !other.contains(item); });
  }
  void SymmetricExceptWith(const HashSet& other) {
    for (const T& item : other) {
      // Drops what both sets have and adds what only the other has: {1, 2} with {2, 3} becomes {1,
      // 3}.
      if (!Remove(item)) Add(item);
    }
  }

  bool Overlaps(const HashSet& other) const { return SharedWith(other) > 0; }
  bool SetEquals(const HashSet& other) const { return m_hashSet == other; }
  // Holds if all elements here are shared: {1, 2} against {1, 2, 3} shares 2, which equals
  // Count(). An empty set is a subset of any set, as 0 equals 0.
  bool IsSubsetOf(const HashSet& other) const { return SharedWith(other) == Count(); }
  bool IsSupersetOf(const HashSet& other) const { return SharedWith(other) == other.size(); }
  bool IsProperSubsetOf(const HashSet& other) const {
    return IsSubsetOf(other) && Count() < other.size();
  }
  bool IsProperSupersetOf(const HashSet& other) const {
    return IsSupersetOf(other) && Count() > other.size();
  }

  void Read(const Engine::DataReader& reader) {
    if (reader.Has("m_keys")) reader.Read("m_keys", m_keys.emplace());
  }

  void OnBeforeSerialize() { m_keys = ToStored(); }
  void OnAfterDeserialize() {
    // No array leaves the set unchanged, while an empty one empties it. Duplicates collapse into
    // one element.
    if (m_keys) FromStored(*m_keys);
    m_keys.reset();
  }

  // The order is unspecified, so equal sets may be stored differently.
  std::vector<T> ToStored() const { return {begin(), end()}; }
  void FromStored(const std::vector<T>& stored) {
    m_hashSet = HashSet(stored.begin(), stored.end());
  }

  std::optional<std::vector<T>> m_keys;

 private:
  std::size_t SharedWith(const HashSet& other) const {
    return std::ranges::count_if(other, [this](const T& item) { return Contains(item); });
  }

  HashSet m_hashSet;
};

}  // namespace Korvalo::Utility::HelperClasses
