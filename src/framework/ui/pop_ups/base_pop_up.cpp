/*
 * Finds a pop-up's parts in its object tree, wires a background tap to closing, and destroys the
 * object when closing ends. The lookups run on first use and are cached in handles. GrowingPopUp
 * builds on that setup: it scales the contents to zero in Initialize and up again in
 * AppearProgress.
 */
#include "framework/ui/pop_ups/base_pop_up.h"

#include "engine/tweens/tweener.h"

namespace Korvalo::Systems::PopUps {
namespace {

/// Keeps a tap on the contents from rising to a background button above them.
class TapCatcher final : public Engine::Component, public Engine::IPointerHandler {};

}  // namespace

void BasePopUp::OnBackgroundTap() { Disappear(); }

Engine::Graphic* BasePopUp::BackgroundGraphic() {
  if (!_backGroundGraphic) _backGroundGraphic = Owner().Get<Engine::Graphic>();
  return _backGroundGraphic.Get();
}

Engine::Button* BasePopUp::BackgroundButton() {
  if (!_backgroundButton) _backgroundButton = Owner().GetInChildren<Engine::Button>();
  return _backgroundButton.Get();
}

// With the button on the pop-up itself no child is skipped, and the first child with a
// RectTransform is the contents; with the button on the first child, the search goes on from the
// second. One such child must exist, as the result is dereferenced.
Engine::RectTransform& BasePopUp::ContentsRectTransform() {
  for (const auto& child : Owner().Children()) {
    if (_contentsRectTransform) break;
    const bool isBackground = BackgroundButton() && &_backgroundButton->Owner() == child.get();
    if (!isBackground) _contentsRectTransform = child->Get<Engine::RectTransform>();
  }
  return *_contentsRectTransform;
}

void BasePopUp::Initialize() {
  if (!BackgroundButton()) throw Engine::MissingReference();
  // The check above has also filled _backgroundButton, which is why it can be used directly.
  _backgroundButton->onClick.Add<&BasePopUp::OnBackgroundTap>(*this);
  ContentsRectTransform().Owner().Add<TapCatcher>();
}

void BasePopUp::OnDisappearingComplete() { Owner().Destroy(); }

void GrowingPopUp::Initialize() {
  BasePopUp::Initialize();
  ContentsRectTransform().GetTransform().SetLocalScale(Engine::Vec3(0));
}

Engine::Routine GrowingPopUp::AppearProgress() {
  // Grows from 0 to 1 in 0.3 seconds; OutBack overshoots full size briefly before settling.
  const Engine::Tween growth =
      Tweens()
          .Scale(ContentsRectTransform().GetTransform(), Engine::Vec3(1), 0.3F)
          .SetEase(Engine::Ease::OutBack);
  co_await growth.WaitForCompletion();
}

}  // namespace Korvalo::Systems::PopUps
