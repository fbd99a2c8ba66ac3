/*
 * Builds a pill in the middle of the screen and hands its label, rectangle and canvas group to the
 * window.
 */
#include "content/screens/toast.h"

#include "framework/ui/windows/toast_message_window.h"

namespace Korvalo::Content::Screens {
namespace {

using Systems::Windows::ToastMessageWindow;

void BuildToast(ToastMessageWindow& window, const WidgetKit& kit) {
  MakeCanvas(window.Owner(), Depth::Toast);
  auto& panel = kit.AddPill(window.Owner(), "Panel", Layout::Centered({360, 68}), Colors::cream);
  // The inset of 3 leaves a cream rim, and 31 is half of 68 - 6.
  kit.AddPanel(panel, "Face", Layout::Stretched(3), Colors::ink, 31);
  window.toastText =
      Engine::AddLabel(panel, "Message", Layout::Stretched({28, 6, 28, 6}), "", LightText(27));
  window.textPanelRectTransform = panel.Require<Engine::RectTransform>();
  window.textCanvasGroup = panel.Add<Engine::CanvasGroup>();
  // Unseen until the alpha is raised.
  window.textCanvasGroup->alpha = 0;
}

}  // namespace

Engine::TemplateRef ToastWindowTemplate(const WidgetKit& kit) {
  return kit.TemplateOf<ToastMessageWindow>("ToastMessageWindow", BuildToast);
}

}  // namespace Korvalo::Content::Screens
