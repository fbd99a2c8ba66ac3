#include "content/screens/save_notice.h"

#include "framework/ui/save_notice/save_failure_notice.h"
#include "framework/ui/widgets/level_widgets.h"

namespace Korvalo::Content::Screens {

void AddSaveNotice(Engine::SceneObject& parent, const WidgetKit& kit) {
  Engine::SceneObject& canvas = parent.AddChild("SaveNotice");
  // Under the pop-ups, which shade it as they shade the rest of the screen.
  MakeCanvas(canvas, Depth::StateWindow);
  canvas.Add<UI::NonMainSceneCanvas>();
  auto& notice = canvas.Add<UI::SaveFailureNotice>();

  // Under the money and the income, and clear of the settings button. A wide window has the money
  // in its top left corner and the settings at the bottom, which leaves the top right corner, above
  // the line's first tags.
  constexpr Engine::Vec2 size{470, 64};
  constexpr float margin = 20;
  const Layout portrait = Layout::At(Anchor::top, {0, -160}, size);
  const Layout landscape =
      Layout::At(Anchor::topRight, {-size.x / 2 - margin, -size.y / 2 - margin}, size);
  auto& panel = kit.AddPill(AddSafeArea(canvas), "Notice", portrait, Colors::ink);
  canvas.Add<LandscapeLayouts>().places.push_back(
      {panel.Require<Engine::RectTransform>(), portrait, landscape});
  kit.AddPanel(panel, "Face", Layout::Stretched(3), Colors::deepCoral, 29);
  Engine::TextStyle style = LightText(21);
  style.wrap = true;
  notice.text = Engine::AddLabel(panel, "Message", Layout::Stretched({26, 4, 26, 4}), "", style);
  StopTouches(panel);
  notice.panel = panel;
  panel.SetActive(false);
}

}  // namespace Korvalo::Content::Screens
