#pragma once

#include "content/screens/widget_kit.h"

namespace Korvalo::Content::Screens {

/// A canvas of its own over the buttons, with the notice that saves are failing.
void AddSaveNotice(Engine::SceneObject& parent, const WidgetKit& kit);

}  // namespace Korvalo::Content::Screens
