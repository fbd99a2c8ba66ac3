/*
 * Moves a finger image with the mouse and shrinks it on a press. The controller finds its cursor
 * on waking and the parent rectangle on initializing, then passes on position and button changes
 * in each frame.
 */
#include "framework/ui/cursors/finger_cursor.h"

#include "engine/application/application.h"
#include "engine/tweens/tweener.h"
#include "engine/ui/pointer_system.h"

namespace Korvalo::UI::Stars::Cursors {

// Needs the image found in OnWake, and must run while the image has its normal size.
void FingerCursor::Initialize() { defaultScale = image->GetTransform().LocalScale(); }

void FingerCursor::SetPosition(Engine::Vec3 position) {
  image->GetRectTransform().SetAnchoredPosition3D(position);
}

void FingerCursor::SetState(bool isTouchDown) {
  constexpr float pressedScale = 0.7F;
  constexpr float seconds = 0.1F;
  Engine::Transform& pose = image->GetTransform();
  Tweens().Kill(pose);
  // A press starts from full size even if the last release is still growing back; a release
  // continues from the current size.
  if (isTouchDown) pose.SetLocalScale(defaultScale);
  Tweens().Scale(pose, isTouchDown ? defaultScale * pressedScale : defaultScale, seconds);
}

void FingerCursor::OnWake() { image = Owner().GetInChildren<Engine::Image>(); }

void FingerCursorController::Initialize() {
  cursor->Initialize();
  area = cursor->Owner().Require<Engine::RectTransform>().ParentRect();
}

void FingerCursorController::OnWake() { cursor = Owner().GetInChildren<BaseCursor>(); }

void FingerCursorController::OnFrame() {
  const Engine::Camera* camera = cameraSystem->UICamera();
  if (!camera || !area) return;
  const Engine::MouseState& mouse = App().Pointers().Mouse();
  // Viewport coordinates run from 0 to 1, so halfway across a parent 1080 units wide gives 540.
  cursor->SetPosition({camera->ScreenToViewportPoint(mouse.position) * area->GetRect().Size(), 0});
  if (mouse.wentDown || mouse.wentUp) cursor->SetState(mouse.wentDown);
}

}  // namespace Korvalo::UI::Stars::Cursors
