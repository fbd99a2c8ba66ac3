#pragma once

#include "content/screens/widget_kit.h"

namespace Korvalo::Content::Screens {

/// The swipe, the tap and the figure of eight.
std::vector<Engine::TemplateRef> HandTemplates(const WidgetKit& kit);

/// A hand that follows the mouse, for screen recordings. No scene of the game carries it.
Engine::TemplateRef FingerCursorTemplate(const WidgetKit& kit);

}  // namespace Korvalo::Content::Screens
