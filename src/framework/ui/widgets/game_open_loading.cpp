#include "framework/ui/widgets/game_open_loading.h"

#include <cmath>

#include <fmt/core.h>

namespace Korvalo::UI {
namespace {

constexpr float stepSeconds = 0.2F;  // Real time.
constexpr float fullBarSeconds = 4;
constexpr float lingerSeconds = 0.4F;

}  // namespace

void GameOpenLoading::OnEnable() {
  ChangeValue(0);
  StartRoutine(Creep());
  EventManager::RegisterWhileEnabled<&GameOpenLoading::OnGameSceneLoadedEvent,
                                     &GameOpenLoading::OnPercentageSet>(*this);
}

void GameOpenLoading::OnPercentageSet(const SetGameOpenLoadingPercentageEvent& event) {
  currentPercentageLimit = event.Percentage;
}

void GameOpenLoading::OnGameSceneLoadedEvent(
    const Systems::Scenes::Events::GameSceneLoadedEvent& /*event*/) {
  StopAllRoutines();
  ChangeValue(1);
  StartRoutine(RemoveSoon());
}

Engine::Routine GameOpenLoading::Creep() {
  float time = 0;  // Stands still while the bar waits at its cap.
  while (true) {
    if (currentPercentage < currentPercentageLimit) {
      ChangeValue(time / fullBarSeconds);
      time += stepSeconds;
    }
    co_await Engine::WaitForRealSeconds(stepSeconds);
  }
}

Engine::Routine GameOpenLoading::RemoveSoon() {
  co_await Engine::WaitForSeconds(lingerSeconds);
  Owner().Destroy();
}

void GameOpenLoading::ChangeValue(float value) {
  slider->SetValue(value);
  currentPercentage = static_cast<int>(std::lrint(value * 100));
  percentageText->text = fmt::format("{}%", currentPercentage);
}

}  // namespace Korvalo::UI
