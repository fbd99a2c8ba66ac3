#pragma once

#include "content/screens/widget_kit.h"
#include "framework/flow/currency/currency_data.h"

namespace Korvalo::Content::Screens {

/// The money, the income, the menu, the settings and the offers. It belongs after the factory in
/// the game scene, because the income display looks for the working arms at its first frame.
void AddHud(Engine::SceneObject& parent, const WidgetKit& kit, Engine::AssetRef<CurrencyData> gold);

}  // namespace Korvalo::Content::Screens
