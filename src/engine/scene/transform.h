#pragma once

#include <cstdint>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Korvalo::Engine {

class SceneObject;

/// Hears that a transform's place in the world has changed: once, and then not again until that
/// place has been read.
class TransformWatcher {
 public:
  virtual void OnMoved() = 0;

 protected:
  ~TransformWatcher() = default;
};

/// A scene object's pose. The local pose is the truth; the world pose is worked out when asked for.
class Transform final : public Object {
 public:
  explicit Transform(SceneObject& owner) : owner(owner) {}

  SceneObject& Owner() const { return owner; }

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  Vec3 LocalEulerAngles() const { return EulerAngles(localRotation); }
  void SetLocalPosition(Vec3 position) { Change(localPosition, position); }
  void SetLocalRotation(Quat rotation) {
    basisIsStale = true;
    Change(localRotation, rotation);
  }
  void SetLocalScale(Vec3 scale) {
    basisIsStale = true;
    Change(localScale, scale);
  }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  /// About the object's own axis.
  void Rotate(Vec3 axis, float degrees);

  Vec3 Position() const { return LocalToWorld()[3]; }
  Quat Rotation() const;
  /// Exact unless a parent is both rotated and unevenly scaled.
  Vec3 LossyScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);

  /// One coordinate of the world position; the other two stay exactly as they are.
  template <Axis axis>
  void SetCoordinate(float value) {
    constexpr int i = static_cast<int>(axis);
    const Mat4& toWorld = parent->LocalToWorld();
    const float current = toWorld[0][i] * localPosition.x + toWorld[1][i] * localPosition.y +
                          toWorld[2][i] * localPosition.z + toWorld[3][i];
    SetLocalPosition(localPosition + Vec3(parent->WorldToLocal()[i]) * (value - current));
  }

  Vec3 Right() const { return Rotation() * worldRight; }
  Vec3 Up() const { return Rotation() * worldUp; }
  Vec3 Forward() const { return Rotation() * worldForward; }

  const Mat4& LocalToWorld() const {
    if (toWorldIsStale) UpdateLocalToWorld();
    return localToWorld;
  }
  /// Whether the world matrix is worked out already, so that asking for it costs nothing.
  bool IsFresh() const { return !toWorldIsStale; }
  /// Changes each time that the world matrix is worked out anew, so that what is made from it can
  /// be kept until then.
  std::uint64_t Revision() const {
    LocalToWorld();
    return revision;
  }
  /// Changes each time that the world matrix's first three columns, its rotation and scale, are
  /// worked out anew; a move alone leaves it as it is.
  std::uint64_t BasisRevision() const {
    LocalToWorld();
    return basisRevision;
  }
  /// All zero for an object that is scaled to nothing.
  const Mat4& WorldToLocal() const {
    if (toLocalIsStale) UpdateWorldToLocal();
    return worldToLocal;
  }

  /// At most one; none to stop watching.
  void SetWatcher(TransformWatcher* value);

 private:
  friend SceneObject;

  template <class T>
  void Change(T& field, const T& value) {
    field = value;
    if (!toWorldIsStale) Invalidate();
  }
  void Invalidate();
  void UpdateLocalToWorld() const;
  void UpdateWorldToLocal() const;

  // A stale transform has only stale descendants, so moving it again costs nothing. The rotation
  // is fresh only while the matrix is. A stale basis is worked out again, and so are the first
  // three columns of the world matrix.
  mutable bool toWorldIsStale = true;
  mutable bool toLocalIsStale = true;
  mutable bool rotationIsStale = true;
  mutable bool basisIsStale = true;
  Vec3 localPosition{0};
  const Transform* parent = nullptr;  // None only for a scene's hidden root.
  Quat localRotation = noRotation;
  Vec3 localScale{1};
  SceneObject& owner;
  TransformWatcher* watcher = nullptr;
  /// The local rotation and scale as a matrix, kept while neither changes.
  mutable Mat3 localBasis{1};
  mutable Mat4 localToWorld{1};
  mutable Mat4 worldToLocal{1};
  mutable Quat rotation = noRotation;
  mutable std::uint64_t revision = 0;
  mutable std::uint64_t basisRevision = 0;
  /// The parent's basis revision when the first three columns were last worked out.
  mutable std::uint64_t outerBasisRevision = 0;
};

}  // namespace Korvalo::Engine
