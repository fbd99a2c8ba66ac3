/*
 * Eases the button to a scale, first ending any tween on its transform that would compete.
 */
#include "game/inputs/animated_button.h"

#include "engine/tweens/tweener.h"

namespace Korvalo::Papermint::Inputs {

void AnimatedButton::ScaleTo(Engine::Vec3 scale) {
  Tweens().Kill(GetTransform());
  Tweens().Scale(GetTransform(), scale, scaleAnimTime);
}

}  // namespace Korvalo::Papermint::Inputs
