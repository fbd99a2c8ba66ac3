#pragma once

#include <string>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/scene/component.h"

namespace Korvalo::Engine {

class Canvas;
class Clickable;
class Graphic;

/// The canvases that are shown. Screen points are pixels from the bottom left.
class Canvases {
 public:
  /// Lays out the screen canvases whose screen or camera has changed.
  void FitScreen(IVec2 screenSize);
  /// The list's view must be set.
  void DrawInWorld(DrawList& list);
  void DrawOnScreen(std::vector<FlatDraw>& flats) const;

  /// The topmost graphic that takes a touch there, or none.
  const Graphic* GraphicAt(Vec2 screenPoint) const;
  /// The IPointerHandler that a touch there would reach, or none.
  Component* ReceiverAt(Vec2 screenPoint) const;

  /// The enabled buttons and toggles of the screen canvases, back to front.
  std::vector<Clickable*> Clickables() const;
  /// The texts of the screen canvases, back to front, without those that are faded out.
  std::vector<std::string> ScreenTexts() const;

 private:
  friend Canvas;

  struct InView {
    const Canvas* canvas;
    float depth;
  };

  void SetShown(Canvas& canvas, bool isShown);
  /// Valid until the next call.
  const std::vector<Canvas*>& BackToFront() const;

  std::vector<Canvas*> onScreen;  // In the order in which they were enabled.
  std::vector<Canvas*> inWorld;
  // Only kept for their memory.
  mutable std::vector<Canvas*> sorted;
  std::vector<InView> inView;
};

}  // namespace Korvalo::Engine
