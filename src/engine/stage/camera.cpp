/*
 * Maps points between world, screen and viewport, and builds the view to draw. Both directions and
 * GetView rest on HalfExtents and LensShift, so points stay aligned with the picture. The screen's
 * size is read anew at each call, never cached.
 */
#include "engine/stage/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/application/application.h"
#include "engine/stage/stage.h"

namespace Korvalo::Engine {

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Transform& pose = GetTransform();
  const Vec3 seen = glm::conjugate(pose.Rotation()) * (world - pose.Position());
  // A point level with the camera has no projection; it lands on the view's middle instead of
  // dividing by zero.
  const Vec2 centred =
      LensShift() + (seen.z == 0 ? Vec2(0) : Vec2(seen) / (HalfExtents() * seen.z));
  return {(centred + 1.0F) / 2.0F * ScreenSize(), seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Transform& pose = GetTransform();
  const Vec2 centred = ScreenToViewportPoint(screen) * 2.0F - 1.0F - LensShift();
  return pose.Position() + pose.Rotation() * (Vec3(centred * HalfExtents(), 1) * screen.z);
}

Vec2 Camera::ScreenToViewportPoint(Vec2 screen) const { return screen / ScreenSize(); }

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 origin = ScreenToWorldPoint({screen, nearPlane});
  return {origin, ScreenToWorldPoint({screen, farPlane}) - origin};
}

Vec2 Camera::HalfExtents() const {
  const Vec2 size = ScreenSize();
  const float aspect = size.x / size.y;
  const float shaped = std::min(aspect, shortestAspect);
  // With narrowestAspect 0.5, an aspect of 0.4 scales the height by 0.5 / 0.4 = 1.25, which keeps
  // the width of an aspect of 0.5.
  const float height = std::tan(glm::radians(fieldOfView) / 2) *
                       std::min(std::max(shaped, narrowestAspect), widestAspect) / shaped;
  return {height * aspect, height};
}

View Camera::GetView() const {
  const Transform& pose = GetTransform();
  const Vec2 half = HalfExtents() * nearPlane;
  // The frustum's bounds move against the shift, so that its middle is drawn where it shifts to.
  const Vec2 low = (LensShift() - 1.0F) * half;
  const Vec2 high = (LensShift() + 1.0F) * half;
  return {glm::affineInverse(Compose(pose.Position(), pose.Rotation(), Vec3(1))),
          glm::frustumLH_NO(low.x, high.x, low.y, high.y, nearPlane, farPlane), pose.Position(),
          background};
}

Vec2 Camera::LensShift() const {
  const Vec2 size = ScreenSize();
  // Doubled because the screen is 2 high in these units: a lift of 0.1 gives 0.2, a tenth of the
  // height.
  return {0, size.x > size.y ? 2 * wideLift : 0};
}

void Camera::OnEnable() {
  if (showsWorld) App().GetStage().camera = this;
}

// At least one pixel each way, so that dividing by it stays finite.
Vec2 Camera::ScreenSize() const { return glm::max(App().GetScreen().size, IVec2(1)); }

}  // namespace Korvalo::Engine
