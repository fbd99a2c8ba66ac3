/*
 * Answers an unlocked machine with a sound and a burst of confetti at the button that was tapped
 * last. AddUnlockFanfare makes the component and one effect for each confetti material, then
 * listens to the clicks of the buttons under the root. A click only stores the button; the unlock
 * event sets off the show, so the click has to arrive first for the burst to appear at the right
 * price.
 */
#include "content/factory/fanfare.h"

#include "engine/stage/particle_effect.h"
#include "framework/publishing/events/machine_events.h"
#include "framework/ui/sound/sound_system.h"
#include "game/upgradables/world_ui_buttons.h"

namespace Korvalo::Content {
namespace {

using Engine::ParticleEffect;
using Papermint::Upgradables::UpgradeWorldUIButton;

/// Follows the purchases rather than the taps, so that an unaffordable tap stays a mere click.
class UnlockFanfare final : public Engine::Component {
 public:
  std::vector<Engine::Handle<ParticleEffect>> confetti;  // One colour each.
  Engine::AssetRef<const Systems::Audio::Sound> sound;

  /// The price that was tapped last, where the confetti bursts.
  void Tapped(const UpgradeWorldUIButton& button) { tapped = &button; }

 private:
  void OnEnable() override {
    EventManager::RegisterWhileEnabled<&UnlockFanfare::OnUnlockMachineEvent>(*this);
  }

  void OnUnlockMachineEvent(const UnlockMachineEvent& /*event*/) {
    SystemRef<Systems::Audio::SoundSystem>()->PlayUI(sound.get());
    // Before the first tap there is no place for the confetti, so only the sound plays.
    if (!tapped) return;
    for (const auto& effect : confetti) {
      // Moved before Emit, which takes no position of its own.
      effect->GetTransform().SetPosition(tapped->GetTransform().Position());
      effect->Emit();
    }
  }

  // Not cleared after a burst, so an unlock without a new tap bursts at the same place again.
  Engine::Handle<const UpgradeWorldUIButton> tapped;
};

ParticleEffect& AddConfetti(Engine::SceneObject& parent, const FactoryParts& parts,
                            const Engine::MaterialRef& material) {
  auto& confetti = parent.AddChild("Confetti").Add<ParticleEffect>();
  confetti.mesh = parts.meshes.mote;
  confetti.material = material;
  confetti.motesPerParticle = 20;
  confetti.lifetime = 1.1F;
  confetti.moteSize = 0.36F;
  confetti.startRadius = {0.6F, 1.2F};
  confetti.spread = 1.7F;
  confetti.rise = 1.9F;
  confetti.fall = 2.2F;
  return confetti;
}

}  // namespace

void AddUnlockFanfare(Engine::SceneObject& root, const FactoryParts& parts,
                      Engine::AssetRef<const Systems::Audio::Sound> sound) {
  Engine::SceneObject& object = root.AddChild("UnlockFanfare");
  auto& fanfare = object.Add<UnlockFanfare>();
  fanfare.sound = std::move(sound);
  for (const Engine::MaterialRef& material : parts.materials.confetti) {
    fanfare.confetti.emplace_back(AddConfetti(object, parts, material));
  }
  // The search runs once and includes inactive buttons, because a price that is hidden now may be
  // shown and tapped later.
  for (UpgradeWorldUIButton* button :
       root.GetAllInChildren<UpgradeWorldUIButton>(Engine::Search::IncludeInactive)) {
    // The handle is tested on each click, as the button may outlive the fanfare. The plain
    // `button` pointer is used only while that button reports its own click.
    button->clicked.Add(*button, [self = Engine::Handle<UnlockFanfare>(&fanfare), button] {
      if (self) self->Tapped(*button);
    });
  }
}

}  // namespace Korvalo::Content
