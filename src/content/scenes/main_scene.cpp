/*
 * Builds the scene that holds the cameras, the fixed canvases and the systems, and hands the
 * systems the assets they work with. BuildMainScene adds the canvases first and then the systems,
 * in groups under one "Systems" object. Each system goes through Host, which gives it an object of
 * its own and returns it, so that its fields can be set right after.
 */
#include "content/scenes/scenes.h"
#include "content/screens/demonstration.h"
#include "content/screens/feedbacks.h"
#include "content/screens/hands.h"
#include "content/screens/loading.h"
#include "content/screens/menu_pop_up.h"
#include "content/screens/offline_pop_up.h"
#include "content/screens/save_notice.h"
#include "content/screens/settings_pop_up.h"
#include "content/screens/state_windows.h"
#include "content/screens/toast.h"
#include "content/sound/background_music.h"
#include "engine/core/type_name.h"
#include "engine/stage/camera.h"
#include "framework/assets/streaming/asset_streaming_system.h"
#include "framework/core/app/app_system.h"
#include "framework/core/save/save_system.h"
#include "framework/flow/currency/currency_system.h"
#include "framework/flow/game_states/game_state_system.h"
#include "framework/flow/levels/level_controllers.h"
#include "framework/flow/levels/level_spawn_manager.h"
#include "framework/flow/levels/level_system.h"
#include "framework/flow/pools/game_play_pool_system.h"
#include "framework/flow/scenes/scene_system.h"
#include "framework/flow/scores/score_system.h"
#include "framework/flow/time_scale/time_scale_system.h"
#include "framework/publishing/bridge/framework_system.h"
#include "framework/publishing/remote_configuration/remote_configuration_system.h"
#include "framework/ui/cameras/camera_system.h"
#include "framework/ui/feedback/feedback_system.h"
#include "framework/ui/haptics/haptic_manager.h"
#include "framework/ui/haptics/vibration_system.h"
#include "framework/ui/input/input_canvas.h"
#include "framework/ui/input/input_system.h"
#include "framework/ui/pop_ups/pop_up_system.h"
#include "framework/ui/rate_us/rate_us_handler.h"
#include "framework/ui/sound/sound_system.h"
#include "framework/ui/tutorials/tutorial_system.h"
#include "framework/ui/widgets/level_widgets.h"
#include "framework/ui/windows/static_main_canvas.h"
#include "game/bands/band_system.h"
#include "game/machines/machine_system.h"
#include "game/menu_upgrades/menu_upgrade_system.h"
#include "game/offline_earning/offline_earning_system.h"
#include "game/play_time/time_system.h"

