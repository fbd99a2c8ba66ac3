/*
 * Each time addItemAction fires, a pooled sheet is parented to this object, listed and credited.
 * If the list then exceeds the band's capacity, its oldest sheet leaves it and flies along path,
 * to be announced or despawned on landing. The sheets still listed get a fresh tween to their next
 * slot. Tweens carry their sheet as id, so one Kill ends a sheet's earlier movement before the
 * next begins.
 */
#include "game/money_papers/paper_spawner.h"

#include "engine/tweens/tweener.h"
#include "framework/core/constants/korva_constants.h"
#include "game/money_papers/money_paper_events.h"

namespace Korvalo::Papermint::MoneyPapers {
namespace {

constexpr float cutScale = 0.9F;
constexpr float flightDuration = 1;  // The speed offer does not shorten it.
constexpr Engine::PathOptions flightOptions{.resolution = 10, .lookAhead = 0.01F};

void FinishFlight(MoneyPaper& paper) {
  if (paper.Amount() > 0) {
    EventManager::Send(MoneyPaperBandFinishEvent::Create(paper));
  } else {
    paper.Despawn();
  }
}

}  // namespace

void PaperSpawner::OnEnable() {
  ListenWhileEnabled<&PaperSpawner::SpawnMoneyPaper>(*this, bandSystem->addItemAction);
}

void PaperSpawner::SpawnMoneyPaper() {
  ForgetDespawnedPapers();
  MoneyPaper& paper =
      poolController->SpawnMoneyPaper(GetTransform().Position(), GetTransform().Rotation());
  Tweens().Kill(paper);
  paper.Owner().SetParent(Owner(), false);
  paper.GetTransform().SetLocalScale(Engine::Vec3(1));
  paper.GetTransform().SetLocalRotation(Engine::noRotation);
  paper.GetTransform().SetLocalPosition(Engine::Vec3(0));

  // Listed before the count is checked: with a capacity of 10, the eleventh sheet pushes the first
  // one off and 10 remain.
  moneyPapers.emplace_back(paper);
  if (std::ssize(moneyPapers) > bandSystem->MoneyBandMaxCapacity()) CutMoneyPaper();
  MoveAllMoneyPapers();

  const float value = bandSystem->MoneySpawnValue;
  // The sheet carries the plain value; the income offer multiplies the credit alone.
  paper.SetAmount(value);
  currency->AddCurrency(value * machineSystem->IncomeOfferMultiplier(), false);
}

// The pools are emptied some frames before a level's scene goes, and the tick runs on meanwhile.
void PaperSpawner::ForgetDespawnedPapers() {
  const Engine::SceneObject* band = &Owner();
  std::erase_if(moneyPapers, [band](const auto& listed) {
    const MoneyPaper* paper = listed.Get();
    return !paper || paper->Owner().Parent() != band;
  });
}

void PaperSpawner::MoveAllMoneyPapers() {
  Engine::Tweener& tweens = Tweens();
  const float duration = bandSystem->CurrentMoneyFlowDuration();
  // The oldest sheet gets the farthest slot: three sheets go to 3, 2 and 1 times MONEY_SIZE.
  std::size_t slot = moneyPapers.size();
  for (const auto& listed : moneyPapers) {
    const float z = static_cast<float>(slot--) * KorvaConstants::MONEY_SIZE;
    MoneyPaper& paper = *listed;
    tweens.Kill(paper);
    tweens.MoveZ(paper.GetTransform(), z, duration).SetEase(Engine::Ease::Linear).SetId(paper);
  }
}

void PaperSpawner::CutMoneyPaper() {
  if (moneyPapers.empty()) return;
  MoneyPaper& paper = *moneyPapers.front();
  // Off the list before its flight starts, or MoveAllMoneyPapers would kill the flight's tween.
  moneyPapers.erase(moneyPapers.begin());
  EventManager::Send(MoneyPaperCutEvent::Create(paper));

  Tweens().Kill(paper);
  paper.GetTransform().SetLocalScale(Engine::Vec3(cutScale));
  Tweens()
      .Path(paper.GetTransform(), path->TweenPath(), flightDuration, flightOptions)
      .SetEase(Engine::Ease::Linear)
      .SetId(paper)
      .OnComplete([&paper] { FinishFlight(paper); });
}

}  // namespace Korvalo::Papermint::MoneyPapers
