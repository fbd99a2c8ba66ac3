/*
 * Fills pose records either from data fields or from a live transform. The larger records let the
 * plain pose read its fields from the same reader first, then add a ray or three axes. The getters
 * are layered in the same way: three of them build a plain pose, and the rest combine one of those
 * with directions.
 */
#include "framework/core/utility/transform_data.h"

namespace Korvalo::Utility::HelperClasses {

void TransformData::Read(const Engine::DataReader& reader) {
  reader.Read("position", Position);
  // The data holds three angles, while the pose keeps a quaternion.
  Rotation = Engine::Euler(reader["rotation"].As<Engine::Vec3>());
  reader.Read("scale", Scale);
}

void TransformDataWithDirection::Read(const Engine::DataReader& reader) {
  TransformData.Read(reader);
  // Read from data, the ray has an origin of its own, which need not equal the pose's position.
  Ray = {reader["origin"].As<Engine::Vec3>(), reader["direction"].As<Engine::Vec3>()};
}

void TransformDataWithDirections::Read(const Engine::DataReader& reader) {
  TransformData.Read(reader);
  reader.Read("up", Up);
  reader.Read("right", Right);
  reader.Read("forward", Forward);
}

}  // namespace Korvalo::Utility::HelperClasses

namespace Korvalo::Utility::Extentions::TransformExtentions {
namespace {

// The caller chooses the pose, so the world, local and lossy variants share one way of adding
// axes.
TransformDataWithDirections WithAxesOf(const Engine::Transform& transform, TransformData data) {
  return {data, transform.Up(), transform.Right(), transform.Forward()};
}

}  // namespace

TransformData GetTransformData(const Engine::Transform& transform) {
  return {transform.Position(), transform.Rotation(), transform.LocalScale()};
}

TransformData GetLocalTransformData(const Engine::Transform& transform) {
  return {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
}

TransformData GetTransformDataWithLossyScale(const Engine::Transform& transform) {
  return {transform.Position(), transform.Rotation(), transform.LossyScale()};
}

TransformDataWithDirection GetTransformDataWithDirection(const Engine::Transform& transform) {
  return {GetTransformData(transform), transform.Forward()};
}

TransformDataWithDirection GetLocalTransformDataWithDirection(const Engine::Transform& transform) {
  // The ray starts at the local position but points along the world's forward. Under an unrotated,
  // unscaled parent at (5, 0, 0), an object at (7, 0, 0) gets the origin (2, 0, 0).
  return {GetLocalTransformData(transform), transform.Forward()};
}

TransformDataWithDirection GetTransformDataWithDirectionAndLossyScale(
    const Engine::Transform& transform) {
  return {GetTransformDataWithLossyScale(transform), transform.Forward()};
}

TransformDataWithDirections GetTransformDataWithDirections(const Engine::Transform& transform) {
  return WithAxesOf(transform, GetTransformData(transform));
}

TransformDataWithDirections GetLocalTransformDataWithDirections(
    const Engine::Transform& transform) {
  return WithAxesOf(transform, GetLocalTransformData(transform));
}

TransformDataWithDirections GetTransformDataWithDirectionsAndLossyScale(
    const Engine::Transform& transform) {
  return WithAxesOf(transform, GetTransformDataWithLossyScale(transform));
}

}  // namespace Korvalo::Utility::Extentions::TransformExtentions
