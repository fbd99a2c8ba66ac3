/*
 * Flies a batch of icons from a point to a target rectangle and reports when it is over. Both
 * forms of MoveFromTo reduce the start to a position and pass a Flight to Start, which runs
 * DestroyAfterTime as a routine. The routine makes the icons, scatters them, gathers them on the
 * target and punches it. Its cleanup also runs when the parent or the target disappears midway, so
 * the callback does not depend on a completed flight.
 */
#include "framework/flow/currency_panel/currency_particle_flow.h"

#include <algorithm>

#include "engine/application/application.h"
#include "engine/core/scope_exit.h"
#include "engine/tweens/tweener.h"
#include "engine/ui/rect_tree.h"
#include "framework/ui/cameras/camera_system.h"

namespace Korvalo::Systems::Currency {
namespace {

constexpr float appearSeconds = 0.1F;
constexpr float scatterSeconds = 0.2F;
constexpr float farthestPlane = 50;

Engine::Application& Running() { return Engine::Application::Current(); }

void Punch(Engine::Transform& target) {
  Engine::Tweener& tweens = Running().Tweens();
  // Ends the tweens of an earlier arrival, which would otherwise work on the same scale.
  tweens.Kill(target);
  // The closing tween goes to a fixed scale of 1, so a size left by an interrupted punch does not
  // last.
  tweens.PunchScale(target, Engine::Vec3(1.25F), 0.3F, {.vibrato = 4, .elasticity = 1})
      .OnComplete([&tweens, &target] { tweens.Scale(target, Engine::Vec3(1), 0.1F); });
}

}  // namespace

CurrencyParticleFlow::CurrencyParticleFlow(float time, float startScale, float randomizePosition,
                                           int count, std::optional<double> currencyAmount)
    : time(time),
      startScale(startScale),
      randomizePosition(randomizePosition),
      count(count),
      currencyAmount(currencyAmount) {}

void CurrencyParticleFlow::MoveFromTo(Engine::SpriteRef sprite, Engine::Vec3 fromWorldPosition,
                                      Engine::RectTransform& to, Engine::SceneObject& parent,
                                      OnComplete onComplete) const {
  const Engine::Vec3 from =
      Korva::GetSystem<Cameras::CameraSystem>()->FromMainWorldPointToUIWorldPoint(
          fromWorldPosition);
  Start({std::move(sprite), from, to, parent, std::move(onComplete)});
}

void CurrencyParticleFlow::MoveFromTo(Engine::SpriteRef sprite, Engine::RectTransform& from,
                                      Engine::RectTransform& to, Engine::SceneObject& parent,
                                      OnComplete onComplete) const {
  from.Owner().SetAsLastSibling();
  Start({std::move(sprite), from.GetTransform().Position(), to, parent, std::move(onComplete)});
}

void CurrencyParticleFlow::Start(Flight flight) const {
  Running().SecondScheduler().Start(DestroyAfterTime(*this, std::move(flight)));
}

// Static and with its arguments by value, because the routine outlives the often temporary flow
// that started it. It also counts down the time in its own copy.
Engine::Routine CurrencyParticleFlow::DestroyAfterTime(CurrencyParticleFlow flow, Flight flight) {
  // Declared before the exit guard, so that it still exists when the guard runs: locals are
  // destroyed in reverse order.
  Icons icons;
  // Leaving the ready state stops this routine wherever it is.
  const Engine::ScopeExit finish([&] {
    for (const auto& icon : icons) {
      if (icon) icon->Destroy();
    }
    // An exception must not leave the guard, which may be running because of another one.
    if (flight.onComplete) Engine::LogExceptions([&] { flight.onComplete(flow.currencyAmount); });
  });

  for (int i = 0; i < flow.count; ++i) icons.emplace_back(flow.MakeIcon(flight));
  // Each phase takes its share: of 0.7 seconds, 0.6 are left after appearing and 0.4 after
  // scattering, which is what Gather uses.
  flow.time -= appearSeconds;
  co_await Engine::WaitForSeconds(appearSeconds);
  // Scene objects may be destroyed during a wait, so the handles are tested after it.
  if (!flight.parent) co_return;

  flow.Scatter(icons, *flight.parent);
  flow.time -= scatterSeconds;
  co_await Engine::WaitForSeconds(scatterSeconds);
  if (!flight.parent || !flight.to) co_return;

  // The position is read only now, so a target that moved during the scatter is still met; later
  // moves are not followed.
  flow.Gather(icons, flight.to->GetTransform().Position());
  co_await Engine::WaitForSeconds(flow.time);
  if (flight.to) Punch(flight.to->GetTransform());
}

Engine::SceneObject& CurrencyParticleFlow::MakeIcon(const Flight& flight) const {
  // Each icon has the target's size, so the scale of 1 that Gather ends on matches it.
  Engine::Image& icon =
      Engine::AddImage(*flight.parent, "FlyingCurrency",
                       Engine::Layout::Centered(flight.to->GetRect().Size()), flight.sprite);
  // Keeps the flying icons from taking touches meant for what lies beneath them.
  icon.raycastTarget = false;
  icon.preserveAspect = true;
  icon.GetRectTransform().PlaceOver(flight.from);
  icon.GetTransform().SetLocalScale(Engine::Vec3(startScale));
  return icon.Owner();
}

void CurrencyParticleFlow::Scatter(const Icons& icons, const Engine::SceneObject& parent) const {
  const auto* canvas = parent.GetInParents<Engine::Canvas>();
  // The random offset is a fraction of this reach: with 0.05 and a plane 100 away, the cap of 50
  // limits it to 2.5 units along each axis.
  const float reach = canvas ? std::min(canvas->PlaneDistance(), farthestPlane) : farthestPlane;
  for (const auto& icon : icons) {
    const float up = Running().GetRandom().Between(-randomizePosition, randomizePosition);
    const float right = Running().GetRandom().Between(-randomizePosition, randomizePosition);
    Engine::Transform& pose = icon->GetTransform();
    Running().Tweens().Move(pose, pose.Position() + Engine::Vec3(right, up, 0) * reach,
                            scatterSeconds);
  }
}

void CurrencyParticleFlow::Gather(const Icons& icons, Engine::Vec3 target) const {
  for (const auto& icon : icons) {
    // The size settles halfway: with 0.4 seconds left it takes 0.2, and the icons fly on at full
    // size.
    Running().Tweens().Scale(icon->GetTransform(), Engine::Vec3(1), time / 2);
    Running().Tweens().Move(icon->GetTransform(), target, time);
  }
}

}  // namespace Korvalo::Systems::Currency
