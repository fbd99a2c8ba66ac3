#include "engine/data/data_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data/json.h"

namespace Korvalo::Engine {
namespace {

nlohmann::json ParseFile(std::string_view file, std::string_view text) {
  try {
    return ParseJson(text);
  } catch (const std::exception& error) {
    throw DataError(file, "", error.what());
  }
}

template <class T>
bool IsWholeNumberOf(const nlohmann::json& value) {
  return value.is_number_integer() && value.get<double>() >= std::numeric_limits<T>::min() &&
         value.get<double>() <= std::numeric_limits<T>::max();
}

}  // namespace

struct DataReader::Document {
  AssetLibrary& assets;
  nlohmann::json root;
  std::string file;
};

DataError::DataError(std::string_view file, std::string_view field, std::string_view problem)
    : runtime_error(fmt::format("{}: {}{}{}", file, field, field.empty() ? "" : ": ", problem)) {}

DataReader::DataReader(AssetLibrary& assets, std::string file, std::string_view text)
    : document(new Document{assets, ParseFile(file, text), std::move(file)}),
      value(&document->root) {}

bool DataReader::Has(std::string_view name) const {
  Check(value->is_object(), "must be an object");
  return value->contains(name);
}

DataReader DataReader::operator[](std::string_view name) const {
  if (!Has(name)) throw DataError(document->file, PathOf(name), "is missing");
  return Below(value->at(name), PathOf(name));
}

std::vector<DataReader> DataReader::Items() const {
  Check(value->is_array(), "must be a list");
  std::vector<DataReader> items;
  for (const nlohmann::json& item : *value) {
    items.push_back(Below(item, fmt::format("{}[{}]", path, items.size())));
  }
  return items;
}

std::vector<std::pair<std::string, DataReader>> DataReader::Fields() const {
  Check(value->is_object(), "must be an object");
  std::vector<std::pair<std::string, DataReader>> fields;
  for (const auto& field : value->items()) fields.emplace_back(field.key(), (*this)[field.key()]);
  return fields;
}

void DataReader::Fail(std::string_view problem) const {
  throw DataError(document->file, path, problem);
}

AssetLibrary& DataReader::Assets() const { return document->assets; }

void DataReader::Into(bool& result) const {
  Check(value->is_boolean(), "must be true or false");
  value->get_to(result);
}

void DataReader::Into(int& result) const {
  Check(IsWholeNumberOf<int>(*value), "must be a whole number of 32 bits");
  value->get_to(result);
}

void DataReader::Into(unsigned& result) const {
  Check(IsWholeNumberOf<unsigned>(*value), "must be a whole number of 32 bits, not negative");
  value->get_to(result);
}

void DataReader::Into(float& result) const {
  const auto wide = As<double>();
  Check(std::abs(wide) <= std::numeric_limits<float>::max(), "must be finite as a float");
  result = static_cast<float>(wide);
}

void DataReader::Into(double& result) const {
  Check(value->is_number(), "must be a number");
  value->get_to(result);
}

void DataReader::Into(std::string& result) const {
  Check(value->is_string(), "must be a text");
  value->get_to(result);
}

void DataReader::Into(Vec2& result) const {
  const std::vector<float> numbers = Numbers(2);
  result = {numbers[0], numbers[1]};
}

void DataReader::Into(Vec3& result) const {
  const std::vector<float> numbers = Numbers(3);
  result = {numbers[0], numbers[1], numbers[2]};
}

void DataReader::Into(Color& result) const {
  std::string text = As<std::string>();
  if (text.size() == 7) text += "ff";
  const char* end = text.data() + text.size();
  unsigned rgba = 0;
  Check(text.size() == 9 && text[0] == '#' && std::from_chars(&text[1], end, rgba, 16).ptr == end,
        "must be a colour like #rrggbb");
  result = Rgb(rgba >> 8, static_cast<float>(rgba & 0xff) / 255);
}

void DataReader::Into(Curve& result) const {
  std::vector<Curve::Key> keys;
  for (const DataReader& item : Items()) {
    std::vector<float> numbers = item.Numbers(item.value->size() == 2 ? 2 : 4);
    numbers.resize(4);
    keys.push_back({numbers[0], numbers[1], numbers[2], numbers[3]});
  }
  result = Curve(std::move(keys));
}

DataReader DataReader::Below(const nlohmann::json& inner, std::string innerPath) const {
  DataReader below = *this;
  below.value = &inner;
  below.path = std::move(innerPath);
  return below;
}

std::string DataReader::PathOf(std::string_view name) const {
  return fmt::format("{}{}{}", path, path.empty() ? "" : ".", name);
}

std::vector<float> DataReader::Numbers(std::size_t count) const {
  auto numbers = As<std::vector<float>>();
  if (numbers.size() != count) Fail(fmt::format("must be a list of {} numbers", count));
  return numbers;
}

int DataReader::IndexIn(std::initializer_list<std::string_view> names) const {
  const auto* found = std::ranges::find(names, As<std::string>());
  if (found == names.end()) Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
  return static_cast<int>(found - names.begin());
}

}  // namespace Korvalo::Engine
