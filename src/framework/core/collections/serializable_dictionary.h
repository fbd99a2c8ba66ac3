#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/data/data_reader.h"

namespace Korvalo::Utility::HelperClasses {

/// Wraps a value that cannot be an element of a stored array: {"data": ...}.
template <class T>
struct Storage {
  void Read(const Engine::DataReader& reader) { reader.Read("data", data); }

  T data{};
};

/// A dictionary that data assets can hold. It is stored as two arrays of equal length, "m_keys"
/// and "m_values", which exist only around a store or a load.
template <class TKey, class TValue, class TValueStorage>
class SerializableDictionaryBase {
 public:
  using Dictionary = std::map<TKey, TValue>;
  using Pair = typename Dictionary::value_type;
  template <class T>
  using Array = std::optional<std::vector<T>>;

  SerializableDictionaryBase() = default;
  explicit SerializableDictionaryBase(Dictionary dict) : m_dict(std::move(dict)) {}

  void CopyFrom(const Dictionary& dict) { m_dict = dict; }

  /// Throws std::out_of_range for a missing key.
  const TValue& operator[](const TKey& key) const { return m_dict.at(key); }
  void Set(const TKey& key, TValue value) { m_dict.insert_or_assign(key, std::move(value)); }
  /// Throws std::invalid_argument for a key that is there already.
  void Add(const TKey& key, TValue value) {
    if (ContainsKey(key)) throw std::invalid_argument("The key is in the dictionary already.");
    Set(key, std::move(value));
  }
  void Add(const Pair& pair) { Add(pair.first, pair.second); }

  bool ContainsKey(const TKey& key) const { return m_dict.contains(key); }
  bool Contains(const TKey& key) const { return ContainsKey(key); }
  bool Contains(const Pair& pair) const { return TryGetValue(pair.first) == pair.second; }
  std::optional<TValue> TryGetValue(const TKey& key) const {
    return ContainsKey(key) ? std::optional(m_dict.at(key)) : std::nullopt;
  }

  bool Remove(const TKey& key) { return m_dict.erase(key) > 0; }
  bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }
  void Clear() { m_dict.clear(); }

  std::size_t Count() const { return m_dict.size(); }
  std::vector<TKey> Keys() const { return Column<TKey>(&Pair::first); }
  std::vector<TValue> Values() const { return Column<TValue>(&Pair::second); }
  void CopyTo(auto destination) const { std::copy(begin(), end(), destination); }
  auto begin() const { return m_dict.begin(); }
  auto end() const { return m_dict.end(); }

  void Read(const Engine::DataReader& reader) {
    if (reader.Has("m_keys")) reader.Read("m_keys", m_keys.emplace());
    if (reader.Has("m_values")) reader.Read("m_values", m_values.emplace());
  }

  void OnBeforeSerialize() {
    m_keys = Keys();
    m_values = Column<TValueStorage>(&Pair::second);
  }

  /// Arrays that are missing or of different lengths change nothing.
  void OnAfterDeserialize() {
    if (!m_keys || !m_values || m_keys->size() != m_values->size()) return;
    Clear();
    for (std::size_t i = 0; i < m_keys->size(); ++i) Set((*m_keys)[i], GetValue((*m_values)[i]));
    m_keys.reset();
    m_values.reset();
  }

  /// In a save, the stored form is the live dictionary's own.
  Dictionary ToStored() const { return m_dict; }
  void FromStored(const Dictionary& stored) { CopyFrom(stored); }

  Array<TKey> m_keys;
  Array<TValueStorage> m_values;

 private:
  static TValue GetValue(const TValue& direct) { return direct; }
  static TValue GetValue(const Storage<TValue>& wrapped) { return wrapped.data; }

  template <class T>
  std::vector<T> Column(auto member) const {
    std::vector<T> column;
    for (const Pair& pair : m_dict) column.push_back(T{pair.*member});
    return column;
  }

  Dictionary m_dict;
};

/// TValueStorage is TValue itself, or a Storage of it.
template <class TKey, class TValue, class TValueStorage = TValue>
using SerializableDictionary = SerializableDictionaryBase<TKey, TValue, TValueStorage>;

}  // namespace Korvalo::Utility::HelperClasses
