#pragma once

#include <cstdint>
#include <cstring>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Korvalo::Engine {

// Space is left-handed: X right, Y up, Z forward. Angles are in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

/// Red, green, blue and straight alpha from 0 to 1, in sRGB.
using Color = glm::vec4;

inline constexpr Vec3 worldRight{1, 0, 0};
inline constexpr Vec3 worldUp{0, 1, 0};
inline constexpr Vec3 worldForward{0, 0, 1};
inline constexpr Quat noRotation{1, 0, 0, 0};
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};

enum class Axis { X, Y, Z };

/// From 0xRRGGBB.
constexpr Color Rgb(unsigned hex, float alpha = 1) {
  const auto channel = [hex](int shift) { return static_cast<float>(hex >> shift & 0xff) / 255; };
  return {channel(16), channel(8), channel(0), alpha};
}

/// (x, y) is the bottom left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return Min() + Size() / 2.0F; }
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < Max().x && p.y < Max().y; }
  bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
  Vec3 center{0};
  Vec3 extents{0};  // Half the size.

  static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) / 2.0F, (max - min) / 2.0F}; }
  Vec3 Min() const { return center - extents; }
  Vec3 Max() const { return center + extents; }

  /// The smallest axis-aligned box around this one after `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Ray() = default;
  /// Normalises the direction; one of length zero stays zero.
  Ray(Vec3 origin, Vec3 direction);

  Vec3 PointAt(float distance) const { return origin + direction * distance; }

  Vec3 origin{0};
  Vec3 direction{worldForward};
};

/// Four floats that the compiler works on together, in one instruction for the four where the
/// processor has them. Each lane comes out exactly as the same sum of floats on its own would.
using Lanes = float __attribute__((vector_size(16)));

inline Lanes LanesOf(const Vec4& vector) {
  Lanes lanes;
  std::memcpy(&lanes, &vector, sizeof lanes);
  return lanes;
}

inline Vec4 Vec4Of(Lanes lanes) { return {lanes[0], lanes[1], lanes[2], lanes[3]}; }

/// matrix[0] * weights.x + matrix[1] * weights.y + matrix[2] * weights.z, summed in that order.
inline Lanes Weighted(const Mat4& matrix, Vec3 weights) {
  return LanesOf(matrix[0]) * weights.x + LanesOf(matrix[1]) * weights.y +
         LanesOf(matrix[2]) * weights.z;
}

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
  return Vec4Of(Weighted(matrix, point) + LanesOf(matrix[3]));
}

inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) {
  return Vec4Of(Weighted(matrix, vector));
}

/// The number of the cell of `size` that holds `coordinate`, counted from the cell that begins at
/// 0. The coordinate must be finite, and the result within reach of an int64.
inline std::int64_t CellOf(float coordinate, float size) {
  const float along = coordinate / size;
  const auto whole = static_cast<std::int64_t>(along);
  return static_cast<float>(whole) > along ? whole - 1 : whole;
}

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// Turns about Z, then X, then Y.
Quat Euler(Vec3 degrees);
/// The inverse of Euler, with each angle between -180 and 180.
Vec3 EulerAngles(Quat rotation);
/// Turns the forward axis to `forward` and keeps the up axis as upright as it can be.
Quat LookRotation(Vec3 forward);

}  // namespace Korvalo::Engine
