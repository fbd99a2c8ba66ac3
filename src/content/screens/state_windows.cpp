/*
 * Builds the four windows for the states of the game: main menu, play, won and failed. Each sets
 * up its own canvas at the depth of a state window, and only the menu covers it with the title.
 * Won and failed share BuildOutcome, which lays out the shade, card, message and button and
 * returns the button, so that each builder can bind it to its own window's handler.
 */
#include "content/screens/state_windows.h"

#include "content/screens/loading.h"
#include "framework/ui/widgets/level_widgets.h"
#include "framework/ui/windows/state_windows.h"

namespace Korvalo::Content::Screens {
namespace {

using namespace Systems::Windows;

void BuildMainMenu(MainMenuWindow& window, const WidgetKit& kit) {
  Engine::SceneObject& root = window.Owner();
  MakeCanvas(root, Depth::StateWindow);
  AddTitle(root, kit);
  auto& play = kit.AddTextButton(root, "PlayButton", Layout::Centered({280, 96}, {0, -240}),
                                 Colors::gold, "Play");
  // The handler lives in a component on the button's own object, added here as the argument.
  OnClick<&UI::PlayButton::_StartFirstLevel>(play, play.Owner().Add<UI::PlayButton>());
}

/// The HUD is there before play starts, so this window only adds the house's badge to it.
void BuildPlay(GamePlayWindow& window, const WidgetKit& kit) {
  MakeCanvas(window.Owner(), Depth::StateWindow);
  auto& logo = AddIcon(AddSafeArea(window.Owner()), kit.art.logo, 72, Anchor::topLeft, {68, -42});
  auto& name = Engine::AddLabel(logo.Owner(), "Name", Layout::Centered({120, 30}, {0, -36}),
                                "Papermint", OutlinedText(20));
  StopTouches(logo.Owner());
  StopTouches(name.Owner());
}

// What sets the won window apart from the failed one. The action is both the button's caption and
// the start of its object name: Next gives NextButton.
struct Outcome {
  std::string title;
  std::string message;
  Engine::SpriteRef emblem;
  std::string action;
};

/// Returns the window's one button.
Engine::Button& BuildOutcome(BaseWindow& window, const WidgetKit& kit, const Outcome& outcome) {
  Engine::SceneObject& root = window.Owner();
  MakeCanvas(root, Depth::StateWindow);
  AddShade(root, "Shade");
  auto& card = kit.AddCard(AddSafeArea(root), {440, 440}, outcome.title);
  kit.AddEmblem(card, outcome.emblem, 150);
  Engine::AddLabel(card, "Message", Layout::At(Anchor::top, {0, -272}, {390, 40}), outcome.message,
                   DarkText(24));
  auto& button = kit.AddTextButton(card, outcome.action + "Button",
                                   Layout::At(Anchor::bottom, {0, 80}, {300, 88}), Colors::mint,
                                   outcome.action);

  // Added last, so that while it is active it lies over the card and its button. It starts
  // inactive, as the button would otherwise be covered from the outset.
  window.blockerObject = AddGroup(root, "Blocker").Add<Engine::Graphic>().Owner();
  window.blockerObject->SetActive(false);
  return button;
}

void BuildWon(GameWonWindow& window, const WidgetKit& kit) {
  const Outcome won{"Well done!", "You made a mint.", kit.art.trophy, "Next"};
  OnClick<&GameWonWindow::_NextButton>(BuildOutcome(window, kit, won), window);
}

void BuildFailed(GameFailedWindow& window, const WidgetKit& kit) {
  // The sad face is looked up when the window is built, not when its template is made.
  const Outcome failed{"Paper jam!", "Give it another go.",
                       kit.art.emoji->GetSprite(Systems::Feedbacks::EmojiType::Sad), "Retry"};
  OnClick<&GameFailedWindow::_RetryButton>(BuildOutcome(window, kit, failed), window);
}

}  // namespace

Engine::TemplateRef MainMenuWindowTemplate(const WidgetKit& kit) {
  return kit.TemplateOf<MainMenuWindow>("MainMenuWindow", BuildMainMenu);
}

Engine::TemplateRef PlayWindowTemplate(const WidgetKit& kit) {
  return kit.TemplateOf<GamePlayWindow>("GamePlayWindow", BuildPlay);
}

Engine::TemplateRef WonWindowTemplate(const WidgetKit& kit) {
  return kit.TemplateOf<GameWonWindow>("GameWonWindow", BuildWon);
}

Engine::TemplateRef FailedWindowTemplate(const WidgetKit& kit) {
  return kit.TemplateOf<GameFailedWindow>("GameFailedWindow", BuildFailed);
}

}  // namespace Korvalo::Content::Screens
