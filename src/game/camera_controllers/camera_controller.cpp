/*
 * Moves the main camera in two ways. Framing eases world X and Y to suit the open bands and keeps
 * Z, while a pan changes only Z, between minZ and maxZ. The start of a pan decides whether it
 * counts, and panBegin carries that decision through to its end. previousPosX follows the finger,
 * so that the end event can measure the last step and turn a flick into a glide.
 */
#include "game/camera_controllers/camera_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/application/application.h"
#include "engine/scene/scene_object.h"
#include "engine/stage/camera.h"
#include "engine/tweens/tweener.h"

namespace Korvalo::Papermint::CameraControllers {
namespace {

using Korvalo::Systems::Input::Events::PanBeganEvent;
using Korvalo::Systems::Input::Events::PanEndedEvent;
using Korvalo::Systems::Input::Events::PanExecutingEvent;

constexpr Engine::Vec2 framingOrigin{8, 9};  // World X and Y.
constexpr Engine::Vec2 framingPerBand{2, 0.5F};
constexpr float moveDuration = 1;
constexpr float panRayLength = 1000;
constexpr float flickPixels = 10;  // A last step longer than this sets off a glide.
constexpr float glidePerPixel = 0.25F;
constexpr float longestGlide = 20;

}  // namespace

void CameraController::OnEnable() {
  SetCameraDistanceByBandCount();
  EventManager::RegisterWhileEnabled<
      &CameraController::OnPanExecutingEvent, &CameraController::OnPanBeganEvent,
      &CameraController::OnPanEndedEvent, &CameraController::OnBandUnlockEvent>(*this);
}

void CameraController::OnPanBeganEvent(const PanBeganEvent& event) {
  const Engine::Camera* camera = cameraSystem->MainCamera();
  if (!camera) return;
  // Comes before the ray test, so even a pan that is then refused stops a glide.
  Tweens().Kill(camera->GetTransform());

  const Engine::Vec2 finger = event.pointerEventData.position;
  const auto hit =
      App().Physics().RayCast(camera->ScreenPointToRay(finger), panRayLength, layerMask);
  // layerMask can be set to take in other layers, so the hit itself must still be on the pan
  // surface.
  if (!hit || hit->collider->Owner().layer != cameraControllerLayer) return;
  panBegin = true;
  previousPosX = finger.x;
}

void CameraController::OnPanExecutingEvent(const PanExecutingEvent& event) {
  Engine::Transform* camera = MainCameraTransform();
  if (!panBegin || !camera) return;
  camera->SetPosition(PannedBy(*camera, event.pointerEventData.delta.x * panSpeed));
  previousPosX = event.pointerEventData.position.x;
}

void CameraController::OnPanEndedEvent(const PanEndedEvent& event) {
  // Clears the flag for the next pan, and drops the end of a pan that was refused at its start.
  if (!std::exchange(panBegin, false)) return;
  const float x = event.pointerEventData.position.x;
  // Measures only from the last executing event, not from the pan's start. A step of 24 pixels
  // glides 6 units; one of 120 would give 30 and is held to 20.
  const float lastStep = x - std::exchange(previousPosX, x);
  if (std::abs(lastStep) > flickPixels) {
    MoveCamera(std::clamp(lastStep * glidePerPixel, -longestGlide, longestGlide));
  }
}

Engine::Vec2 CameraController::Framing(int bandCount) {
  // Three bands give X 8 + 3 * 2 = 14 and Y 9 + 3 * 0.5 = 10.5.
  return framingOrigin + framingPerBand * static_cast<float>(bandCount);
}

void CameraController::SetCameraDistanceByBandCount() {
  Tweens().Kill(*this);
  Engine::Transform* camera = MainCameraTransform();
  if (!camera) return;
  Tweens()
      .Move(*camera, {Framing(bandSystem->MoneyRollCount), camera->Position().z}, moveDuration)
      .SetEase(Engine::Ease::InOutSine)
      .SetLate()
      .SetId(*this);
}

void CameraController::MoveCamera(float delta) {
  Engine::Transform* camera = MainCameraTransform();
  if (!camera) return;
  Tweens().Kill(*camera);
  Tweens()
      .Move(*camera, PannedBy(*camera, delta), moveDuration)
      .SetEase(Engine::Ease::OutQuad)
      .SetLate();
}

Engine::Vec3 CameraController::PannedBy(const Engine::Transform& camera, float delta) const {
  const Engine::Vec3 position = camera.Position();
  // The delta is subtracted, so a finger moving right lowers Z when panSpeed is positive. Drags
  // and glides both pass through this clamp, which needs minZ <= maxZ.
  return {position.x, position.y, std::clamp(position.z - delta, minZ, maxZ)};
}

Engine::Transform* CameraController::MainCameraTransform() {
  const Engine::Camera* camera = cameraSystem->MainCamera();
  return camera ? &camera->GetTransform() : nullptr;
}

}  // namespace Korvalo::Papermint::CameraControllers
