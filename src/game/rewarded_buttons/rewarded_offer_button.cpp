/*
 * Takes the button from locked to usable to running an offer and back to usable.
 * _EnableOfferButton polls the rule and unlocks; a click asks for a video, whose completion starts
 * OfferRoutine. That routine disables the button, sends the enable event, waits, then sends the
 * disable event and saves a longer duration. isOfferRunning keeps the button from being unlocked
 * in mid-offer and tells OnDisable whether a boost must be ended. The subclasses supply the events
 * and, for the income offer, its own rule.
 */
#include "game/rewarded_buttons/rewarded_offer_button.h"

#include <algorithm>

#include "engine/application/application.h"
#include "engine/tweens/tweener.h"
#include "framework/core/save/saver.h"
#include "framework/publishing/events/advert_events.h"
#include "game/machines/machine_system.h"
#include "game/rewarded_buttons/offer_events.h"

namespace Korvalo::Papermint::RewardedButtons {
namespace {

// In seconds of game time.
constexpr float shortestOffer = 60;
constexpr float longestOffer = 120;
// Successive completed offers last 60, 75, 90, 105 and 120 seconds, then stay at 120.
constexpr float offerGrowth = 15;

/// Only the presses can be named: a play time would read as a countdown.
std::string LockedInfo(int pressCount) {
  // Without a press condition there is no number to name.
  if (pressCount <= 0) return "Locked";
  return fmt::format("{} {}", pressCount, pressCount == 1 ? "press" : "presses");
}

}  // namespace

void RewardedOfferButton::OnEnable() {
  DisableButton();
  SetSecondInfoText();
  const bool isLocked = !HasFirstEnabled();
  ShowLockedText(isLocked);
  // An offer that opened in an earlier run waits for play and a video with its padlock alone,
  // since its duration beside the padlock would read as a countdown. It shows when it opens.
  if (!isLocked) secondText->Owner().SetActive(false);
}

void RewardedOfferButton::OnDisable() {
  // The offer's routine stops here, and nothing else would take the boost away.
  if (isOfferRunning) EndOffer();
}

void RewardedOfferButton::EnableButton() {
  // Also brings back the duration text, which OnEnable may have hidden.
  ShowLockedText(false);
  enableButton = true;
  disableImage->SetActive(false);
  doubleText->SetActive(true);
}

void RewardedOfferButton::DisableButton() {
  enableButton = false;
  fillDisableImage->fillAmount = 1;
  disableImage->SetActive(true);
  doubleText->SetActive(false);
}

Engine::Routine RewardedOfferButton::_EnableOfferButton() {
  // Tested again after each wait, before a member is touched, because the button may be gone by
  // then.
  const Engine::Handle<RewardedOfferButton> self = this;
  while (self && !GetFirstEnable()) co_await Engine::EndOfFrame();
  // The rule stays met during an offer, so without the second test a rerun of this routine would
  // make the button clickable while the boost is on.
  if (self && !isOfferRunning) EnableButton();
}

bool RewardedOfferButton::HasFirstEnabled() {
  if (!firstEnable) firstEnable = GetSaver().GetValue(offerFirstEnableValueKey, false);
  return *firstEnable;
}

// Unlike HasFirstEnabled, this also tests the rule. Once met, the result is cached and saved, so
// later runs skip the test.
bool RewardedOfferButton::GetFirstEnable() {
  if (HasFirstEnabled()) return true;
  if (!IsEnableRuleMet()) return false;
  firstEnable = true;
  GetSaver().SetValue(offerFirstEnableValueKey, true);
  return true;
}

RewardedOfferButton::EnableRule RewardedOfferButton::GetEnableRule(
    const RemoteConfigurationSystem& remote) const {
  return {remote.speedOfferButtonEnableDuration, remote.speedOfferButtonEnableMachineCount};
}

bool RewardedOfferButton::IsEnableRuleMet() const {
  const EnableRule rule = GetEnableRule(*remoteConfigurationSystem);
  // With 300 seconds and 4 presses, whichever comes first opens the offer; with 0 and 4, the
  // presses alone do; with 0 and 0 it is open from the start.
  if (rule.seconds == 0 && rule.pressCount == 0) return true;
  return (rule.seconds != 0 && timer >= rule.seconds) ||
         (rule.pressCount != 0 &&
          machineSystem->OpenedPressMachineCount() >= static_cast<float>(rule.pressCount));
}

void RewardedOfferButton::_ClickOfferButton() {
  if (!enableButton) return;
  if (App().Options().isEditor) {
    OnCompletedCallback();
  } else {
    EventManager::Send(ShowRewardedVideoEvent::Create(
        Engine::WhileAlive(*this, [this] { OnCompletedCallback(); })));
  }
}

void RewardedOfferButton::OnCompletedCallback() { StartRoutine(OfferRoutine()); }

Engine::Routine RewardedOfferButton::OfferRoutine() {
  // Read once, so the boost, the shrinking fill and the next duration all rest on the same number.
  const float duration = OfferDuration();
  BeginOffer(duration);
  co_await Engine::WaitForSeconds(duration);
  EndOffer();
  EnableButton();
  // Reached when the offer has run its full time; one cut short by OnDisable leaves the saved
  // duration as it was.
  GetSaver().SetValue(offerDurationValueKey,
                      std::clamp(duration + offerGrowth, shortestOffer, longestOffer));
  SetSecondInfoText();
}

void RewardedOfferButton::BeginOffer(float duration) {
  // Comes before the tween because it sets the fill to 1, from where the tween runs down to 0.
  DisableButton();
  isOfferRunning = true;
  EnableOfferEvent();
  Tweens().Kill(GetTransform());
  Tweens()
      .To<&Engine::Image::FillAmount, &Engine::Image::SetFillAmount>(*fillDisableImage, 0, duration)
      .SetEase(Engine::Ease::Linear)
      .SetId(GetTransform());
}

// Shared by the routine's normal end and by OnDisable. Clearing the flag keeps a later OnDisable
// from sending the disable event a second time.
void RewardedOfferButton::EndOffer() {
  isOfferRunning = false;
  Tweens().Kill(GetTransform());
  DisableOfferEvent();
}

void RewardedOfferButton::ShowLockedText(bool isLocked) {
  secondText->Owner().SetActive(!isLocked);
  if (!lockedText) return;
  lockedText->Owner().SetActive(isLocked);
  if (isLocked) lockedText->text = LockedInfo(GetEnableRule(*remoteConfigurationSystem).pressCount);
}

Korvalo::Systems::Save::Saver& RewardedOfferButton::GetSaver() const {
  return Owner().Require<Korvalo::Systems::Save::Saver>();
}

float RewardedOfferButton::OfferDuration() const {
  // Before any offer has been completed nothing is stored under the key, and the shortest duration
  // applies.
  return GetSaver().GetValue(offerDurationValueKey, shortestOffer);
}

void RewardedOfferButton::SetSecondInfoText() {
  secondText->text = fmt::format("{} 秒", OfferDuration());
}

void RewardedSpeedOfferButton::EnableOfferEvent() {
  EventManager::Send(RewardedSpeedOfferEnableEvent::Create());
}

void RewardedSpeedOfferButton::DisableOfferEvent() {
  EventManager::Send(RewardedSpeedOfferDisableEvent::Create());
}

void RewardedIncomeOfferButton::EnableOfferEvent() {
  EventManager::Send(RewardedIncomeOfferEnableEvent::Create());
}

void RewardedIncomeOfferButton::DisableOfferEvent() {
  EventManager::Send(RewardedIncomeOfferDisableEvent::Create());
}

// The base class returns the speed offer's values, which is why this button overrides the rule and
// the speed button does not.
RewardedOfferButton::EnableRule RewardedIncomeOfferButton::GetEnableRule(
    const RemoteConfigurationSystem& remote) const {
  return {remote.incomeOfferButtonEnableDuration, remote.incomeOfferButtonEnableMachineCount};
}

}  // namespace Korvalo::Papermint::RewardedButtons
