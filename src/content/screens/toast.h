/*
 * Offers the template of the window for short messages.
 */
#pragma once

#include "content/screens/widget_kit.h"

namespace Korvalo::Content::Screens {

Engine::TemplateRef ToastWindowTemplate(const WidgetKit& kit);

}  // namespace Korvalo::Content::Screens
