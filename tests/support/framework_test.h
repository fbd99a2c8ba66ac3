#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/stage/camera.h"
#include "engine/ui/pointer_system.h"
#include "engine/ui/rect_tree.h"
#include "framework/flow/game_states/game_state_system.h"
#include "framework/flow/levels/level_spawn_manager.h"
#include "framework/flow/levels/level_system.h"
#include "framework/flow/scenes/scene_system.h"
#include "framework/ui/input/input_canvas.h"
#include "framework/ui/input/input_system.h"
#include "framework/ui/pop_ups/pop_up_system.h"
#include "framework/ui/safe_area/safe_area.h"
#include "framework/ui/tutorials/hand_tutorials.h"
#include "framework/ui/tutorials/tutorial_system.h"
#include "framework/ui/windows/loading_window.h"
#include "framework/ui/windows/state_windows.h"
#include "framework/ui/windows/static_main_canvas.h"
#include "framework/ui/windows/toast_message_window.h"
#include "framework/ui/windows/window_system.h"
#include "support/core_systems.h"

namespace Korvalo::Testing {

/// The smallest game that the framework can run: its systems, both cameras, the input canvas, the
/// main canvas, plain windows, a swipe hand and three levels. Change the members, then launch.
class FrameworkTest : public EngineTest {
 protected:
  static constexpr const char* gameScenePath = "Scenes/Game.scene";

  /// A window on a canvas of its own.
  template <class T>
  static Engine::TemplateRef PlainWindow(int sortingOrder = 10,
                                         std::function<void(T&)> configure = {}) {
    return Engine::Template::Of<T>("Window", [=](T& window) {
      Engine::MakeScreenCanvas(window.Owner(), sortingOrder);
      if (configure) configure(window);
    });
  }

  /// A background that fills the safe area, and a panel of 200 by 200 in the middle of it.
  template <class T>
  static Engine::TemplateRef PlainPopUp(
      std::function<void(T&, Engine::SceneObject& contents)> configure = {}) {
    return Engine::Template::Of<T>("PopUp", [=](T& popUp) {
      Engine::SceneObject& root = popUp.Owner();
      popUp.GetRectTransform().Place(Engine::Layout::Stretched());
      root.Add<Engine::Image>();
      root.Add<Engine::Button>();
      auto& contents = Engine::AddImage(root, "Contents", Engine::Layout::Centered({200, 200}), {});
      if (configure) configure(popUp, contents.Owner());
    });
  }

  template <class T>
  static T& System() {
    return *Systems::Korva::GetSystem<T>();
  }

  /// Loads the first scene; no frame runs. After Restart it launches the next run.
  void Launch() {
    App().Scenes().AddToBuildList({gameScenePath, gameScene});
    LoadScene([this](Engine::SceneObject& root) { BuildFirstScene(root); }, "Scenes/First.scene");
    App().SetPaused(false);
  }

  /// Goes on until the level is loaded, uncovered and waiting for the first touch.
  void LaunchToReady() {
    Launch();
    RunSeconds(1);
  }

  void LaunchToPlaying() {
    LaunchToReady();
    Tap();
    RunFrames(5);
  }

  /// Saves as leaving the game does, and starts an empty run on the same disk.
  void PauseAndRestart() {
    App().SetPaused(true);
    Restart();
  }

  /// Takes two frames. Pixels from the bottom left.
  void Tap(Engine::Vec2 point = {270, 480}) {
    App().Pointers().Press(0, point);
    RunFrames();
    App().Pointers().Release(0, point);
    RunFrames();
  }

  /// Adds to the first scene, or changes what is in it, before anything wakes.
  Engine::SceneBuilder firstScene;
  Engine::SceneBuilder gameScene;
  /// The first template of a class is the one that is used.
  std::vector<Engine::TemplateRef> windowTemplates{
      PlainWindow<Systems::Windows::MainMenuWindow>(),
      PlainWindow<Systems::Windows::GamePlayWindow>(),
      PlainWindow<Systems::Windows::GameWonWindow>(),
      PlainWindow<Systems::Windows::GameFailedWindow>(),
      PlainWindow<Systems::Windows::ToastMessageWindow>(30, BuildToast),
      PlainWindow<Systems::Windows::LoadingWindow>(
          40, [](auto& window) { window.Owner().template Add<Engine::Image>(); })};
  std::vector<Engine::TemplateRef> popupTemplates;
  /// Made anew by every launch. Identifiers and contents are named "level0" to "level2".
  Engine::AssetRef<Systems::Levels::Data::AllLevels> allLevels;

