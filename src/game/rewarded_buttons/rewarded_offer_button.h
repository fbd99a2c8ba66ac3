#pragma once

#include <optional>
#include <string>

#include "engine/ui/graphic.h"
#include "framework/publishing/remote_configuration/remote_configuration_system.h"

namespace Korvalo::Systems::Save {
class Saver;
}
namespace Korvalo::Papermint::Systems {
class MachineSystem;
}

namespace Korvalo::Papermint::RewardedButtons {

/// Trades a rewarded video for a timed boost, which lasts longer every time. It is unusable until a
/// RewardedPanel opens it. Its object needs a Saver.
class RewardedOfferButton : public Engine::Component {
 public:
  Engine::Handle<Engine::Text> secondText;
  Engine::Handle<Engine::SceneObject> disableImage;  // Shown while the button is unusable.
  Engine::Handle<Engine::SceneObject> doubleText;    // Shown while it is usable.
  Engine::Handle<Engine::Image> fillDisableImage;    // What is left of a running offer.
  /// Stands in for the duration until the offer first opens, so that nothing on a locked button
  /// reads as a countdown. It tells what opens the offer where the rule allows. May be empty.
  Engine::Handle<Engine::Text> lockedText;
  std::string offerDurationValueKey = "OfferDuration";
  std::string offerFirstEnableValueKey = "OfferFirstEnable";

  void EnableButton();
  void DisableButton();
  void _ClickOfferButton();
  /// Makes the button usable as soon as its rule has been met, in this run or an earlier one. The
  /// routine may be run by another component and outlive the button.
  Engine::Routine _EnableOfferButton();

  virtual void EnableOfferEvent() {}
  virtual void DisableOfferEvent() {}

 protected:
  using RemoteConfigurationSystem = Korvalo::Systems::Publishing::RemoteConfigurationSystem;

  /// Either condition is enough, and 0 switches one off.
  struct EnableRule {
    int seconds = 0;
    int pressCount = 0;
  };

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override { timer += GetTime().Delta(); }

  bool GetFirstEnable();
  bool HasFirstEnabled();
  void ShowLockedText(bool isLocked);
  virtual EnableRule GetEnableRule(const RemoteConfigurationSystem& remote) const;
  bool IsEnableRuleMet() const;

  void OnCompletedCallback();
  Engine::Routine OfferRoutine();
  void BeginOffer(float duration);
  void EndOffer();

  Korvalo::Systems::Save::Saver& GetSaver() const;
  float OfferDuration() const;
  void SetSecondInfoText();

  SystemRef<RemoteConfigurationSystem> remoteConfigurationSystem;
  SystemRef<Systems::MachineSystem> machineSystem;
  /// The saved flag, once it has been read: it is asked for every frame, and a read allocates.
  std::optional<bool> firstEnable;
  bool enableButton = true;
  bool isOfferRunning = false;
  double timer = 0;  // Game time spent enabled in this run.
};

/// Halves the period of the factory's tick.
class RewardedSpeedOfferButton final : public RewardedOfferButton {
 public:
  void EnableOfferEvent() override;
  void DisableOfferEvent() override;
};

/// Doubles every credit.
class RewardedIncomeOfferButton final : public RewardedOfferButton {
 public:
  void EnableOfferEvent() override;
  void DisableOfferEvent() override;

 private:
  EnableRule GetEnableRule(const RemoteConfigurationSystem& remote) const override;
};

}  // namespace Korvalo::Papermint::RewardedButtons
