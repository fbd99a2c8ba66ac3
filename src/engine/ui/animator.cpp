/*
 * Plays a looping clip of anchored positions: a trigger picks the clip and rewinds it, and each
 * frame advances the time and writes the position outright.
 */
#include "engine/ui/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace Korvalo::Engine {

void Animator::SetTrigger(std::string_view trigger) {
  const auto found = clips.find(trigger);
  if (found == clips.end()) {
    Log::Warning("The animator of '{}' has no trigger '{}'.", Owner().Name(), trigger);
    return;
  }
  // Taken at the first trigger only, so that one fired in mid-clip does not store a moved position
  // as the default.
  if (!defaultPosition) defaultPosition = GetRectTransform().AnchoredPosition();
  playing = found->second;
  clipTime = 0;
}

void Animator::WriteDefaultValues() {
  playing = nullptr;
  if (defaultPosition) GetRectTransform().SetAnchoredPosition(*defaultPosition);
}

void Animator::OnFrame() {
  if (!playing) return;
  const float length = std::max(playing->x.Duration(), playing->y.Duration());
  // At length 2, a time of 1.9 plus 0.3 wraps to 0.2. A length of 0 is left out, as fmod by 0
  // gives NaN.
  if (length > 0) clipTime = std::fmod(clipTime + GetTime().Delta() * speed, length);
  const auto time = static_cast<float>(clipTime);
  GetRectTransform().SetAnchoredPosition({playing->x.Evaluate(time), playing->y.Evaluate(time)});
}

}  // namespace Korvalo::Engine
