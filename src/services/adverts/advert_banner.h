#pragma once

#include "engine/ui/rect_transform.h"

namespace Korvalo::Local {

/// A placeholder strip along the bottom of the safe area. It lets touches through.
class AdvertBanner final : public Engine::Component {
 public:
  /// Of the screen's height; the game's own screens keep clear of it.
  static constexpr float heightShare = 1.0F / 24;

  /// Inactive, as a child of `parent`.
  static AdvertBanner& Build(Engine::SceneObject& parent);

 private:
  void OnEnable() override { FollowSafeArea(); }
  void OnFrame() override { FollowSafeArea(); }

  void FollowSafeArea();

  Engine::Handle<Engine::RectTransform> strip;  // Reaches down to the edge of the screen.
  Engine::Handle<Engine::RectTransform> label;
};

}  // namespace Korvalo::Local
