#include "engine/data/json.h"

#include <cstdint>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Korvalo::Engine {
namespace {

using nlohmann::json;

/// Walks a document without building it, and stops before nesting can exhaust the stack.
class DepthCheck final : public json::json_sax_t {
 public:
  bool start_object(std::size_t /*size*/) override { return Descend(); }
  bool start_array(std::size_t /*size*/) override { return Descend(); }
  bool end_object() override { return --depth >= 0; }
  bool end_array() override { return --depth >= 0; }
  bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                   const json::exception& error) override {
    throw std::runtime_error(error.what());
  }

  bool null() override { return true; }
  bool boolean(bool /*value*/) override { return true; }
  bool number_integer(number_integer_t /*value*/) override { return true; }
  bool number_unsigned(number_unsigned_t /*value*/) override { return true; }
  bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return true; }
  bool string(string_t& /*value*/) override { return true; }
  bool binary(binary_t& /*value*/) override { return true; }
  bool key(string_t& /*value*/) override { return true; }

 private:
  bool Descend() {
    constexpr int deepest = 32;
    if (++depth > deepest) throw std::runtime_error("nested too deeply");
    return true;
  }

  int depth = 0;
};

/// The library recurses on strings of open length without telling DepthCheck. We write none.
void RefuseOpenLengths(std::string_view bytes) {
  while (!bytes.empty()) {
    const auto head = static_cast<std::uint8_t>(bytes.front());
    const int extra = head & 31;
    if (extra > 27) throw std::runtime_error("an item of open length");
    const std::size_t headSize = 1 + (extra < 24 ? 0 : 1U << (extra - 24));
    if (headSize > bytes.size()) return;

    std::uint64_t length = extra < 24 ? extra : 0;
    for (const char byte : bytes.substr(1, headSize - 1)) {
      length = length << 8 | static_cast<std::uint8_t>(byte);
    }
    bytes.remove_prefix(headSize);
    const bool isString = head >> 5 == 2 || head >> 5 == 3;
    if (isString) bytes.remove_prefix(std::min<std::uint64_t>(length, bytes.size()));
  }
}

void CheckShape(std::string_view input, json::input_format_t format) {
  if (input.size() > largestDocument) throw std::runtime_error("too large");
  if (format == json::input_format_t::cbor) RefuseOpenLengths(input);
  DepthCheck check;
  json::sax_parse(input, &check, format);
}

}  // namespace

json ParseJson(std::string_view text) {
  CheckShape(text, json::input_format_t::json);
  return json::parse(text);
}

json ParseCbor(std::string_view bytes) {
  CheckShape(bytes, json::input_format_t::cbor);
  return json::from_cbor(bytes);
}

}  // namespace Korvalo::Engine
