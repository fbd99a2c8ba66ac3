/*
 * Follows touches from the input canvas through the input system to the events that the game
 * hears, including the first press that starts play. The fixture builds a small scene with game
 * states, input system and canvas, then registers handlers that write a short name for each event.
 * Tests compare the order of those names, so a missing, extra or misplaced event fails them.
 */
#include "framework/ui/input/input_system.h"

#include "framework/flow/game_states/game_state_system.h"
#include "framework/ui/input/input_canvas.h"
#include "framework/ui/tutorials/hand_tutorials.h"
#include "framework/ui/tutorials/tutorial_system.h"
#include "framework/ui/windows/state_windows.h"
#include "support/screen_test.h"

namespace Korvalo::Systems::Input {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class InputSystemTest : public Testing::ScreenTest {
 protected:
  InputSystemTest() {
    SystemRef<Windows::WindowSystem>()->windowTemplates = {
        Engine::Template::Of<Windows::MainMenuWindow>("MainMenu"),
        Engine::Template::Of<Windows::GamePlayWindow>("GamePlay")};
    SystemRef<Tutorials::TutorialSystem>()->handTutorialTemplates = {
        Engine::Template::Of<Tutorials::SwipeHandTutorial>("Hand", [](auto& hand) {
          hand.handImage = Engine::AddImage(hand.Owner(), "Image", {}, nullptr);
          hand.handRectTransform = hand.handImage->GetRectTransform();
        })};
    // The window and hand templates are in place before the scene loads, and the handlers below
    // are registered after it has run, so events from start-up are not noted.
    LoadScene(BuildScene, "Scenes/Input.scene");
    RunFrames();

    Note<FirstInputEvent>("first");
    Note<GameStates::Events::GamePlayingEvent>("playing");
    Note<Events::PointerDownEvent>("down");
    Note<Events::PointerUpEvent>("up");
    Note<Events::PointerTapEvent>("tap");
    Note<Events::PanBeganEvent>("began");
    Note<Events::PanExecutingEvent>("pan");
    Note<Events::PanEndedEvent>("ended");
  }

  static void BuildScene(Engine::SceneObject& root) {
    root.AddChild("States").Add<GameStates::GameStateSystem>().gameStates = {
        std::make_shared<GameStates::GameInitialState>(),
        std::make_shared<GameStates::GameReadyState>(),
        std::make_shared<GameStates::GamePlayingState>()};
    root.AddChild("Input").Add<InputSystem>();
    // Order -1 puts this canvas beneath the others, so that a button in front takes the touch
    // first.
    Engine::SceneObject& canvas =
        Engine::MakeScreenCanvas(root.AddChild("InputCanvas"), -1).Owner();
    canvas.Add<Engine::Graphic>();
    canvas.Add<InputCanvas>();
  }

  template <class Event>
  void Note(const char* name) {
    EventManager::RegisterHandler<Event>(*mainCanvas,
                                         [this, name](const Event&) { notes.emplace_back(name); });
  }
  // Empties the list as it returns it, so each expectation sees only the events since the last
  // one.
  std::vector<std::string> Take() { return std::exchange(notes, {}); }

  void LoadLevel() {
    EventManager::Send(Levels::Events::LevelLoadedEvent::Create(nullptr, nullptr));
    RunFrames(10);
  }

  std::vector<std::string> notes;
};

TEST_F(InputSystemTest, OnlyTheFirstPressAfterEachLoadStartsPlay) {
  // No level has been loaded yet, so even a complete tap is dropped.
  Tap({50, 50});
  EXPECT_THAT(Take(), IsEmpty());

  for (int level = 1; level <= 2; ++level) {
    LoadLevel();
    Tap({50, 50});
    // Play starts before the press itself is reported.
    EXPECT_THAT(Take(), ElementsAre("first", "playing", "down", "up", "tap"));
    Press({50, 50});
    Move({90, 50});
    Release({90, 50});
    // Moving 40 pixels turns the press into a pan, so no tap follows, and the pointer's release is
    // reported before the pan's end.
    EXPECT_THAT(Take(), ElementsAre("down", "began", "pan", "up", "ended"));
    // The count equals the level number only if the second press of each round did not start
    // another game.
    EXPECT_EQ(SystemRef<GameStates::GameStateSystem>()->GamesStarted(), level);
  }
}

TEST_F(InputSystemTest, ATouchOnAButtonSendsNothing) {
  LoadLevel();
  // The button is stretched over the whole safe area, so the tap at (50, 50) lands on it.
  Engine::AddButton(*safeArea, "Button", Engine::Layout::Stretched(), nullptr);
  Tap({50, 50});
  EXPECT_THAT(Take(), IsEmpty());
}

}  // namespace
}  // namespace Korvalo::Systems::Input
