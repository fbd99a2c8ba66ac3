/*
 * Builds two canvases that share the same title art: the start-up screen, added straight to a
 * scene, and the loading window, made from a template. The start-up screen hands a slider and a
 * footnote to its GameOpenLoading component, while LoadingScreenFade waits on the same object for
 * the event that the game scene has loaded. The window has no bar, and its footnote goes to a
 * LevelPanel.
 */
#include "content/screens/loading.h"

#include "engine/tweens/tweener.h"
#include "framework/flow/scenes/scene_events.h"
#include "framework/ui/widgets/game_open_loading.h"
#include "framework/ui/widgets/level_widgets.h"
#include "framework/ui/windows/loading_window.h"

namespace Korvalo::Content::Screens {
namespace {

using Systems::Windows::LoadingWindow;

/// Fades the loading screen in the 0.4 seconds for which its full bar stays.
class LoadingScreenFade final : public Engine::Component {
 private:
  void OnEnable() override {
    EventManager::RegisterWhileEnabled<&LoadingScreenFade::OnGameSceneLoaded>(*this);
  }

  void OnGameSceneLoaded(const Systems::Scenes::Events::GameSceneLoadedEvent& /*event*/) {
    using Engine::CanvasGroup;
    auto& group = Owner().Require<CanvasGroup>();
    // The fade starts 0.28 seconds after the event and takes 0.12, so it ends at 0.28 + 0.12 =
    // 0.4.
    Tweens().To<&CanvasGroup::Alpha, &CanvasGroup::SetAlpha>(group, 0.0F, 0.12F).SetDelay(0.28F);
  }
};

Engine::Slider& AddBar(Engine::SceneObject& canvas, const WidgetKit& kit) {
  auto& trough = kit.AddPill(canvas, "Bar", Layout::Centered({360, 36}, {0, -230}), Colors::ink);
  // The fill reaches out past its anchors by its round ends, so it is a dot while empty.
  auto& run = AddGroup(trough, "Run", Layout::Stretched({18, 5, 18, 5}));
  // The run is 36 - 2 * 5 = 26 high, so an empty fill, reaching 13 out on either side, is 26 by
  // 26, which corners of 13 make round. When full, it stays 18 - 13 = 5 inside the trough's ends,
  // the same gap as above and below.
  auto& fill = kit.AddPanel(run, "Fill", Layout::Stretched({-13, 0, -13, 0}), Colors::gold, 13);
  auto& slider = trough.Add<Engine::Slider>();
  // The bar only shows progress; a touch must not move it.
  slider.interactable = false;
  slider.fill = fill.Require<Engine::RectTransform>();
  return slider;
}

Engine::Text& AddFootnote(Engine::SceneObject& canvas) {
  return Engine::AddLabel(canvas, "Footnote", Layout::Centered({300, 36}, {0, -278}), "",
                          LightText(24));
}

void BuildLoadingWindow(LoadingWindow& window, const WidgetKit& kit) {
  Engine::SceneObject& root = window.Owner();
  MakeCanvas(root, Depth::LoadingWindow);
  AddTitle(root, kit);
  root.Add<UI::LevelPanel>().levelText = AddFootnote(root);
}

}  // namespace

void AddLoadingScreen(Engine::SceneObject& parent, const WidgetKit& kit) {
  Engine::SceneObject& screen = parent.AddChild("LoadingScreen");
  MakeCanvas(screen, Depth::LoadingScreen);
  AddTitle(screen, kit);
  // LoadingScreenFade requires this group when its event comes.
  screen.Add<Engine::CanvasGroup>();
  screen.Add<LoadingScreenFade>();

  auto& loading = screen.Add<UI::GameOpenLoading>();
  loading.slider = AddBar(screen, kit);
  loading.percentageText = AddFootnote(screen);
}

Engine::TemplateRef LoadingWindowTemplate(const WidgetKit& kit) {
  return kit.TemplateOf<LoadingWindow>("LoadingWindow", BuildLoadingWindow);
}

void AddTitle(Engine::SceneObject& canvas, const WidgetKit& kit) {
  Engine::AddImage(canvas, "Backdrop", Layout::Stretched(), nullptr, Colors::deepMint);
  AddPicture(canvas, "Rays", Layout::Centered({760, 760}, {0, 150}), kit.art.rays,
             {Engine::Vec3(Colors::mint), 0.4F});
  AddIcon(canvas, kit.art.logo, 320, Anchor::center, {0, 160});
  Engine::AddLabel(canvas, "Name", Layout::Centered({500, 110}, {0, -22}), "Papermint",
                   OutlinedText(80));
  Engine::AddLabel(canvas, "Motto", Layout::Centered({460, 36}, {0, -96}),
                   "Print money. Then print more.", LightText(24));
}

}  // namespace Korvalo::Content::Screens
