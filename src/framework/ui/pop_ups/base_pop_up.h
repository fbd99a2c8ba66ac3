#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "framework/ui/windows/base_window.h"

namespace Korvalo::Systems::PopUps {

class IPopUp : public virtual Windows::IWindow {
 public:
  virtual void OnBackgroundTap() = 0;

 protected:
  ~IPopUp() = default;
};

/// A window over the game that a tap on its background closes, and that is destroyed once it has
/// closed. The background is on its own object or is its first child; the contents panel is the
/// first other child.
class BasePopUp : public Windows::BaseWindow, public IPopUp {
 public:
  void OnBackgroundTap() override;

  Engine::Graphic* BackgroundGraphic();
  /// The first button on or below the pop-up.
  Engine::Button* BackgroundButton();

 protected:
  BasePopUp() = default;

  Engine::RectTransform& ContentsRectTransform();

  /// An override calls this first.
  void Initialize() override;
  void OnDisappearingComplete() override;

 private:
  Engine::Handle<Engine::RectTransform> _contentsRectTransform;
  Engine::Handle<Engine::Graphic> _backGroundGraphic;
  Engine::Handle<Engine::Button> _backgroundButton;
};

/// A pop-up whose contents grow from nothing as it appears.
class GrowingPopUp : public BasePopUp {
 protected:
  /// An override calls this first.
  void Initialize() override;

 private:
  Engine::Routine AppearProgress() override;
};

}  // namespace Korvalo::Systems::PopUps
