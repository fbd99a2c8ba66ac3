#pragma once

#include "engine/pools/pools.h"
#include "engine/tweens/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event.h"
#include "framework/flow/levels/level_events.h"
#include "framework/ui/input/input_events.h"
#include "framework/ui/windows/base_window.h"

namespace Korvalo::Systems::Tutorials {

struct TutorialAppearingCompletedEvent : SignalEvent<TutorialAppearingCompletedEvent> {};

class IHandTutorial : public virtual Windows::IWindow {
 protected:
  ~IHandTutorial() = default;
};

/// A pooled hand that fades in, shows a gesture until the player touches the screen, fades out and
/// returns to the pool. It swallows the touches that its own graphics take, so those should let
/// them through.
class BaseHandTutorial : public Windows::BaseWindow,
                         public IHandTutorial,
                         public Engine::IPoolable,
                         public Engine::IPointerHandler {
 public:
  float Duration() const { return duration; }
  float DelayBetweenLoops() const { return delayBetweenLoops; }
  Engine::Ease Ease() const { return ease; }

  void OnSpawn() override { Reset(); }
  void OnDespawn() override { Reset(); }

  Engine::Handle<Engine::Image> handImage;
  /// Also the id of all the hand's tweens.
  Engine::Handle<Engine::RectTransform> handRectTransform;
  /// An optional caption.
  Engine::Handle<Engine::RectTransform> textRectTransform;
  Engine::Handle<Engine::Text> text;
  /// Seconds of one step of the gesture.
  float duration = 1;
  float delayBetweenLoops = 0.5F;
  Engine::Ease ease = Engine::Ease::InOutSine;

 protected:
  static constexpr float fadeSeconds = 0.15F;

  void Initialize() override;
  void OnPreAppear() override { ListenForTouch(); }
  void OnAppearingComplete() override;
  void OnDisappearingComplete() override;

  virtual void SetDefaults();
  virtual void PlayAnimation(bool isFirst, bool delay);
  virtual void PlayTutorialAnimation(bool isFirst) = 0;

  void KillTweens() const;
  /// Starts the gesture's next loop when it completes.
  Engine::Sequence NewLoop();
  Engine::Tween Fade(Engine::Image& image, float alpha, float seconds) const;
  Engine::Tween Slide(Engine::RectTransform& rect, Engine::Vec2 to, float seconds) const;

 private:
  void Reset();
  Engine::Tween FadeWindow(float alpha);
  Engine::Routine PlayAfter(float seconds, bool isFirst);

  void ListenForTouch();
  void StopListeningForTouch();
  void OnPointerDownEvent(const Input::Events::PointerDownEvent& event);
  void OnLevelLoaded(const Levels::Events::LevelLoadedEvent& event);
  void OnLevelUnloaded(const Levels::Events::LevelUnloadedEvent& event);
};

}  // namespace Korvalo::Systems::Tutorials
