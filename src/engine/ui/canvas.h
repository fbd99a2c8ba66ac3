#pragma once

#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/ui/rect_transform.h"

namespace Korvalo::Engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

/// Shows the graphics on its object and below it.
///
/// A screen canvas fills the screen and takes touches. It sets its own size and pose: an overlay so
/// that world units are pixels, a camera-bound one so that it fills that camera's view (without a
/// camera it is an overlay). A world canvas keeps the size and pose that it is given and takes no
/// touches. A canvas inside another is just a part of that one, which disabling it hides.
class Canvas final : public RectComponent {
 public:
  explicit Canvas(RenderMode renderMode = RenderMode::ScreenSpaceOverlay)
      : renderMode(renderMode) {}

  /// The outermost canvas on or above `object`, or none.
  static const Canvas* RootOf(const SceneObject& object);

  RenderMode GetRenderMode() const { return renderMode; }
  void SetRenderMode(RenderMode value);
  bool IsOnScreen() const { return renderMode != RenderMode::WorldSpace; }
  const Camera* WorldCamera() const { return camera.Get(); }
  void SetWorldCamera(const Camera* value);
  float PlaneDistance() const { return planeDistance; }
  void SetPlaneDistance(float value);
  /// The three settings above in one call.
  void BindToCamera(const Camera* value, float distance);

  /// Pixels per canvas unit.
  float ScaleFactor() const { return scaleFactor; }
  /// From the space of an object on this screen canvas to pixels.
  Mat4 ToScreen(const SceneObject& object) const;
  /// The point at a camera-bound canvas's distance that its camera sees in line with `world`.
  Vec3 AtPlaneDistance(Vec3 world) const;

  int ExecutionOrder() const override { return RectTransform::executionOrder; }

  /// Higher is in front, whatever the render mode. Among equals it is the screen canvas that was
  /// enabled last, and the world canvas that is nearest.
  int sortingOrder = 0;
  /// A screen canvas takes the largest scale at which this many units fit on both axes.
  Vec2 referenceResolution{540, 960};
  /// On a screen wider than it is tall, a screen canvas takes at least this share of the scale that
  /// it would take on the same screen held upright, so that it is not made small by the short side
  /// alone; 0 leaves it to the reference.
  float uprightShare = 0;
  /// A world canvas is shown over the meshes in front of it.
  bool floats = false;

 private:
  friend class Canvases;

  void OnWake() override { GetRectTransform().canvas = this; }
  void OnEnable() override { Refresh(); }
  void OnDisable() override { Refresh(); }
  void OnParentChanged() override { Refresh(); }

  void Refresh();
  bool FitsScreen(IVec2 screenSize) const;
  void FitScreen(IVec2 screenSize);
  const Camera* BoundCamera() const;

  static void Draw(const SceneObject& object, Mat4 placement, float opacity,
                   std::vector<FlatDraw>& flats);
  static const Graphic* GraphicAt(const SceneObject& object, const Mat4& toScreen, Vec2 point);

  RenderMode renderMode;
  Handle<const Camera> camera;
  float planeDistance = 100;
  float scaleFactor = 1;
  IVec2 fittedScreen{0};
  Mat4 fittedCameraPose{1};
};

}  // namespace Korvalo::Engine
