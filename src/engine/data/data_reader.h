#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/curve.h"
#include "engine/core/math.h"

namespace Korvalo::Engine {

class AssetLibrary;

/// Reads "presses.json: PressFrequency[2]: must be at least 1".
struct DataError : std::runtime_error {
  DataError(std::string_view file, std::string_view field, std::string_view problem);
};

/// One value of a JSON file, which knows where it stands. Whatever is wrong with it is thrown as a
/// DataError.
class DataReader {
 public:
  DataReader(AssetLibrary& assets, std::string file, std::string_view text);

  bool Has(std::string_view name) const;
  /// A field that must be there.
  DataReader operator[](std::string_view name) const;
  std::vector<DataReader> Items() const;
  /// By name.
  std::vector<std::pair<std::string, DataReader>> Fields() const;

  /// T is a bool, an int, an unsigned, a finite float or double, a string, a Vec2 or Vec3 (a list),
  /// a Color ("#rrggbb" or "#rrggbbaa"), a Curve (a list of [time, value] or [time, value, inSlope,
  /// outSlope]), a vector of any of these, or a class with `void Read(const DataReader&)`. A
  /// class's OnAfterDeserialize, if it has one, runs after its Read.
  template <class T>
  T As() const {
    T result{};
    Into(result);
    return result;
  }

  template <class T>
  void Read(std::string_view name, T& result) const {
    (*this)[name].Into(result);
  }

  /// Leaves `result` as it is when the field is not there.
  template <class T>
  void ReadOptional(std::string_view name, T& result) const {
    if (Has(name)) Read(name, result);
  }

  /// For an enumeration that counts from 0, given its names in order.
  template <class Enum>
  Enum AsEnum(std::initializer_list<std::string_view> names) const {
    return static_cast<Enum>(IndexIn(names));
  }

  void Check(bool holds, std::string_view problem) const {
    if (!holds) Fail(problem);
  }
  [[noreturn]] void Fail(std::string_view problem) const;

  /// For a field that names another asset.
  AssetLibrary& Assets() const;

  void Into(bool& result) const;
  void Into(int& result) const;
  void Into(unsigned& result) const;
  void Into(float& result) const;
  void Into(double& result) const;
  void Into(std::string& result) const;
  void Into(Vec2& result) const;
  void Into(Vec3& result) const;
  void Into(Color& result) const;
  void Into(Curve& result) const;

  template <class T>
  void Into(std::vector<T>& result) const {
    result.clear();
    for (const DataReader& item : Items()) result.push_back(item.As<T>());
  }

  template <class T>
  void Into(T& result) const {
    result.Read(*this);
    if constexpr (requires { result.OnAfterDeserialize(); }) result.OnAfterDeserialize();
  }

 private:
  struct Document;

  DataReader Below(const nlohmann::json& inner, std::string innerPath) const;
  std::string PathOf(std::string_view name) const;
  std::vector<float> Numbers(std::size_t count) const;
  int IndexIn(std::initializer_list<std::string_view> names) const;

  std::shared_ptr<const Document> document;
  const nlohmann::json* value;
  std::string path;
};

}  // namespace Korvalo::Engine
