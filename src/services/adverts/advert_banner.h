#pragma once

#include "engine/ui/rect_transform.h"

namespace Korvalo::Local {

/// A placeholder strip along the bottom of the safe area. It lets touches through.
class AdvertBanner final : public Engine::Component {
 public:
  /// Inactive, as a child of `parent`.
  static AdvertBanner& Build(Engine::SceneObject& parent);

  /// In pixels, above the bottom of the safe area.
  float Height() const;

  /// Of the screen's height.
  float heightShare = 1.0F / 24;

 private:
  void OnEnable() override { FollowSafeArea(); }
  void OnFrame() override { FollowSafeArea(); }

  void FollowSafeArea();

  Engine::Handle<Engine::RectTransform> strip;  // Reaches down to the edge of the screen.
  Engine::Handle<Engine::RectTransform> label;
};

}  // namespace Korvalo::Local
