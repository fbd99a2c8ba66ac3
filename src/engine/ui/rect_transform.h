#pragma once

#include "engine/scene/scene_object.h"

namespace Korvalo::Engine {

class Canvas;
class CanvasGroup;
class Control;
class Graphic;

/// Points of a rectangle, as shares of its size from the bottom left.
namespace Anchor {

inline constexpr Vec2 bottomLeft{0, 0};
inline constexpr Vec2 bottom{0.5F, 0};
inline constexpr Vec2 bottomRight{1, 0};
inline constexpr Vec2 left{0, 0.5F};
inline constexpr Vec2 center{0.5F, 0.5F};
inline constexpr Vec2 right{1, 0.5F};
inline constexpr Vec2 topLeft{0, 1};
inline constexpr Vec2 top{0.5F, 1};
inline constexpr Vec2 topRight{1, 1};

}  // namespace Anchor

/// Where a rectangle lies in its parent's.
struct Layout {
  /// A fixed size, with its centre at `position` from one point of the parent.
  static Layout At(Vec2 anchor, Vec2 position, Vec2 size);
  static Layout Centered(Vec2 size, Vec2 position = Vec2(0));
  /// All of the parent, less a margin on every side.
  static Layout Stretched(float margin = 0);
  /// The margins are left, bottom, right and top.
  static Layout Stretched(Vec4 margins);

  /// The rectangle that it gives a child of a rectangle `parent`, in the space of that parent.
  Rect In(const Rect& parent) const;

  Vec2 anchorMin = Anchor::center;
  Vec2 anchorMax = Anchor::center;
  /// The point of the rectangle that is its object's origin, about which it turns and scales.
  Vec2 pivot = Anchor::center;
  /// Of the pivot, from the same point of the space between the anchors.
  Vec2 position{0};
  /// Added to the size of the space between the anchors.
  Vec2 sizeDelta{100};
};

/// Gives its object a rectangle that follows the parent's. Changes are laid out inside the call, on
/// inactive objects too, so a frame has nothing to do. The position lives in the Transform alone:
/// moving that changes the anchored position.
class RectTransform final : public Component {
 public:
  void Place(const Layout& layout);

  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  Vec2 Pivot() const { return pivot; }
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 value);
  void SetSizeDelta(Vec2 value);

  Vec2 AnchoredPosition() const { return AnchoredPosition3D(); }
  Vec3 AnchoredPosition3D() const;
  void SetAnchoredPosition(Vec2 position);
  void SetAnchoredPosition3D(Vec3 position);
  /// Moves it in its parent's plane until its pivot covers the point, as the canvas is seen.
  void PlaceOver(Vec3 world);

  /// In the object's own space.
  const Rect& GetRect() const { return rect; }
  /// The box around it in pixels from the bottom left; empty unless it is on a screen canvas.
  Rect ScreenRect() const;
  RectTransform* ParentRect() const;

  int ExecutionOrder() const override { return executionOrder; }

 private:
  friend Canvas;
  friend CanvasGroup;
  friend Control;
  friend Graphic;

  /// Rectangles and canvases are in place before anything else wakes.
  static constexpr int executionOrder = -100'000;

  void OnWake() override { LayOut(); }
  void OnParentChanged() override { LayOut(); }

  Rect AnchorSpace() const;
  void LayOut();

  Vec2 anchorMin = Anchor::center;
  Vec2 anchorMax = Anchor::center;
  Vec2 pivot = Anchor::center;
  Vec2 sizeDelta{100};
  Vec2 origin{0};  // The local position at which the anchored position is zero.
  Rect rect{-50, -50, 100, 100};
  bool hasLaidOut = false;

  // The object's other parts sign in as they wake, which spares a canvas the search for them.
  Handle<const Canvas> canvas;
  Handle<const CanvasGroup> group;
  Handle<const Control> control;
  Handle<const Graphic> graphic;
};

/// A component that needs a rectangle, and adds one to its object when there is none.
class RectComponent : public Component {
 public:
  RectTransform& GetRectTransform() const;

 private:
  mutable Handle<RectTransform> rectTransform;
};

}  // namespace Korvalo::Engine
