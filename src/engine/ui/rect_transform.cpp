/*
 * Works out rectangles from anchors, pivot and size, for a bare Layout as well as for live
 * objects. The setters of those values store them and call LayOut, which updates the rectangle and
 * passes a change on to the children. The anchored position is the Transform's local position less
 * `origin`, so LayOut has to move the Transform whenever `origin` moves.
 */
#include "engine/ui/rect_transform.h"

#include "engine/ui/canvas.h"

namespace Korvalo::Engine {
namespace {

/// The part of a parent's rectangle between two anchors.
Rect SpaceBetween(const Rect& parent, Vec2 anchorMin, Vec2 anchorMax) {
  const Vec2 min = parent.Min() + parent.Size() * anchorMin;
  const Vec2 size = parent.Size() * (anchorMax - anchorMin);
  return {min.x, min.y, size.x, size.y};
}

Vec2 SizeIn(const Rect& space, Vec2 sizeDelta) {
  // With both anchors at one point the space has no size and sizeDelta is the whole size. Margins
  // wider than the space give zero, not a negative size.
  return glm::max(space.Size() + sizeDelta, Vec2(0));
}

}  // namespace

Layout Layout::At(Vec2 anchor, Vec2 position, Vec2 size) {
  return {.anchorMin = anchor, .anchorMax = anchor, .position = position, .sizeDelta = size};
}

Layout Layout::Centered(Vec2 size, Vec2 position) { return At(Anchor::center, position, size); }

Layout Layout::Stretched(float margin) { return Stretched(Vec4(margin)); }

Layout Layout::Stretched(Vec4 margins) {
  const Vec2 before(margins.x, margins.y);
  const Vec2 after(margins.z, margins.w);
  // In a parent from 0 to 200, margins of 10 left and 30 right give a position of -10 and a
  // sizeDelta of -40: 160 wide around 90, so from 10 to 170.
  return {.anchorMin = Anchor::bottomLeft,
          .anchorMax = Anchor::topRight,
          .position = (before - after) / 2.0F,
          .sizeDelta = -(before + after)};
}

Rect Layout::In(const Rect& parent) const {
  const Rect space = SpaceBetween(parent, anchorMin, anchorMax);
  const Vec2 size = SizeIn(space, sizeDelta);
  const Vec2 min = space.Min() + space.Size() * pivot + position - size * pivot;
  return {min.x, min.y, size.x, size.y};
}

void RectTransform::Place(const Layout& layout) {
  // Set directly, so that SetAnchors lays out all the values at once. The position follows last,
  // because it is measured from the origin that this layout finds.
  pivot = layout.pivot;
  sizeDelta = layout.sizeDelta;
  SetAnchors(layout.anchorMin, layout.anchorMax);
  SetAnchoredPosition(layout.position);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  LayOut();
}

void RectTransform::SetPivot(Vec2 value) {
  pivot = value;
  LayOut();
}

void RectTransform::SetSizeDelta(Vec2 value) {
  sizeDelta = value;
  LayOut();
}

Vec3 RectTransform::AnchoredPosition3D() const {
  return GetTransform().LocalPosition() - Vec3(origin, 0);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  SetAnchoredPosition3D({position, GetTransform().LocalPosition().z});
}

void RectTransform::SetAnchoredPosition3D(Vec3 position) {
  // Needs no LayOut: rectangles are kept in their object's own space, so moving one changes
  // neither it nor its children.
  GetTransform().SetLocalPosition(position + Vec3(origin, 0));
}

void RectTransform::PlaceOver(Vec3 world) {
  const Canvas* root = Canvas::RootOf(Owner());
  GetTransform().SetPosition(root ? root->AtPlaneDistance(world) : world);
  // Drops the depth that the world position brought in, which returns the object to its parent's
  // plane.
  SetAnchoredPosition3D({AnchoredPosition(), 0});
}

Rect RectTransform::ScreenRect() const {
  const Canvas* root = Canvas::RootOf(Owner());
  if (!root || !root->IsOnScreen()) return {};
  // Bounds take a centre and half sizes, hence the halving here and the doubling below.
  const Bounds box = Bounds{Vec3(rect.Center(), 0), Vec3(rect.Size() / 2.0F, 0)}.Transformed(
      root->ToScreen(Owner()));
  return {box.Min().x, box.Min().y, box.extents.x * 2, box.extents.y * 2};
}

RectTransform* RectTransform::ParentRect() const {
  const SceneObject* parent = Owner().Parent();
  return parent ? parent->Get<RectTransform>() : nullptr;
}

Rect RectTransform::AnchorSpace() const {
  const RectTransform* parent = ParentRect();
  return parent ? SpaceBetween(parent->rect, anchorMin, anchorMax) : Rect{};
}

void RectTransform::LayOut() {
  const Rect space = AnchorSpace();
  // Read before `origin` changes, or the old local position would be measured from the new origin
  // and the anchored position would drift.
  const Vec3 anchored = AnchoredPosition3D();
  const Vec2 newOrigin = space.Min() + space.Size() * pivot;
  if (std::exchange(origin, newOrigin) != newOrigin) SetAnchoredPosition3D(anchored);

  const Vec2 size = SizeIn(space, sizeDelta);
  // The pivot lies at zero: 100 by 40 with the pivot at the top left spans 0 to 100 across and -40
  // to 0 upwards.
  const Rect newRect{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
  // An equal rectangle leaves the children as they are, which ends the descent early. The first
  // pass goes on even if the result equals the initial value.
  if (hasLaidOut && rect == newRect) return;
  hasLaidOut = true;
  rect = newRect;
  for (const auto& child : Owner().Children()) {
    if (auto* inner = child->Get<RectTransform>()) inner->LayOut();
  }
}

RectTransform& RectComponent::GetRectTransform() const {
  if (!rectTransform) rectTransform = Owner().GetOrAdd<RectTransform>();
  return *rectTransform;
}

}  // namespace Korvalo::Engine
