#pragma once

#include <optional>
#include <string_view>

#include "engine/services/adverts.h"
#include "engine/ui/rect_tree.h"

namespace Korvalo::Local {

/// What tells one kind of full-screen advert from another.
struct AdvertScript {
  std::string_view title;
  std::string_view countdownLead;  // The seconds left follow it.
  std::string_view farewell;
  double seconds = 0;  // Real time.
  bool canBeSkipped = false;
};

/// A full-screen placeholder that counts down and then lets the player close it. While it is
/// active it takes all touches and game time stands still.
class AdvertCard final : public Engine::Component {
 public:
  /// Inactive, as a child of `parent`.
  static AdvertCard& Build(Engine::SceneObject& parent);

  void Show(const AdvertScript& newScript);
  /// How the player ended the last showing; none while it lasts.
  std::optional<Engine::RewardedResult> Outcome() const { return outcome; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void BuildHeader(Engine::SceneObject& panel);
  void BuildBody(Engine::SceneObject& panel);
  void ShowProgress();
  void Skip() { End(Engine::RewardedResult::Skipped); }
  void Close() { End(Engine::RewardedResult::Finished); }
  void End(Engine::RewardedResult result);

  Engine::Handle<Engine::Button> skipButton;
  Engine::Handle<Engine::Button> closeButton;
  Engine::Handle<Engine::Text> title;
  Engine::Handle<Engine::Text> countdown;
  Engine::Handle<Engine::Image> progress;

  AdvertScript script;
  double shownAt = 0;  // Real time.
  std::optional<int> secondsOnDisplay;
  std::optional<Engine::RewardedResult> outcome;
};

}  // namespace Korvalo::Local
