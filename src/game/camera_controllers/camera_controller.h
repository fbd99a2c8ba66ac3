#pragma once

#include "engine/physics/physics_world.h"
#include "framework/ui/cameras/camera_system.h"
#include "framework/ui/input/input_events.h"
#include "game/bands/band_system.h"
#include "game/common/unlock_events.h"

namespace Korvalo::Papermint::CameraControllers {

/// Backs the main camera away as bands open, and lets the player drag it along the factory.
class CameraController final : public Engine::Component {
 public:
  /// The layer of the surface on which a pan may start.
  static constexpr int cameraControllerLayer = 8;
  /// Where the camera frames that many bands: world X and Y.
  static Engine::Vec2 Framing(int bandCount);

  /// After BandManager, which may correct a saved band count.
  int ExecutionOrder() const override { return 1; }

  float minZ = 0;  // The limits of the camera's world Z.
  float maxZ = 0;
  /// World units for each pixel that the finger moves.
  float panSpeed = 0;
  /// What the ray of a pan's start can hit.
  Engine::LayerMask layerMask = 1U << cameraControllerLayer;

 private:
  void OnEnable() override;

  void OnPanBeganEvent(const Korvalo::Systems::Input::Events::PanBeganEvent& event);
  void OnPanExecutingEvent(const Korvalo::Systems::Input::Events::PanExecutingEvent& event);
  void OnPanEndedEvent(const Korvalo::Systems::Input::Events::PanEndedEvent& event);
  void OnBandUnlockEvent(const BandUnlockEvent&) { SetCameraDistanceByBandCount(); }

  void SetCameraDistanceByBandCount();
  /// Glides towards smaller Z for a positive `delta`.
  void MoveCamera(float delta);
  Engine::Vec3 PannedBy(const Engine::Transform& camera, float delta) const;
  Engine::Transform* MainCameraTransform();

  SystemRef<Korvalo::Systems::Cameras::CameraSystem> cameraSystem;
  SystemRef<BandSystem> bandSystem;
  bool panBegin = false;
  float previousPosX = 0;  // The finger's, at the last pan event.
};

}  // namespace Korvalo::Papermint::CameraControllers
