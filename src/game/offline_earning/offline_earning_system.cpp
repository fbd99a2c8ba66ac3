/*
 * Keeps the saved time of last play and turns the gap since then into a payout. While openPanel is
 * false, dateTime stays put and the absence can still be measured; once it is true, each frame
 * overwrites it with the present. The first frame either sets the flag at once or leaves that to
 * _OpenPanel, which announces the absence first.
 */
#include "game/offline_earning/offline_earning_system.h"

#include <algorithm>
#include <limits>

#include "engine/application/application.h"
#include "game/offline_earning/offline_earning_events.h"
#include "game/rewarded_buttons/rewarded_wait.h"

namespace Korvalo::Papermint::OfflineEarning {

std::uint32_t OfflineEarningSystem::CurrentMinute() const {
  const Engine::DateTime now = App().GetServices().clock->UtcNow();
  const std::int64_t away = std::chrono::floor<std::chrono::minutes>(now - dateTime).count();
  // Clamped while still signed and 64 bits wide, as a negative count would wrap to a huge one.
  return static_cast<std::uint32_t>(
      std::clamp<std::int64_t>(away, 0, std::numeric_limits<std::uint32_t>::max()));
}

// With 600 seconds, an income of 2 and 120 minutes this gives 600 * 2 * 120 / 240 = 600. It is 0
// until _OpenPanel has set the minutes.
float OfflineEarningSystem::GetEarningValue() const {
  return earningValue * CurrecySecondValue * minutes / maximumMinutes;
}

void OfflineEarningSystem::DeclareSavedFields(SavedFields& fields) {
  fields.SavedAs("Korva.OfflineEarningSaverKey.DateTime", dateTime);
  fields.SavedAs("Korva.OfflineEarningSaverKey.EarningValue", earningValue);
}

void OfflineEarningSystem::OnEnable() {
  EventManager::RegisterWhileEnabled<&OfflineEarningSystem::OnUpgradeMaxOfflineEarning>(*this);
}

void OfflineEarningSystem::OnFirstFrame() {
  const bool wasSeenBefore = dateTime != Engine::minimumDateTime;
  if (wasSeenBefore && static_cast<float>(CurrentMinute()) >= minumumMinutes) {
    StartRoutine(_OpenPanel());
  } else {
    openPanel = true;
  }
}

void OfflineEarningSystem::OnFrame() {
  if (openPanel) dateTime = App().GetServices().clock->UtcNow();
}

void OfflineEarningSystem::OnUpgradeMaxOfflineEarning(
    const MenuUpgrades::UpgradeMaxOfflineEarningEvent& event) {
  earningValue = event.EarningValue;
}

Engine::Routine OfflineEarningSystem::_OpenPanel() {
  co_await RewardedButtons::WaitUntilVideosCanBeOffered();
  // Measured after the wait, so the time spent waiting counts as absence too.
  const auto away = static_cast<float>(CurrentMinute());
  EventManager::Send(ShowOfflineEarningPopUpEvent::Create(away));
  minutes = std::min(maximumMinutes, away);
  openPanel = true;
}

}  // namespace Korvalo::Papermint::OfflineEarning
