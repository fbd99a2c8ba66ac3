#pragma once

#include "content/screens/widget_kit.h"

namespace Korvalo::Content::Screens {

/// The text and the emoji.
std::vector<Engine::TemplateRef> FeedbackTemplates(const WidgetKit& kit);

}  // namespace Korvalo::Content::Screens