 private:
  static Engine::AssetRef<Systems::Levels::Data::LevelData> PlainLevel(const std::string& id) {
    auto level = std::make_shared<Systems::Levels::Data::LevelData>();
    level->id = id;
    level->LevelController =
        Engine::Template::Of<Systems::Levels::LevelController::CustomLevelController>(id);
    return level;
  }

  static void BuildToast(Systems::Windows::ToastMessageWindow& toast) {
    auto& label =
        Engine::AddLabel(toast.Owner(), "Message", Engine::Layout::Centered({300, 60}), "", {});
    toast.toastText = label;
    toast.textPanelRectTransform = label.GetRectTransform();
    toast.textCanvasGroup = label.Owner().Add<Engine::CanvasGroup>();
  }

  static void BuildHand(Systems::Tutorials::SwipeHandTutorial& hand) {
    auto& image = Engine::AddImage(hand.Owner(), "Hand", Engine::Layout::Centered({80, 80}), {});
    image.raycastTarget = false;
    hand.handImage = image;
    hand.handRectTransform = image.GetRectTransform();
  }

  void BuildFirstScene(Engine::SceneObject& root) {
    AddCoreSystems(root);
    AddCameras(root);
    AddCanvases(root);
    Engine::SceneObject& systems = root.AddChild("Systems");
    AddFlowSystems(systems);
    systems.Add<Systems::Input::InputSystem>();
    systems.Add<Systems::Windows::WindowSystem>().windowTemplates = windowTemplates;
    systems.Add<Systems::PopUps::PopUpSystem>().popupTemplates = popupTemplates;
    systems.Add<Systems::Tutorials::TutorialSystem>().handTutorialTemplates = {
        Engine::Template::Of<Systems::Tutorials::SwipeHandTutorial>("SwipeHand", BuildHand)};
    if (firstScene) firstScene(root);
  }

  static void AddCameras(Engine::SceneObject& root) {
    for (const std::string tag : {"MAINCamera", "UICamera"}) {
      Engine::SceneObject& camera = root.AddChild(tag);
      camera.tag = tag;
      camera.Add<Engine::Camera>().showsWorld = tag == "MAINCamera";
    }
  }

  static void AddCanvases(Engine::SceneObject& root) {
    Engine::SceneObject& input = root.AddChild("InputCanvas");
    Engine::MakeScreenCanvas(input, -1);
    input.Add<Engine::Graphic>();
    input.Add<Systems::Input::InputCanvas>();

    Engine::SceneObject& main = root.AddChild("MainCanvas");
    Engine::MakeScreenCanvas(main, 20);
    main.Add<Systems::Windows::StaticMainCanvas>();
    Engine::AddRect(main, "SafeArea", Engine::Layout::Stretched())
        .Owner()
        .Add<SafeAreaContents::SafeArea>();
  }

  void AddFlowSystems(Engine::SceneObject& systems) {
    namespace States = Systems::GameStates;
    namespace Levels = Systems::Levels;
    systems.Add<States::GameStateSystem>().gameStates = {
        std::make_shared<States::GameInitialState>(), std::make_shared<States::GameReadyState>(),
        std::make_shared<States::GamePlayingState>(), std::make_shared<States::GamePausedState>(),
        std::make_shared<States::GameWonState>(),     std::make_shared<States::GameFailedState>()};

    allLevels = std::make_shared<Levels::Data::AllLevels>();
    allLevels->Levels = {PlainLevel("level0"), PlainLevel("level1"), PlainLevel("level2")};
    systems.Add<Levels::LevelSystem>().allLeves = allLevels;
    systems.Add<Levels::LevelController::DefaultLevelController>();
    systems.Add<Levels::LevelController::BonusLevelController>();
    systems.Add<Levels::Managers::LevelSpawnManager>();
    systems.Add<Systems::Scenes::SceneSystem>().gameScenes = {{gameScenePath}};
  }
};

}  // namespace Korvalo::Testing
