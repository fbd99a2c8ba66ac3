/*
 * Records the haptic presets that reach the device and compares them with what purchase events,
 * the vibration switch and direct triggers should cause. A recording device replaces the real one
 * before the engine restarts, and each Take empties the record for the next step.
 */
#include "framework/publishing/events/machine_events.h"
#include "framework/ui/haptics/haptic_manager.h"
#include "framework/ui/haptics/vibration_deneme.h"
#include "game/common/unlock_events.h"
#include "support/engine_test.h"
#include "support/recording_devices.h"

namespace Korvalo::Systems::Vibration {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum Engine::HapticPreset;

class VibrationTest : public Testing::EngineTest {
 protected:
  VibrationTest() {
    services.haptics = haptics;
    Restart();
  }

  static void SendPurchases() {
    EventManager::Send(Papermint::PrintMachineUnlockedEvent::Create());
    EventManager::Send(Papermint::BandUnlockEvent::Create());
    EventManager::Send(UnlockMachineEvent{});
    EventManager::Send(UpgradeMachineEvent{});
  }

  const std::shared_ptr<Testing::RecordingHaptics> haptics =
      std::make_shared<Testing::RecordingHaptics>();
  SystemRef<VibrationSystem> vibration;
};

TEST_F(VibrationTest, PurchasesPulseOnlyOnceTheSwitchIsOnAndWhileTheManagerIsEnabled) {
  auto& manager = New<HapticManager>();
  SendPurchases();
  // Vibration starts switched off, so the first purchases leave no pulse.
  EXPECT_THAT(haptics->Take(), IsEmpty());

  EXPECT_TRUE(vibration->ChangeVibrationStatus());
  // Switching on gives a pulse of its own, which is taken here so that it does not mix with those
  // of the purchases.
  EXPECT_THAT(haptics->Take(), ElementsAre(MediumImpact));
  SendPurchases();
  // The order follows SendPurchases; only the band unlock is heavy.
  EXPECT_THAT(haptics->Take(), ElementsAre(MediumImpact, HeavyImpact, MediumImpact, MediumImpact));

  manager.SetEnabled(false);
  SendPurchases();
  EXPECT_FALSE(vibration->ChangeVibrationStatus());
  EXPECT_THAT(haptics->Take(), IsEmpty());
}

TEST_F(VibrationTest, ADeviceWithoutHapticsIsNeverAskedForAny) {
  haptics->isSupported = false;
  EXPECT_TRUE(vibration->ChangeVibrationStatus());
  New<VibrationDeneme>()._Heavy();
  EXPECT_THAT(haptics->Take(), IsEmpty());
}

TEST_F(VibrationTest, TheLimitedTriggerCountsFromTheLastPulseThatItPlayed) {
  vibration->SetIsVibrationEnabled(true);
  RunSeconds(1);
  // The triggers come one frame apart. Success is refused as too soon after Selection, and
  // Warning, two frames after Selection, plays. If refused triggers restarted the wait, Warning
  // would be lost too.
  for (const Engine::HapticPreset preset : {Selection, Success, Warning, Failure}) {
    vibration->TriggerHaptic(preset);
    RunFrames(1, 30);
  }
  EXPECT_THAT(haptics->Take(), ElementsAre(Selection, Warning));
}

}  // namespace
}  // namespace Korvalo::Systems::Vibration
