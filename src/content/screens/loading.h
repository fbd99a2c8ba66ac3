#pragma once

#include "content/screens/widget_kit.h"

namespace Korvalo::Content::Screens {

/// Covers the start-up, and removes itself.
void AddLoadingScreen(Engine::SceneObject& parent, const WidgetKit& kit);
Engine::TemplateRef LoadingWindowTemplate(const WidgetKit& kit);

/// The game's logo and name on a backdrop that hides and blocks all behind it.
void AddTitle(Engine::SceneObject& canvas, const WidgetKit& kit);

}  // namespace Korvalo::Content::Screens
