#pragma once

#include <optional>
#include <string>

#include "engine/ui/graphic.h"
#include "framework/core/save/save_events.h"
#include "framework/core/save/save_system.h"

namespace Korvalo::UI {

/// Tells the player, for as long as it lasts, that saves reach the disk nowhere, so that they can
/// make room or give the folder back before anything is lost.
class SaveFailureNotice final : public Engine::Component {
 public:
  static constexpr std::string_view heading = "Your progress cannot be saved";

  /// Shown while saves fail; it holds the text.
  Engine::Handle<Engine::SceneObject> panel;
  Engine::Handle<Engine::Text> text;

 private:
  void OnEnable() override;
  void OnSaveOutcome(const Systems::Save::SaveOutcomeEvent& event);
  void Show(const std::optional<std::string>& unsaved);

  SystemRef<Systems::Save::SaveSystem> saveSystem;
};

}  // namespace Korvalo::UI
