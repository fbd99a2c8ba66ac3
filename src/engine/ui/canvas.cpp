/*
 * Fits screen canvases to the screen or to a camera, and walks a canvas's objects to draw them or
 * to find the graphic under a point. The setters and the changes of state lead to Refresh, which
 * lists or unlists the canvas and fits it at once; FitsScreen tells later whether the screen or
 * the camera's pose has changed since. Both walks hand a matrix down from parent to child. Drawing
 * takes the parent first and then its children in order, and hit testing goes the opposite way, so
 * that what is drawn last is hit first.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/application/application.h"
#include "engine/stage/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvases.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"

namespace Korvalo::Engine {
namespace {

Mat4 ToParent(const SceneObject& object) {
  const Transform& pose = object.GetTransform();
  return Compose(pose.LocalPosition(), pose.LocalRotation(), pose.LocalScale());
}

/// The placement of the child, as `placement * ToParent(child)` but without the product's sums
/// with zero where the child is not turned, which most of a canvas's objects are not.
Mat4 Within(const Mat4& placement, const SceneObject& child) {
  const Transform& pose = child.GetTransform();
  if (pose.LocalRotation() != noRotation) return placement * ToParent(child);
  const Vec3 scale = pose.LocalScale();
  const Vec3 position = pose.LocalPosition();
  // The axes are scaled, and the origin moves along the unscaled ones: under a placement that only
  // scales by 2, a child at x = 10 lands 20 from the parent's origin.
  return {placement[0] * scale.x, placement[1] * scale.y, placement[2] * scale.z,
          placement[0] * position.x + placement[1] * position.y + placement[2] * position.z +
              placement[3]};
}

// Leaves `point` where it is: with x = 100 and a scale of 0.94, the offset is 6, and 100 * 0.94 +
// 6 is 100 again.
Mat4 ScaleAbout(Vec2 point, float scale) {
  return Compose(Vec3(point * (1 - scale), 0), noRotation, Vec3(scale));
}

// Brings the point into the rectangle's own space, by the x and y axes alone. A matrix that
// flattens the rectangle, as a scale of 0 does, has no inverse and covers nothing.
bool Covers(const Rect& rect, const Mat4& toScreen, Vec2 point) {
  const glm::mat2 axes(toScreen);
  return std::isnormal(glm::determinant(axes)) &&
         rect.Contains(glm::inverse(axes) * (point - Vec2(toScreen[3])));
}

template <class T>
const T* IfEnabled(const Handle<const T>& component) {
  return component && component->IsEnabled() ? component.Get() : nullptr;
}

}  // namespace

// Does not ask whether the outer canvas is enabled, so a nested one never becomes a root because
// the outer one is disabled.
const Canvas* Canvas::RootOf(const SceneObject& object) {
  const Canvas* outer = object.Parent() ? RootOf(*object.Parent()) : nullptr;
  return outer ? outer : object.Get<Canvas>();
}

void Canvas::SetRenderMode(RenderMode value) {
  if (std::exchange(renderMode, value) != value) Refresh();
}

void Canvas::SetWorldCamera(const Camera* value) {
  camera = value;
  Refresh();
}

void Canvas::SetPlaneDistance(float value) {
  planeDistance = value;
  Refresh();
}

// Sets two fields directly, so that the canvas is refreshed just once, when all three settings are
// in place.
void Canvas::BindToCamera(const Camera* value, float distance) {
  renderMode = RenderMode::ScreenSpaceCamera;
  planeDistance = distance;
  SetWorldCamera(value);
}

// `object` must be the canvas's own or below it, because the climb through the parents ends only
// there. The canvas's own pose, which may lie before a camera, gives way to the middle of the
// screen and the pixel scale.
Mat4 Canvas::ToScreen(const SceneObject& object) const {
  if (&object != &Owner()) return ToScreen(*object.Parent()) * ToParent(object);
  return Compose(Vec3(Vec2(fittedScreen) / 2.0F, 0), noRotation, {scaleFactor, scaleFactor, 0});
}

void Canvas::Refresh() {
  const bool isShown = IsActiveAndEnabled() && RootOf(Owner()) == this;
  // Also called when the canvas is not shown, since this is what takes it off the lists.
  App().GetCanvases().SetShown(*this, isShown);
  if (isShown && IsOnScreen()) FitScreen(App().GetScreen().size);
}

bool Canvas::FitsScreen(IVec2 screenSize) const {
  const Camera* bound = BoundCamera();
  return screenSize == fittedScreen &&
         (!bound || bound->GetTransform().LocalToWorld() == fittedCameraPose);
}

void Canvas::FitScreen(IVec2 screenSize) {
  fittedScreen = screenSize;
  // At least one pixel each way, because a side of 0 would make the scale 0, by which the size is
  // divided below.
  const Vec2 pixels = glm::max(screenSize, IVec2(1));
  const Vec2 fits = pixels / referenceResolution;
  scaleFactor = std::min(fits.x, fits.y);
  // With a reference of 540 by 960, a screen of 1920 by 1080 fits at 1.125, and at 2 if held
  // upright. An `uprightShare` of 0.75 raises the scale to 1.5, for a canvas of 1280 by 720 units.
  if (pixels.x > pixels.y) {
    const Vec2 upright = Vec2(pixels.y, pixels.x) / referenceResolution;
    scaleFactor = std::max(scaleFactor, uprightShare * std::min(upright.x, upright.y));
  }
  const Vec2 size = pixels / scaleFactor;
  GetRectTransform().Place(Layout::Centered(size));

  Transform& pose = GetTransform();
  if (const Camera* bound = BoundCamera()) {
    const Transform& eye = bound->GetTransform();
    fittedCameraPose = eye.LocalToWorld();
    pose.SetPosition(eye.Position() + eye.Forward() * planeDistance);
    pose.SetRotation(eye.Rotation());
    // Spreads the height of the view at that distance over the canvas's units: half extents of
    // 0.5, a distance of 100 and a height of 1000 units make each unit 0.1 in the world.
    pose.SetLocalScale(Vec3(2 * bound->HalfExtents().y * planeDistance / size.y));
  } else {
    pose.SetPosition({pixels / 2.0F, 0});
    pose.SetRotation(noRotation);
    pose.SetLocalScale(Vec3(scaleFactor));
  }
}

Vec3 Canvas::AtPlaneDistance(Vec3 world) const {
  const Camera* bound = BoundCamera();
  if (!bound) return world;
  // Goes to the screen and back, which keeps the pixel but replaces the depth.
  return bound->ScreenToWorldPoint({Vec2(bound->WorldToScreenPoint(world)), planeDistance});
}

const Camera* Canvas::BoundCamera() const {
  return renderMode == RenderMode::ScreenSpaceCamera ? camera.Get() : nullptr;
}

// `placement` and `opacity` are copies, so what a group or control changes here reaches all below
// it but not its siblings.
void Canvas::Draw(const SceneObject& object, Mat4 placement, float opacity,
                  std::vector<FlatDraw>& flats) {
  if (const auto* parts = object.Get<RectTransform>()) {
    if (parts->canvas && !parts->canvas->IsEnabled()) return;
    if (const CanvasGroup* group = IfEnabled(parts->group)) {
      opacity *= std::clamp(group->alpha, 0.0F, 1.0F);
    }
    if (const Control* control = IfEnabled(parts->control)) {
      if (!control->interactable) opacity *= control->lockedOpacity;
      if (control->IsPressed()) {
        placement *= ScaleAbout(parts->rect.Center(), control->pressedScale);
      }
    }
    // Opacity is only multiplied on the way down, so once it is 0 nothing below can show either.
    if (opacity <= 0) return;
    if (const Graphic* graphic = IfEnabled(parts->graphic)) {
      graphic->Draw(flats, placement, opacity);
    }
  }
  for (const auto& child : object.Children()) {
    if (child->IsActiveSelf()) Draw(*child, Within(placement, *child), opacity, flats);
  }
}

// Leaves out `pressedScale`, unlike Draw, so that a control does not shrink away from the finger
// that presses it. Opacity plays no part either.
const Graphic* Canvas::GraphicAt(const SceneObject& object, const Mat4& toScreen, Vec2 point) {
  const auto* parts = object.Get<RectTransform>();
  if (parts && parts->canvas && !parts->canvas->IsEnabled()) return nullptr;
  if (parts && IfEnabled(parts->group) && !parts->group->blocksRaycasts) return nullptr;

  const auto children = object.Children();
  for (std::size_t i = children.size(); i-- > 0;) {
    const SceneObject& child = *children[i];
    if (!child.IsActiveSelf()) continue;
    if (const Graphic* hit = GraphicAt(child, toScreen * ToParent(child), point)) return hit;
  }
  const Graphic* own = parts ? IfEnabled(parts->graphic) : nullptr;
  return own && own->raycastTarget && Covers(parts->rect, toScreen, point) ? own : nullptr;
}

}  // namespace Korvalo::Engine
