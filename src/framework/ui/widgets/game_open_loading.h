#pragma once

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "framework/flow/scenes/scene_events.h"
#include "framework/ui/widgets/game_open_loading_events.h"

namespace Korvalo::UI {

/// The bar shown at start-up. It creeps towards a cap that the start-up stages raise, fills when
/// the game scene has loaded, and then destroys its object.
class GameOpenLoading final : public Engine::Component {
 public:
  Engine::Handle<Engine::Slider> slider;
  Engine::Handle<Engine::Text> percentageText;

 private:
  void OnEnable() override;

  void OnPercentageSet(const SetGameOpenLoadingPercentageEvent& event);
  void OnGameSceneLoadedEvent(const Systems::Scenes::Events::GameSceneLoadedEvent& event);

  Engine::Routine Creep();
  Engine::Routine RemoveSoon();
  void ChangeValue(float value);

  int currentPercentageLimit = 20;
  int currentPercentage = 0;
};

}  // namespace Korvalo::UI
