/*
 * Shows or hides the failure panel from the save system's current state when enabled, then from
 * each save outcome event.
 */
#include "framework/ui/save_notice/save_failure_notice.h"

#include <fmt/core.h>

namespace Korvalo::UI {

void SaveFailureNotice::OnEnable() {
  EventManager::RegisterWhileEnabled<&SaveFailureNotice::OnSaveOutcome>(*this);
  // What happened while it was not listening.
  Show(saveSystem->Unsaved());
}

void SaveFailureNotice::OnSaveOutcome(const Systems::Save::SaveOutcomeEvent& event) {
  Show(event.Unsaved);
}

void SaveFailureNotice::Show(const std::optional<std::string>& unsaved) {
  if (unsaved && text) text->text = fmt::format("{}:\n{}.", heading, *unsaved);
  // An empty `unsaved` hides the panel and leaves the old text in it.
  if (panel) panel->SetActive(unsaved.has_value());
}

}  // namespace Korvalo::UI
