#pragma once

#include "content/factory/factory.h"
#include "content/scenes/level_list.h"
#include "content/screens/widget_kit.h"
#include "framework/core/app/app_settings.h"
#include "framework/flow/currency/currency_data.h"
#include "framework/flow/game_states/game_states.h"
#include "framework/publishing/bridge/publishing_settings.h"

namespace Korvalo::Content {

/// All that the scenes are built from. Once it is loaded, building them reads no file.
struct GameAssets {
  /// Throws DataError for a file that is missing or wrong.
  static GameAssets Load(Engine::AssetLibrary& assets);

  Engine::AssetRef<const Systems::App::AppSettings> appSettings;
  Engine::AssetRef<const Systems::Publishing::PublishingSettings> publishingSettings;
  Engine::AssetRef<const LevelList> levelList;
  std::vector<Engine::AssetRef<Systems::GameStates::BaseGameState>> gameStates;
  Engine::AssetRef<CurrencyData> gold;
  FactoryAssets factory;
  Screens::WidgetKit kit;
};

}  // namespace Korvalo::Content
