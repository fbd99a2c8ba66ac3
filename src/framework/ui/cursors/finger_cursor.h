#pragma once

#include "engine/ui/graphic.h"
#include "framework/ui/cameras/camera_system.h"
#include "framework/ui/cursors/base_cursor.h"

namespace Korvalo::UI::Stars::Cursors {

/// A finger that shrinks while the button is held. Its image, on it or below it, must be anchored
/// at the bottom left and let touches through.
class FingerCursor final : public BaseCursor {
 public:
  void Initialize() override;
  void DeInitialize() override { SetActivation(false); }
  void SetPosition(Engine::Vec3 position) override;
  void SetState(bool isTouchDown) override;
  void SetActivation(bool activate) override { image->SetEnabled(activate); }

 private:
  void OnWake() override;

  Engine::Handle<Engine::Image> image;
  Engine::Vec3 defaultScale{1};
};

/// Has the cursor on or below it follow the mouse. The cursor's parent must fill the screen.
class FingerCursorController final : public BaseCursorController {
 public:
  void Initialize() override;
  void DeInitialize() override { cursor->DeInitialize(); }
  void SetActive(bool activate) override { cursor->SetActivation(activate); }

 private:
  void OnWake() override;
  void OnFirstFrame() override { Initialize(); }
  void OnFrame() override;

  Systems::SystemRef<Systems::Cameras::CameraSystem> cameraSystem;
  Engine::Handle<BaseCursor> cursor;
  /// Measured in every frame, because the screen may turn or be resized.
  Engine::Handle<Engine::RectTransform> area;
};

}  // namespace Korvalo::UI::Stars::Cursors
