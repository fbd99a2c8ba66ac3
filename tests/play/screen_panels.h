#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/application/application.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "framework/flow/currency_panel/currency_panel_handler.h"
#include "framework/ui/save_notice/save_failure_notice.h"
#include "framework/ui/windows/state_windows.h"
#include "game/ui_panels/currency_per_second_panel.h"

namespace Korvalo::Testing {

/// A panel of the screen, as a touch meets it.
struct ScreenPanel {
  /// The point at that share of its rectangle, which may be tilted.
  Engine::Vec2 At(Engine::Vec2 share) const {
    return Engine::Vec2(Engine::TransformPoint(toScreen, {rect.Min() + rect.Size() * share, 0}));
  }
  bool Covers(Engine::Vec2 point) const {
    return rect.Contains(glm::inverse(glm::mat2(toScreen)) * (point - Engine::Vec2(toScreen[3])));
  }

  std::string name;
  /// Of its rectangle, in the engine's screen points; a tilted panel leaves its corners uncovered.
  Engine::Rect bounds;
  Engine::Rect rect;
  Engine::Mat4 toScreen;  // From the space of its rectangle to screen points.
};

/// The panels that show something on the screen and are no buttons: the money, the income and the
/// badge that stands on it during a boost, the game's badge with its name, and the notice of
/// failing saves. Those shown.
inline std::vector<ScreenPanel> ScreenPanels(Engine::Application& app) {
  std::vector<ScreenPanel> panels;
  const auto add = [&](const char* name, const Engine::SceneObject* object) {
    if (!object || !object->IsActiveInHierarchy()) return;
    const auto& rect = object->Require<Engine::RectTransform>();
    panels.push_back({name, rect.ScreenRect(), rect.GetRect(),
                      Engine::Canvas::RootOf(*object)->ToScreen(*object)});
  };
  Engine::SceneManager& scenes = app.Scenes();
  if (auto* money = scenes.Find<Systems::Currency::CurrencyPanelHandler>()) {
    add("money", &money->Owner());
  }
  if (auto* income = scenes.Find<Papermint::UIPanels::CurrencyPerSecondPanel>()) {
    add("income", &income->Owner());
    add("boost", income->multiplierImage.Get());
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
