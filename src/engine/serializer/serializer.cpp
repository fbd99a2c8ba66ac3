/*
 * Turns a snapshot into checksummed bytes in one of three forms, and back. Serialize makes a typed
 * JSON tree, has the chosen form write it as a body, seals that and reads the result back before
 * returning it. Deserialize finds the form by its opening, verifies the seal and parses the body
 * into the same kind of tree.
 */
#include "engine/serializer/serializer.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <zlib.h>

#include "engine/data/json.h"
#include "engine/serializer/typed_json.h"

namespace Korvalo::Engine {
namespace {

using nlohmann::json;

std::string WriteBinary(const json& tree) {
  std::string bytes;
  json::to_cbor(tree, bytes);
  return bytes;
}

std::string WriteJson(const json& tree) { return tree.dump(1); }

/// The revision, then one node a line: type, name and data, with tabs between them.
std::string WriteNodes(const json& tree) {
  std::string text = tree["revision"].dump() + "\n";
  for (const auto& entry : tree["values"].items()) {
    const auto typed = entry.value().begin();
    // Names and data are dumped as JSON, which escapes tabs and line breaks inside strings, so the
    // separators stay unambiguous. An int Level of 2 becomes int, "Level" and 2.
    text += fmt::format("{}\t{}\t{}\n", typed.key(), json(entry.key()).dump(), typed->dump());
  }
  return text;
}

std::string_view TakeUpTo(char separator, std::string_view& text) {
  const std::size_t end = text.find(separator);
  if (end == std::string_view::npos) throw SerializationError("a node is incomplete");
  // The exchange moves text past the separator and hands back the old view, from which the piece
  // before the separator is cut.
  return std::exchange(text, text.substr(end + 1)).substr(0, end);
}

json ReadNodes(std::string_view text) {
  json tree{{"revision", ParseJson(TakeUpTo('\n', text))}, {"values", json::object()}};
  while (!text.empty()) {
    const std::string type(TakeUpTo('\t', text));
    const auto name = ParseJson(TakeUpTo('\t', text)).get<std::string>();
    // A name that comes twice with different types ends up with two members here, which
    // FromTypedJson refuses; with the same type the later line wins.
    tree["values"][name][type] = ParseJson(TakeUpTo('\n', text));
  }
  return tree;
}

/// A file is: opening, the body's CRC-32 in 8 hexadecimal digits, divider, body, closing.
struct Form {
  std::string_view opening;
  std::string_view divider;
  std::string_view closing;
  std::string (*write)(const json&);
  json (*read)(std::string_view);
};

constexpr std::size_t checksumLength = 8;

// In the order of DataFormat.
constexpr std::array<Form, 3> forms{{
    {"KORVA1", "", "", WriteBinary, ParseCbor},
    {R"({"checksum": ")", R"(", "save": )", "}\n", WriteJson, ParseJson},
    {"korva nodes 1 ", "\n", "", WriteNodes, ReadNodes},
}};

std::string Seal(std::string_view body, const Form& form) {
  // Padding to eight digits keeps the header at a fixed length, on which Unseal relies to find the
  // body.
  const auto checksum = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
  return fmt::format("{}{:08x}{}{}{}", form.opening, checksum, form.divider, body, form.closing);
}

std::string_view Unseal(std::string_view bytes, const Form& form) {
  const std::size_t head = form.opening.size() + checksumLength + form.divider.size();
  // Without this check the subtraction below would wrap around. In the JSON form the head is 14 +
  // 8 + 11 = 33 bytes and the closing 2, so anything under 35 is refused.
  if (bytes.size() < head + form.closing.size()) throw SerializationError("the data is cut short");
  const std::string_view body = bytes.substr(head, bytes.size() - head - form.closing.size());
  // Sealing the body again and comparing everything also finds damage in the divider, the closing
  // or the spelling of the checksum.
  if (Seal(body, form) != bytes) throw SerializationError("the checksum does not match");
  return body;
}

void CheckSize(std::string_view bytes) {
  if (bytes.size() > largestDocument) throw SerializationError("the data is too large");
}

template <class Work>
auto WithOneKindOfError(Work work) {
  try {
    return work();
  } catch (const std::exception& error) {
    throw SerializationError(error.what());
  }
}

}  // namespace

std::string Seal(std::string_view body, DataFormat format) {
  return Seal(body, forms.at(static_cast<std::size_t>(format)));
}

std::string Serialize(const Snapshot& snapshot, DataFormat format) {
  return WithOneKindOfError([&] {
    const Form& form = forms.at(static_cast<std::size_t>(format));
    std::string bytes = Seal(form.write(ToTypedJson(snapshot)), form);
    // Reading back applies every rule of Deserialize, the size limit included. A time beyond the
    // range that typed_json.cpp accepts, for one, is reported here instead of being lost at the
    // next load.
    if (const Snapshot read = Deserialize(bytes); !read.outOfRange.empty()) {
      throw SerializationError(fmt::format("the value '{}' is out of the range of its type",
                                           read.outOfRange.front().first));
    }
    return bytes;
  });
}

Snapshot Deserialize(std::string_view bytes) {
  CheckSize(bytes);
  // No opening is the start of another, so at most one form can match.
  const auto* form = std::ranges::find_if(
      forms, [bytes](const Form& each) { return bytes.starts_with(each.opening); });
  if (form == forms.end()) throw SerializationError("the data is in no known form");
  return WithOneKindOfError([&] { return FromTypedJson(form->read(Unseal(bytes, *form))); });
}

}  // namespace Korvalo::Engine
