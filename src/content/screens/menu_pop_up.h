/*
 * Offers the template of the pop-up in which the player buys upgrades.
 */
#pragma once

#include "content/factory/factory.h"
#include "content/screens/widget_kit.h"

namespace Korvalo::Content::Screens {

Engine::TemplateRef MenuPopUpTemplate(const WidgetKit& kit, const FactoryAssets& factory);

}  // namespace Korvalo::Content::Screens
