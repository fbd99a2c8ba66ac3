/*
 * Offers the templates of the main menu, play, won and failed windows, each built from the given
 * kit.
 */
#pragma once

#include "content/screens/widget_kit.h"

namespace Korvalo::Content::Screens {

Engine::TemplateRef MainMenuWindowTemplate(const WidgetKit& kit);
Engine::TemplateRef PlayWindowTemplate(const WidgetKit& kit);
Engine::TemplateRef WonWindowTemplate(const WidgetKit& kit);
Engine::TemplateRef FailedWindowTemplate(const WidgetKit& kit);

}  // namespace Korvalo::Content::Screens
