/*
 * Answers clicks with sounds: one component plays its assigned sound on the shared UI source, the
 * other asks the SoundComponent on its own object.
 */
#include "framework/ui/sound/ui_sound_component.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "framework/ui/sound/sound_component.h"

namespace Korvalo::Systems::Audio {

void UiSoundComponent::OnPointerClick(const Engine::PointerEventData& /*eventData*/) {
  if (sound) {
    soundSystem->PlayUI(sound.get());
  } else {
    Engine::Log::Warning("Sound has not been assigned to the {}", Owner().Name());
  }
}

void SoundClickDeneme::OnPointerClick(const Engine::PointerEventData& /*eventData*/) {
  // Without a SoundComponent, which removes itself when it has no sounds, the click is silent.
  if (auto* sounds = Owner().Get<SoundComponent>()) sounds->Play(SoundType::CurrencyUpdate);
}

}  // namespace Korvalo::Systems::Audio
