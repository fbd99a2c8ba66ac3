#pragma once

#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/ui/windows/window.h"

namespace Korvalo::Systems::Windows {

/// Runs a window's appear and disappear sequences around six hooks, and enters the window in the
/// WindowSystem at its first frame. The two sequences do not exclude each other: when both run,
/// the one that ends last decides whether the window is visible.
class BaseWindow : public Engine::Component, public virtual IWindow {
 public:
  Engine::RenderMode CameraRenderMode() const final { return cameraRenderMode; }
  bool IsInitialized() const final { return hasWoken; }
  bool IsVisible() const final { return isVisible; }
  bool IsAppearing() const final { return isAppearing; }
  bool IsDisappearing() const final { return isDisappearing; }

  Engine::CanvasGroup& GetCanvasGroup() final;
  Engine::Canvas* GetCanvas() final;
  Engine::RectTransform& GetRectTransform() final;
  std::span<const Engine::Handle<IWindow>> Windows() final;

  void SetActive(bool isActive) final;
  void SetInteractible(bool isInteractible) final;
  void Appear(OptionalSeconds delay = {}, OptionalSeconds duration = {}) final;
  void Disappear(OptionalSeconds delay = {}, OptionalSeconds duration = {},
                 bool disactivate = false) final;

  void SetBlocksRaycasts(bool blocksRaycasts);
  void SetActiveBlocker(bool activate);

  Engine::RenderMode cameraRenderMode = Engine::RenderMode::ScreenSpaceOverlay;
  /// Optional. Swallows taps while it is active.
  Engine::Handle<Engine::SceneObject> blockerObject;

 protected:
  BaseWindow() = default;

  /// Once, when the window's object is first active.
  virtual void Initialize() {}
  void OnWake() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

  virtual void OnPreAppear() {}
  virtual Engine::Routine AppearProgress();
  virtual void OnAppearingComplete() { SetActiveBlocker(false); }
  virtual void OnPreDisappear() {}
  virtual Engine::Routine DisappearProgress();
  virtual void OnDisappearingComplete() {}

 private:
  Engine::Routine AppearRoutine(OptionalSeconds delay, OptionalSeconds duration);
  Engine::Routine DisappearRoutine(OptionalSeconds delay, OptionalSeconds duration,
                                   bool disactivate);
  Engine::Routine WaitWhileAnyNested(bool (IWindow::*isBusy)() const);

  bool hasWoken = false;
  bool isVisible = false;
  bool isAppearing = false;
  bool isDisappearing = false;
  Engine::Handle<Engine::CanvasGroup> canvasGroup;
  Engine::Handle<Engine::Canvas> canvas;
  Engine::Handle<Engine::RectTransform> rectTransform;
  std::optional<std::vector<Engine::Handle<IWindow>>> windows;
};

}  // namespace Korvalo::Systems::Windows
