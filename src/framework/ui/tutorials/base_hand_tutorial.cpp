/*
 * Runs the life of a hand hint from its fade-in to its return to the pool. Once the window has
 * appeared, it fades in and a routine starts the gesture, which a subclass can repeat through
 * NewLoop. A touch while the window is visible stops routines and tweens and begins the
 * disappearing, which ends in a fade-out and the despawn. Window fades, image fades and loops
 * share the hand's id, so KillTweens reaches them together.
 */
#include "framework/ui/tutorials/base_hand_tutorial.h"

#include "engine/application/application.h"
#include "engine/tweens/tweener.h"

namespace Korvalo::Systems::Tutorials {

void BaseHandTutorial::Initialize() {
  SetDefaults();
  EventManager::RegisterHandler<&BaseHandTutorial::OnLevelLoaded>(*this);
  EventManager::RegisterHandler<&BaseHandTutorial::OnLevelUnloaded>(*this);
}

void BaseHandTutorial::OnAppearingComplete() {
  EventManager::Send(TutorialAppearingCompletedEvent::Create());
  FadeWindow(1).OnComplete([this] {
    // Starting to play stops the hand's routines, and would cut its disappearing off.
    if (!IsDisappearing()) PlayAnimation(true, false);
  });
}

void BaseHandTutorial::OnDisappearingComplete() {
  // Must come before the fade, which carries the same id and would be killed too.
  KillTweens();
  FadeWindow(0).OnComplete([this] {
    SetDefaults();
    App().GetPools().Despawn(Owner());
  });
}

void BaseHandTutorial::SetDefaults() { GetCanvasGroup().alpha = 0; }

void BaseHandTutorial::PlayAnimation(bool isFirst, bool delay) {
  // Drops a start still waiting in PlayAfter, so that two do not overlap.
  StopAllRoutines();
  StartRoutine(PlayAfter(delay ? delayBetweenLoops : 0, isFirst));
}

void BaseHandTutorial::KillTweens() const { Tweens().Kill(*handRectTransform); }

Engine::Sequence BaseHandTutorial::NewLoop() {
  const Engine::Sequence loop = Tweens().NewSequence(*this);
  // Passes false, so a subclass can tell the repeats from the first round.
  loop.SetId(*handRectTransform).OnComplete([this] { PlayTutorialAnimation(false); });
  return loop;
}

Engine::Tween BaseHandTutorial::Fade(Engine::Image& image, float alpha, float seconds) const {
  return Tweens()
      .To<&Engine::Image::Alpha, &Engine::Image::SetAlpha>(image, alpha, seconds)
      .SetId(*handRectTransform);
}

Engine::Tween BaseHandTutorial::Slide(Engine::RectTransform& rect, Engine::Vec2 to,
                                      float seconds) const {
  using Engine::RectTransform;
  // Sets no id here; the sequence from NewLoop that a slide is added to carries the hand's.
  return Tweens()
      .To<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(rect, to, seconds)
      .SetEase(ease);
}

void BaseHandTutorial::Reset() {
  KillTweens();
  SetDefaults();
}

Engine::Tween BaseHandTutorial::FadeWindow(float alpha) {
  using Engine::CanvasGroup;
  return Tweens()
      .To<&CanvasGroup::Alpha, &CanvasGroup::SetAlpha>(GetCanvasGroup(), alpha, fadeSeconds)
      .SetId(*handRectTransform);
}

Engine::Routine BaseHandTutorial::PlayAfter(float seconds, bool isFirst) {
  co_await Engine::WaitForSeconds(seconds);
  PlayTutorialAnimation(isFirst);
}

void BaseHandTutorial::ListenForTouch() {
  EventManager::RegisterHandler<&BaseHandTutorial::OnPointerDownEvent>(*this);
}

void BaseHandTutorial::StopListeningForTouch() {
  EventManager::UnregisterHandler<&BaseHandTutorial::OnPointerDownEvent>(*this);
}

void BaseHandTutorial::OnPointerDownEvent(const Input::Events::PointerDownEvent& /*event*/) {
  // A touch before the window is visible is ignored, and listening goes on.
  if (!IsVisible()) return;
  // Comes before Disappear, because stopping the routines later would cut the disappearing off.
  StopAllRoutines();
  KillTweens();
  Disappear();
  StopListeningForTouch();
}

void BaseHandTutorial::OnLevelLoaded(const Levels::Events::LevelLoadedEvent& /*event*/) {
  ListenForTouch();
}

void BaseHandTutorial::OnLevelUnloaded(const Levels::Events::LevelUnloadedEvent& /*event*/) {
  StopListeningForTouch();
}

}  // namespace Korvalo::Systems::Tutorials
