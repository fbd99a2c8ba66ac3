/*
 * Converts between a snapshot and a JSON tree in which each value stands under the name of its
 * type. On the way out, std::visit picks the Write overload; on the way in, ReadValue finds the
 * type by its name and calls the matching Read. A value of the wrong kind refuses the whole tree,
 * while OutOfRange, caught for each entry in FromTypedJson, drops that entry alone.
 */
#include "engine/serializer/typed_json.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

namespace Korvalo::Engine {
namespace {

using nlohmann::json;

// In the order of Value.
constexpr std::array<std::string_view, std::variant_size_v<Value>> typeNames{
    "bool", "int", "float", "double", "time", "text", "texts", "record"};

/// A number of the right kind that its type cannot hold, which costs only its own value.
struct OutOfRange : SerializationError {
  using SerializationError::SerializationError;
};

void Expect(bool holds, const char* what) {
  if (!holds) throw SerializationError(std::string("expected ") + what);
}

void ExpectInRange(bool holds, const char* what) {
  if (!holds) throw OutOfRange(std::string("expected ") + what);
}

/// JSON has no numbers that are not finite.
json Write(double number) {
  // The library would dump such a number as null. The type name beside it tells this string from a
  // real text.
  if (std::isnan(number)) return "nan";
  if (std::isinf(number)) return number > 0 ? "inf" : "-inf";
  return number;
}

// Widening to double is exact, so narrowing it again in Read gives the same float.
json Write(float number) { return Write(double{number}); }

json Write(DateTime time) { return time.time_since_epoch().count(); }

json Write(const Record& record) {
  json fields = json::object();
  for (const auto& [name, number] : record) fields[name] = Write(number);
  return fields;
}

// Takes what the library converts by itself: bool, int, text and lists of texts. The overloads
// above win for their own types.
template <class T>
json Write(const T& plain) {
  return plain;
}

std::int64_t ReadWhole(const json& value, std::int64_t min, std::int64_t max) {
  constexpr const char* what = "a whole number in range";
  Expect(value.is_number_integer(), what);
  // A parsed number may be unsigned and above the signed maximum: 2^63 read as signed would turn
  // negative and pass as small. It is therefore compared unsigned, and the test below stops before
  // converting it.
  const bool belowTop = value.is_number_unsigned()
                            ? std::cmp_less_equal(value.get<std::uint64_t>(), max)
                            : value.get<std::int64_t>() <= max;
  ExpectInRange(belowTop && value.get<std::int64_t>() >= min, what);
  return value.get<std::int64_t>();
}

void Read(const json& value, int& number) {
  using Limits = std::numeric_limits<int>;
  number = static_cast<int>(ReadWhole(value, Limits::min(), Limits::max()));
}

void Read(const json& value, double& number) {
  using Limits = std::numeric_limits<double>;
  if (value == "nan") {
    number = Limits::quiet_NaN();
  } else if (value == "inf" || value == "-inf") {
    number = value == "inf" ? Limits::infinity() : -Limits::infinity();
  } else {
    Expect(value.is_number(), "a number");
    value.get_to(number);
  }
}

void Read(const json& value, float& number) {
  double wide = 0;
  Read(value, wide);
  // Infinity and NaN pass, as a float holds them too. A finite 1e39 is above the float maximum of
  // about 3.4e38 and must be stopped before the cast, which would be undefined for it.
  ExpectInRange(!std::isfinite(wide) || std::abs(wide) <= std::numeric_limits<float>::max(),
                "a float");
  number = static_cast<float>(wide);
}

void Read(const json& value, DateTime& time) {
  // About 30,000 years either way, so that the difference of two times cannot overflow.
  constexpr std::int64_t farthest = 1'000'000'000'000'000'000;
  time = DateTime(DateTime::duration(ReadWhole(value, -farthest, farthest)));
}

void Read(const json& value, Record& record) {
  Expect(value.is_object(), "a record");
  // A field that is not a number throws a plain SerializationError, so it refuses the snapshot and
  // not just this record.
  for (const auto& field : value.items()) Read(field.value(), record[field.key()]);
}

template <class T>
void Read(const json& value, T& plain) {
  value.get_to(plain);
}

// Walks the alternatives at compile time, since each needs its own type for value. "float" passes
// over bool and int and stops at index 2; a name that matches none reaches the end and throws.
// This holds only while typeNames and Value share one order.
template <std::size_t index = 0>
Value ReadValue(std::string_view typeName, const json& payload) {
  if constexpr (index == typeNames.size()) {
    throw SerializationError("expected a known type");
  } else {
    if (typeName != typeNames[index]) return ReadValue<index + 1>(typeName, payload);
    std::variant_alternative_t<index, Value> value{};
    Read(payload, value);
    return value;
  }
}

}  // namespace

std::string_view TypeNameOf(const Value& value) { return typeNames[value.index()]; }

json ToTypedJson(const Snapshot& snapshot) {
  json values = json::object();
  for (const auto& [key, value] : snapshot.values) {
    values[key][TypeNameOf(value)] =
        std::visit([](const auto& each) { return Write(each); }, value);
  }
  return {{"revision", snapshot.revision}, {"values", std::move(values)}};
}

Snapshot FromTypedJson(const json& tree) {
  Snapshot snapshot;
  // This stands outside the try below, so a revision out of range refuses the whole snapshot.
  snapshot.revision = ReadWhole(tree.at("revision"), 0, largestRevision);
  Expect(tree.at("values").is_object(), "a table of values");
  for (const auto& entry : tree.at("values").items()) {
    const json& typed = entry.value();
    // Exactly one member is required, because the reading below takes the first and would ignore
    // others.
    Expect(typed.is_object() && typed.size() == 1, "a value with its type");
    try {
      // The right side is evaluated before the map is indexed, so a value that throws leaves no
      // empty entry under its key.
      snapshot.values[entry.key()] = ReadValue(typed.begin().key(), typed.front());
    } catch (const OutOfRange&) {
      snapshot.outOfRange.emplace_back(entry.key(), typed.begin().key());
    }
  }
  return snapshot;
}

}  // namespace Korvalo::Engine
