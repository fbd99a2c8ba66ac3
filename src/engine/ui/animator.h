#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/asset.h"
#include "engine/core/curve.h"
#include "engine/ui/rect_transform.h"

namespace Korvalo::Engine {

/// An anchored position over time, in seconds. It loops at the last key of the longer curve.
struct AnimationClip final : Asset {
  Curve x;
  Curve y;
};

/// Moves its own rectangle by the clip whose trigger was fired last. Disabling it stops the clip.
class Animator final : public RectComponent {
 public:
  /// Plays that clip from its start.
  void SetTrigger(std::string_view trigger);
  /// Stops, and puts the rectangle back where it was before any clip moved it.
  void WriteDefaultValues();

  /// By trigger.
  std::map<std::string, AssetRef<const AnimationClip>, std::less<>> clips;
  float speed = 1;

 private:
  void OnFrame() override;
  void OnDisable() override { playing = nullptr; }

  AssetRef<const AnimationClip> playing;
  double clipTime = 0;
  std::optional<Vec2> defaultPosition;
};

}  // namespace Korvalo::Engine
