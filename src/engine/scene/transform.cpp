#include "engine/scene/transform.h"

#include <cmath>
#include <utility>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/scene/scene_object.h"

namespace Korvalo::Engine {

void Transform::Rotate(Vec3 axis, float degrees) {
  SetLocalRotation(glm::normalize(localRotation * glm::angleAxis(glm::radians(degrees), axis)));
}

Quat Transform::Rotation() const {
  if (!rotationIsStale) return rotation;
  // Freshens the matrices up to the root first, so that the next move finds this stale again.
  LocalToWorld();
  rotation = parent ? parent->Rotation() * localRotation : localRotation;
  rotationIsStale = false;
  return rotation;
}

Vec3 Transform::LossyScale() const {
  return parent ? parent->LossyScale() * localScale : localScale;
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(TransformPoint(parent->WorldToLocal(), position));
}

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(glm::conjugate(parent->Rotation()) * rotation);
}

void Transform::SetWatcher(TransformWatcher* value) {
  assert(!watcher || !value);
  watcher = value;
}

void Transform::Invalidate() {
  if (toWorldIsStale) return;
  toWorldIsStale = true;
  toLocalIsStale = true;
  rotationIsStale = true;
  if (watcher) watcher->OnMoved();
  for (const auto& child : owner.Children()) child->GetTransform().Invalidate();
}

void Transform::UpdateLocalToWorld() const {
  toWorldIsStale = false;
  ++revision;
  if (!parent) return;
  const Mat4& outer = parent->LocalToWorld();
  const bool turned = std::exchange(basisIsStale, false);
  if (turned) {
    localBasis = localRotation == noRotation ? Mat3(1) : glm::mat3_cast(localRotation);
    for (int i = 0; i < 3; ++i) localBasis[i] *= localScale[i];
  }
  // Whole columns at a time, each lane worked out as TransformVector and TransformPoint do. What
  // only moved, under a parent that did not turn, keeps its first three.
  if (turned || outerBasisRevision != parent->basisRevision) {
    outerBasisRevision = parent->basisRevision;
    ++basisRevision;
    for (int i = 0; i < 3; ++i) {
      localToWorld[i] = Vec4Of(Weighted(outer, localBasis[i]));
      localToWorld[i].w = 0;
    }
  }
  localToWorld[3] = Vec4Of(Weighted(outer, localPosition) + LanesOf(outer[3]));
  localToWorld[3].w = 1;
}

void Transform::UpdateWorldToLocal() const {
  const Mat4& matrix = LocalToWorld();
  const bool invertible = std::isnormal(glm::determinant(Mat3(matrix)));
  worldToLocal = invertible ? glm::affineInverse(matrix) : Mat4(0);
  toLocalIsStale = false;
}

}  // namespace Korvalo::Engine
