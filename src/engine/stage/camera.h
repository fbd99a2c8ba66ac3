#pragma once

#include <limits>

#include "engine/graphics/draw_list.h"
#include "engine/scene/component.h"

namespace Korvalo::Engine {

/// A perspective camera that looks along its forward axis and fills the screen. Screen points are
/// pixels from the bottom left; their z is the distance in front of the camera.
class Camera final : public Component {
 public:
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  /// From 0 to 1 on both axes.
  Vec2 ScreenToViewportPoint(Vec2 screen) const;
  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 screen) const;

  /// Half the width and half the height of what is seen at a distance of 1.
  Vec2 HalfExtents() const;
  View GetView() const;

  /// Vertical, in degrees.
  float fieldOfView = 60;
  /// On a screen whose width over height is below this, the view grows taller instead of narrower.
  float narrowestAspect = 0;
  /// On a screen whose width over height is above this, the view grows shorter instead of wider.
  float widestAspect = std::numeric_limits<float>::max();
  /// On a screen whose width over height is above this, the view keeps the height that it has here
  /// and grows wider again, so that a very wide screen sees no less of the world's height.
  float shortestAspect = std::numeric_limits<float>::max();
  /// On a screen wider than it is tall, what is seen stands higher by this share of the screen's
  /// height, as through a lens moved up.
  float wideLift = 0;
  float nearPlane = 0.3F;
  float farPlane = 1000;
  Color background = black;
  /// False for a camera that only carries canvases.
  bool showsWorld = true;

 private:
  void OnEnable() override;

  Vec2 ScreenSize() const;
  /// Of the view's middle on the screen, from -1 to 1 on both axes.
  Vec2 LensShift() const;
};

}  // namespace Korvalo::Engine