namespace Korvalo::Content {
namespace {

/// A T on an object of its own, which is named after it.
template <class T>
T& Host(Engine::SceneObject& parent) {
  // The name is what follows the last dot, so "A.B.C" gives "C". Without a dot rfind returns npos,
  // npos + 1 wraps to 0 and the whole name is kept.
  const std::string fullName = Engine::FullName<T>();
  // T is added before the caller can set any of its fields, so it cannot count on them while it is
  // being added.
  return parent.AddChild(fullName.substr(fullName.rfind('.') + 1)).Add<T>();
}

// The tag serves as the object's name too. It is set on the object, not on the camera, before the
// camera is added.
Engine::Camera& AddCamera(Engine::SceneObject& root, std::string_view tag) {
  Engine::SceneObject& object = root.AddChild(std::string(tag));
  object.tag = tag;
  return object.Add<Engine::Camera>();
}

void AddCameras(Engine::SceneObject& root) {
  ConfigureMainCamera(AddCamera(root, Systems::Cameras::mainCameraTag));
  // The UI camera leaves the world out, so that the main camera alone shows it.
  AddCamera(root, Systems::Cameras::uiCameraTag).showsWorld = false;
}

void AddCanvases(Engine::SceneObject& root, const Screens::WidgetKit& kit) {
  Engine::SceneObject& input = root.AddChild("InputCanvas");
  Screens::MakeCanvas(input, Screens::Depth::Input);
  input.Add<Engine::Graphic>();
  input.Add<Systems::Input::InputCanvas>();

  Engine::SceneObject& main = root.AddChild("MainCanvas");
  Screens::MakeCanvas(main, Screens::Depth::PopUps);
  // The area that AddSafeArea returns is not needed here, as this canvas gets no other child while
  // the scene is built.
  Screens::AddSafeArea(main);
  main.Add<UI::NonMainSceneCanvas>();
  main.Add<Systems::Windows::StaticMainCanvas>();

  Screens::AddSaveNotice(root, kit);
  Screens::AddLoadingScreen(root, kit);
}

void AddLevelSystems(Engine::SceneObject& systems, const LevelList& list) {
  using namespace Systems::Levels;
  // The controllers and the spawn manager hang under the level system's own object, not beside it.
  // The scene system below is its sibling and takes the scene paths from the same list.
  auto& levels = Host<LevelSystem>(systems);
  levels.allLeves = list.levels;
  // ReadLevel accepts the types of just these two controllers, so a further kind of level needs a
  // change both there and here.
  Host<LevelController::DefaultLevelController>(levels.Owner());
  Host<LevelController::BonusLevelController>(levels.Owner());
  Host<Managers::LevelSpawnManager>(levels.Owner());
  Host<Systems::Scenes::SceneSystem>(systems).gameScenes = list.gameScenes;
}

void AddFlowSystems(Engine::SceneObject& systems, const GameAssets& assets) {
  Host<Systems::App::AppSystem>(systems).appSettings = assets.appSettings;
  Host<Systems::Save::SaveSystem>(systems);
  // The states keep the order in which ReadStates lists them: initial, ready, playing, paused,
  // won, failed.
  Host<Systems::GameStates::GameStateSystem>(systems).gameStates = assets.gameStates;
  AddLevelSystems(systems, *assets.levelList);
  // The list holds one currency. It is the same object that BuildGameScene passes to the HUD, so
  // both refer to the same data.
  Host<CurrencySystem>(systems).currencyScriptables = {assets.gold};
  Host<GamePlayPoolSystem>(systems);
  Host<Systems::TimeScale::TimeScaleSystem>(systems);
  Host<Systems::Scores::ScoreSystem>(systems);
  Host<Systems::AssetStreaming::AssetStreamingSystem>(systems);
}

void AddScreenSystems(Engine::SceneObject& systems, const GameAssets& assets) {
  using namespace Screens;
  const WidgetKit& kit = assets.kit;
  Host<Systems::Cameras::CameraSystem>(systems);
  Host<Systems::Input::InputSystem>(systems);
  // A new window needs its template in this list, and a new pop-up in the one below, as these are
  // what the two systems are given to work from.
  Host<Systems::Windows::WindowSystem>(systems).windowTemplates = {
      LoadingWindowTemplate(kit),      MainMenuWindowTemplate(kit), PlayWindowTemplate(kit),
      WonWindowTemplate(kit),          FailedWindowTemplate(kit),   ToastWindowTemplate(kit),
      DemonstrationWindowTemplate(kit)};
  // The menu's template also takes the factory's assets; the other two get by with the kit.
  Host<Systems::PopUps::PopUpSystem>(systems).popupTemplates = {
      MenuPopUpTemplate(kit, assets.factory), SettingsPopUpTemplate(kit),
      OfflinePopUpTemplate(kit)};
  Host<Systems::Tutorials::TutorialSystem>(systems).handTutorialTemplates = HandTemplates(kit);
  Host<Systems::Feedbacks::FeedbackSystem>(systems).feedbackTemplates = FeedbackTemplates(kit);
}

// Sounds and music get a mixer group each, so that a change to one group leaves the other alone.
void AddSoundAndHaptics(Engine::SceneObject& systems, const Sounds& sounds) {
  auto& sound = Host<Systems::Audio::SoundSystem>(systems);
  sound.soundMixerGroup = std::make_shared<Engine::AudioMixerGroup>();
  sound.uiSounds = {sounds.click, sounds.switchOn, sounds.switchOff, sounds.cash, sounds.unlock};

  auto& music = Host<Systems::Audio::MusicSystem>(systems);
  music.musicMixerGroup = std::make_shared<Engine::AudioMixerGroup>();
  music.musicList = {sounds.music};
  // Shares the object of the MusicSystem, and is added once the list already holds the track.
  music.Owner().Add<BackgroundMusic>();

  // The vibration system has no field to set here; Host's result serves only to reach its object,
  // which HapticManager shares.
  Host<Systems::Vibration::VibrationSystem>(systems)
      .Owner()
      .Add<Systems::Vibration::HapticManager>();
}

/// The order matters. The time system checks the day as it is enabled; by then the remote values
/// must have been copied and the rate-us handler must be listening.
void AddPublishing(Engine::SceneObject& systems, const GameAssets& assets) {
  Host<Systems::Publishing::RemoteConfigurationSystem>(systems);
  // The settings are in place before the rate-us handler and the time system are added.
  Host<Systems::Publishing::FrameworkSystem>(systems).settings = assets.publishingSettings;
  Host<RateUs::RateUsHandler>(systems);
  Host<Papermint::Systems::TimeSystem>(systems);
}

// Copies the band and upgrade values out of the factory's assets field by field, so a new upgrade
// needs a line of its own here. The menu pop-up's template is made from the same FactoryAssets.
void AddFactorySystems(Engine::SceneObject& systems, const FactoryAssets& factory) {
  auto& bands = Host<Papermint::Systems::BandSystem>(systems);
  bands.commonData = factory.commonData;
  bands.moneyBandMaxCapacity = factory.bandCapacity;
  bands.MoneySpawnValue = factory.startingSheetValue;

  auto& upgrades = Host<Papermint::MenuUpgrades::MenuUpgradeSystem>(systems);
  upgrades.offlineEarning_UpgradeData = factory.offlineEarning;
  upgrades.qualityPaper_UpgradeData = factory.qualityPaper;
  upgrades.sustainableMachines_UpgradeData = factory.sustainableMachines;
  upgrades.armTweak_UpgradeData = factory.armTweak;
  upgrades.betterMachineOil_UpgradeData = factory.betterMachineOil;

  Host<Papermint::Systems::MachineSystem>(systems);
  Host<Papermint::OfflineEarning::OfflineEarningSystem>(systems);
}

}  // namespace

void BuildMainScene(Engine::SceneObject& root, const GameAssets& assets) {
  Host<Korva>(root);
  AddCameras(root);
  AddCanvases(root, assets.kit);  // Before publishing, whose stages the loading bar must hear.

  // The groups are added from the general to the particular. Publishing follows the flow, screen
  // and sound systems, so the save system, the pop-ups and the sounds exist before the time system
  // makes its check. The factory's systems come after it.
  Engine::SceneObject& systems = root.AddChild("Systems");
  AddFlowSystems(systems, assets);
  AddScreenSystems(systems, assets);
  AddSoundAndHaptics(systems, assets.kit.sounds);
  AddPublishing(systems, assets);
  AddFactorySystems(systems, assets.factory);
}

}  // namespace Korvalo::Content
