#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/application/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/graphic.h"
#include "framework/flow/currency_panel/currency_panel_handler.h"
#include "framework/ui/save_notice/save_failure_notice.h"
#include "framework/ui/windows/state_windows.h"
#include "game/ui_panels/currency_per_second_panel.h"

namespace Korvalo::Testing {

/// The panels that show something on the screen and are no buttons: the money, the income, the
/// game's badge with its name, and the notice of failing saves. Those shown, by their rectangles in
/// the engine's screen points.
inline std::vector<std::pair<std::string, Engine::Rect>> ScreenPanels(Engine::Application& app) {
  std::vector<std::pair<std::string, Engine::Rect>> panels;
  const auto add = [&](const char* name, const Engine::SceneObject* object) {
    if (!object || !object->IsActiveInHierarchy()) return;
    panels.emplace_back(name, object->Require<Engine::RectTransform>().ScreenRect());
  };
  Engine::SceneManager& scenes = app.Scenes();
  if (auto* money = scenes.Find<Systems::Currency::CurrencyPanelHandler>()) {
    add("money", &money->Owner());
  }
  if (auto* income = scenes.Find<Papermint::UIPanels::CurrencyPerSecondPanel>()) {
    add("income", &income->Owner());
  }
  if (auto* window = scenes.Find<Systems::Windows::GamePlayWindow>()) {
    for (const Engine::Graphic* each : window->Owner().GetAllInChildren<Engine::Graphic>()) {
      add("badge", &each->Owner());
    }
  }
  if (auto* notice = scenes.Find<UI::SaveFailureNotice>()) add("notice", notice->panel.Get());
  return panels;
}

}  // namespace Korvalo::Testing
