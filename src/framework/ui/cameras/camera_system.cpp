/*
 * Looks up the tagged cameras, converts points between them and shakes one on request. Find keeps
 * a handle per camera, which the other methods reach through MainCamera and UICamera.
 */
#include "framework/ui/cameras/camera_system.h"

#include "engine/application/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/tweens/tweener.h"

namespace Korvalo::Systems::Cameras {

Engine::Vec3 CameraSystem::FromMainWorldPointToUIWorldPoint(Engine::Vec3 position) {
  const Engine::Camera* from = MainCamera();
  const Engine::Camera* to = UICamera();
  // The screen point keeps its depth as well as its pixel, and the UI camera uses that depth to
  // place the result.
  return from && to ? to->ScreenToWorldPoint(from->WorldToScreenPoint(position)) : position;
}

void CameraSystem::Shake(Engine::Camera* camera, float duration, float strength, int vibrato,
                         float randomness, bool fadeOut) {
  if (!camera) camera = MainCamera();
  if (!camera) return;
  // Finishing a running shake first restores its pose; otherwise the new shake would record a
  // displaced camera as its resting place.
  Tweens().Kill(*camera, Engine::KillMode::Complete);

  Engine::Transform& pose = camera->GetTransform();
  Tweens()
      .ShakePosition(pose, duration, {strength, vibrato, randomness, fadeOut})
      .SetId(*camera)
      .OnComplete([&pose, position = pose.Position(), rotation = pose.Rotation()] {
        pose.SetPosition(position);
        pose.SetRotation(rotation);
      });
}

Engine::Camera* CameraSystem::Find(Engine::Handle<Engine::Camera>& kept,
                                   std::string_view tag) const {
  // While no camera is found the handle stays empty, so each call searches the scenes again.
  if (kept) return kept.Get();
  const Engine::SceneObject* tagged = App().Scenes().FindWithTag(tag);
  if (tagged) kept = tagged->Get<Engine::Camera>();
  return kept.Get();
}

}  // namespace Korvalo::Systems::Cameras
