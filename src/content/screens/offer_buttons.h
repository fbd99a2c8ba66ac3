#pragma once

#include "content/screens/widget_kit.h"

namespace Korvalo::Content::Screens {

/// Puts the speed offer at the left end of `bar` and the income offer at the right.
void AddOfferButtons(Engine::SceneObject& bar, const WidgetKit& kit);

}  // namespace Korvalo::Content::Screens
