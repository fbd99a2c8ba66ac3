#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/serializer/value.h"

namespace Korvalo::Systems::Save {

/// A value too large for the save dictionary, which is written as a file of its own.
class IDirectWritable {
 public:
  virtual ~IDirectWritable() = default;

  virtual std::string GetByteArray() const = 0;
  virtual void SetWritable(std::string_view byteArray) = 0;
};

template <class T, class Variant>
inline constexpr bool isAlternativeOf = false;
template <class T, class... Types>
inline constexpr bool isAlternativeOf<T, std::variant<Types...>> = (std::same_as<T, Types> || ...);

template <class T>
concept PlainValue = isAlternativeOf<T, Engine::Value>;

/// A class that is saved in the shape of a plain value.
template <class T>
concept StoredAsValue = requires(T& field) {
  { field.ToStored() } -> PlainValue;
  field.FromStored(field.ToStored());
};

/// Binds one field to its key in the save dictionary.
struct SavedAsAttribute {
  using Content = std::variant<Engine::Value, std::shared_ptr<IDirectWritable>>;

  std::string_view Key;
  std::function<Content()> read;
  /// False, with the field untouched, for a value of another type.
  std::function<bool(const Engine::Value&)> write;
};

/// The saved fields of one object, in the order in which it declares them.
class SavedFields {
 public:
  template <PlainValue T>
  void SavedAs(std::string_view key, T& field) {
    Bind<T>(
        key, [&field] { return field; }, [&field](const T& stored) { field = stored; });
  }

  template <StoredAsValue T>
  void SavedAs(std::string_view key, T& field) {
    using Stored = decltype(field.ToStored());
    Bind<Stored>(
        key, [&field] { return field.ToStored(); },
        [&field](const Stored& stored) { field.FromStored(stored); });
  }

  /// Written with every save; read back only through SaveSystem::TryGetDirectWritable.
  template <std::derived_from<IDirectWritable> T>
  void SavedAs(std::string_view key, std::shared_ptr<T>& field) {
    all.push_back({key, [&field] { return field; }, [](const Engine::Value&) { return false; }});
  }

  std::vector<SavedAsAttribute> all;

 private:
  template <class Stored>
  void Bind(std::string_view key, auto get, auto set) {
    const auto write = [set](const Engine::Value& value) {
      const Stored* stored = std::get_if<Stored>(&value);
      if (stored) set(*stored);
      return stored != nullptr;
    };
    all.push_back({key, [get] { return Engine::Value(get()); }, write});
  }
};

class ISavable {
 public:
  virtual ~ISavable() = default;

  virtual void PostLoad() = 0;
  virtual void Load() = 0;
  virtual void PreSave() = 0;
  virtual void Save() = 0;
  virtual void DeclareSavedFields(SavedFields& fields) = 0;
};

}  // namespace Korvalo::Systems::Save
