/*
 * Converts bytes to padded Base64 and back by shifting them through a small bit buffer; the
 * decoder leaves its checking to a final comparison with the encoder's output.
 */
#include "engine/serializer/base64.h"

#include <cstdint>

#include "engine/serializer/serializer.h"

namespace Korvalo::Engine {
namespace {

constexpr std::string_view alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string ToBase64(std::string_view bytes) {
  std::string text;
  std::uint32_t bits = 0;
  int count = 0;
  for (const char byte : bytes) {
    bits = bits << 8 | static_cast<std::uint8_t>(byte);
    // With 8 bits waiting one digit comes out and 2 bits stay, with 10 one and 4 stay, with 12 two
    // and none stay. Bits already written remain above these and are masked off.
    for (count += 8; count >= 6; count -= 6) text += alphabet[bits >> (count - 6) & 63];
  }
  if (count > 0) text += alphabet[bits << (6 - count) & 63];
  text.append((4 - text.size() % 4) % 4, '=');
  return text;
}

std::string FromBase64(std::string_view text) {
  std::string bytes;
  std::uint32_t bits = 0;
  int count = 0;
  for (const char digit : text.substr(0, text.find('='))) {
    // For a character outside the alphabet find returns npos, whose low six bits are 63, the same
    // as for '/'; the comparison at the end then refuses the text.
    bits = bits << 6 | (alphabet.find(digit) & 63);
    count += 6;
    if (count < 8) continue;
    count -= 8;
    bytes += static_cast<char>(bits >> count);
  }
  if (ToBase64(bytes) != text) throw SerializationError("the text is not Base64");
  return bytes;
}

}  // namespace Korvalo::Engine
