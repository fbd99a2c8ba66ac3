#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/math.h"

namespace Korvalo::Platform {

/// Owns one object of the current context.
template <auto generate, auto destroy>
class GlObject {
 public:
  GlObject() { generate(1, &name); }
  GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    std::swap(name, other.name);
    return *this;
  }
  ~GlObject() { destroy(1, &name); }

  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// Four shares from 0 to 1, as a shader reads them from a byte or from two bytes each.
using Bytes4 = glm::vec<4, std::uint8_t>;
using Shorts4 = glm::vec<4, std::uint16_t>;

/// One share at a time, which the compiler makes into far fewer instructions than glm's vectors.
inline Bytes4 ToBytes(Engine::Vec4 shares) {
  const auto byte = [](float share) {
    // Never negative once clamped, so that cutting off what follows the point rounds it.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return static_cast<std::uint8_t>(std::clamp(share, 0.0F, 1.0F) * 255.0F + 0.5F);
  };
  return {byte(shares.x), byte(shares.y), byte(shares.z), byte(shares.w)};
}

/// Leaves the buffer bound.
template <class T>
void Upload(GLenum target, const GlBuffer& buffer, std::span<const T> items, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

/// GL takes a position in the bound buffer in the guise of a pointer.
inline const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

/// Feeds a shader's input from the bound array of `Record`s. Integers are read as shares.
template <class Record>
void SetAttribute(GLuint location, int components, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(Record),
                        BufferOffset(offset));
}

/// Makes room for a square, smoothly filtered texture, and leaves it bound.
inline void AllocateTexture(const GlTexture& texture, GLenum format, int side, int levels = 1) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, levels, format, side, side);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

inline int GetInteger(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

}  // namespace Korvalo::Platform
