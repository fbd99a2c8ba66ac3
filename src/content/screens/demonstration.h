#pragma once

#include "content/screens/widget_kit.h"

namespace Korvalo::Content::Screens {

/// A window on which a developer can try the haptics, an object's own sound and the restart button.
/// A GetTestWindow in any scene opens it; no scene of the game has one.
Engine::TemplateRef DemonstrationWindowTemplate(const WidgetKit& kit);

}  // namespace Korvalo::Content::Screens
