/*
 * Reads the data files, pictures and sounds into one GameAssets, from which the scenes are then
 * built. Load fills the fields one after another, and completes the currency last because
 * CompleteGold takes parts of it from the kit and the factory assets loaded before.
 */
#include "content/scenes/game_assets.h"

#include "framework/core/constants/korva_constants.h"

namespace Korvalo::Content {
namespace {

using namespace Systems::GameStates;

// Makes a default State, lets it read its own section and hands it on as the base type.
template <class State>
Engine::AssetRef<BaseGameState> ReadState(const Engine::DataReader& reader) {
  auto state = std::make_shared<State>();
  state->Read(reader);
  return state;
}

std::vector<Engine::AssetRef<BaseGameState>> ReadStates(const Engine::DataReader& states) {
  return {
      ReadState<GameInitialState>(states["initial"]), ReadState<GameReadyState>(states["ready"]),
      ReadState<GamePlayingState>(states["playing"]), ReadState<GamePausedState>(states["paused"]),
      ReadState<GameWonState>(states["won"]),         ReadState<GameFailedState>(states["failed"])};
}

// Reports a key other than CURRENCY_KEY against the "key" field. The picture, the sound and the
// common data are set here whatever the file holds, so that the currency agrees with the kit and
// the factory.
void CompleteGold(CurrencyData& gold, const GameAssets& loaded) {
  constexpr auto key = Constants::KorvaConstants::CURRENCY_KEY;
  if (gold.key != key) gold.Fail("key", fmt::format("must be \"{}\"", key));
  gold.icon = loaded.kit.art.coin;
  gold.sound = loaded.kit.sounds.cash;
  gold.commonData = loaded.factory.commonData;
}

}  // namespace

GameAssets GameAssets::Load(Engine::AssetLibrary& assets) {
  GameAssets loaded;
  loaded.appSettings = assets.Load<Systems::App::AppSettings>("app_settings.json");
  loaded.publishingSettings =
      assets.Load<Systems::Publishing::PublishingSettings>("publishing.json");
  loaded.levelList = assets.Load<LevelList>("levels.json");
  loaded.gameStates = ReadStates(assets.Open("game_states.json"));
  loaded.factory = FactoryAssets::Load();
  loaded.kit = {Screens::Art::Load(assets), Sounds::Load(assets)};
  loaded.gold = assets.Load<CurrencyData>("currency.json");
  CompleteGold(*loaded.gold, loaded);
  assets.ReadFile("privacy.html");  // Only a browser opens it, and could not tell us it is missing.
  return loaded;
}

}  // namespace Korvalo::Content
