#pragma once

#include "engine/data/data_reader.h"
#include "engine/scene/transform.h"

namespace Korvalo::Utility::HelperClasses {

/// A pose, kept apart from any object.
struct TransformData {
  /// "position", "rotation" as Euler angles, and "scale".
  void Read(const Engine::DataReader& reader);

  Engine::Vec3 Position{0};
  Engine::Quat Rotation = Engine::noRotation;
  Engine::Vec3 Scale{1};
};

struct TransformDataWithDirection {
  TransformDataWithDirection() = default;
  TransformDataWithDirection(HelperClasses::TransformData transformData, Engine::Ray ray)
      : TransformData(transformData), Ray(ray) {}
  /// The ray starts at the pose's position.
  TransformDataWithDirection(HelperClasses::TransformData transformData, Engine::Vec3 forwardVector)
      : TransformData(transformData), Ray(transformData.Position, forwardVector) {}
  /// `direction` is a ray or a forward vector.
  template <class Direction>
  TransformDataWithDirection(Engine::Vec3 position, Engine::Quat rotation, Engine::Vec3 localScale,
                             Direction direction)
      : TransformDataWithDirection({position, rotation, localScale}, direction) {}

  /// A pose's fields, with "origin" and "direction".
  void Read(const Engine::DataReader& reader);

  HelperClasses::TransformData TransformData;
  Engine::Ray Ray;
};

struct TransformDataWithDirections {
  /// A pose's fields, with "up", "right" and "forward".
  void Read(const Engine::DataReader& reader);

  HelperClasses::TransformData TransformData;
  Engine::Vec3 Up = Engine::worldUp;
  Engine::Vec3 Right = Engine::worldRight;
  Engine::Vec3 Forward = Engine::worldForward;
};

}  // namespace Korvalo::Utility::HelperClasses

/// Position and rotation are the world's unless the name says Local; the scale is the local one
/// unless it says LossyScale; directions are always the world's.
namespace Korvalo::Utility::Extentions::TransformExtentions {

using HelperClasses::TransformData;
using HelperClasses::TransformDataWithDirection;
using HelperClasses::TransformDataWithDirections;

TransformData GetTransformData(const Engine::Transform& transform);
TransformData GetLocalTransformData(const Engine::Transform& transform);
TransformData GetTransformDataWithLossyScale(const Engine::Transform& transform);

TransformDataWithDirection GetTransformDataWithDirection(const Engine::Transform& transform);
TransformDataWithDirection GetLocalTransformDataWithDirection(const Engine::Transform& transform);
TransformDataWithDirection GetTransformDataWithDirectionAndLossyScale(
    const Engine::Transform& transform);

TransformDataWithDirections GetTransformDataWithDirections(const Engine::Transform& transform);
TransformDataWithDirections GetLocalTransformDataWithDirections(const Engine::Transform& transform);
TransformDataWithDirections GetTransformDataWithDirectionsAndLossyScale(
    const Engine::Transform& transform);

}  // namespace Korvalo::Utility::Extentions::TransformExtentions
