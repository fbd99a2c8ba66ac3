#pragma once

#include <string_view>

#include "engine/stage/camera.h"
#include "framework/core/systems/base_system.h"

namespace Korvalo::Systems::Cameras {

inline constexpr std::string_view uiCameraTag = "UICamera";
inline constexpr std::string_view mainCameraTag = "MAINCamera";

/// Finds the two cameras by their tags, and again whenever one has been destroyed.
class CameraSystem final : public BaseSystem<CameraSystem> {
 public:
  /// Each is none while no active object carries its tag.
  Engine::Camera* UICamera() { return Find(uiCamera, uiCameraTag); }
  Engine::Camera* MainCamera() { return Find(mainCamera, mainCameraTag); }

  /// The point under the same pixel, as far in front of the UI camera as `position` is in front of
  /// the main one. Without both cameras it is `position` itself.
  Engine::Vec3 FromMainWorldPointToUIWorldPoint(Engine::Vec3 position);

  /// Shakes the main camera unless given another, and leaves it where it was.
  void Shake(Engine::Camera* camera = nullptr, float duration = 1, float strength = 0.25F,
             int vibrato = 25, float randomness = 90, bool fadeOut = true);

 private:
  Engine::Camera* Find(Engine::Handle<Engine::Camera>& kept, std::string_view tag) const;

  Engine::Handle<Engine::Camera> uiCamera;
  Engine::Handle<Engine::Camera> mainCamera;
};

}  // namespace Korvalo::Systems::Cameras
