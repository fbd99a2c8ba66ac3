#pragma once

#include "engine/ui/pointer_event.h"
#include "framework/ui/sound/sound_system.h"

namespace Korvalo::Systems::Audio {

/// Plays a sound when its element is clicked.
class UiSoundComponent final : public Engine::Component, public Engine::IPointerHandler {
 public:
  void OnPointerClick(const Engine::PointerEventData& eventData) override;

  Engine::AssetRef<const Sound> sound;

 private:
  SystemRef<SoundSystem> soundSystem;
};

/// A demonstration: a click plays the CurrencyUpdate sound of the SoundComponent beside it.
class SoundClickDeneme final : public Engine::Component, public Engine::IPointerHandler {
 public:
  void OnPointerClick(const Engine::PointerEventData& eventData) override;
};

}  // namespace Korvalo::Systems::Audio
