#include "game/palettes/palette.h"

#include <algorithm>
#include <array>

#include "engine/tweens/tweener.h"

namespace Korvalo::Papermint::Palettes {
namespace {

constexpr std::array scaleSteps{0.5F, 0.75F, 1.0F};
constexpr float scaleStepDuration = 0.01F;

Engine::Vec3 PlaceOf(int index) {
  const int row = index % Palette::rowCount;
  const int column = index / Palette::rowCount;
  return {0, static_cast<float>(row) * Palette::stackHeight,
          static_cast<float>(column) * Palette::stackWidth};
}

}  // namespace

void Palette::AddToStack(MoneyPapers::MoneyPaper& paper) {
  if (std::find(moneyPapers.begin(), moneyPapers.end(), &paper) != moneyPapers.end()) return;
  Tweens().Kill(paper);
  paper.Owner().SetParent(moneyParent->Owner(), false);

  Engine::Transform& pose = paper.GetTransform();
  pose.SetLocalPosition(PlaceOf(static_cast<int>(moneyPapers.size())));
  pose.SetLocalRotation(Engine::noRotation);
  pose.SetLocalScale(Engine::Vec3(0));
  moneyPapers.emplace_back(paper);

  constexpr int capacity = rowCount * columnCount;
  if (std::ssize(moneyPapers) >= capacity) EventManager::Send(PaletteCompletedEvent::Create(*this));
}

void Palette::OnSpawn() {
  scaleUpCount = 0;
  StartRoutine(CR_ScaleUp());
}

void Palette::OnDespawn() {
  Tweens().Kill(*this);
  for (const auto& paper : moneyPapers) {
    // One that went back to its pool without the palette may be on a band again by now.
    if (paper && paper->Owner().Parent() == &moneyParent->Owner()) paper->Despawn();
  }
  moneyPapers.clear();
}

Engine::Routine Palette::CR_ScaleUp() {
  // With no sheet to scale, the palette looks for one every 0.01 s of game time. It does so in a
  // condition, which costs the frames in between less than waking and waiting again, and keeps
  // the times at which it would have woken.
  const Engine::Time& time = GetTime();
  double looksAt = 0;
  const auto hasSheetToScale = [&] {
    if (time.Game() + Engine::Time::tolerance < looksAt) return false;
    if (scaleUpCount < moneyPapers.size()) return true;
    looksAt = scaleStepDuration + time.Game();
    return false;
  };
  while (true) {
    if (scaleUpCount >= moneyPapers.size()) {
      looksAt = scaleStepDuration + time.Game();
      co_await Engine::WaitUntil(hasSheetToScale);
      continue;
    }
    for (const float scale : scaleSteps) {
      moneyPapers[scaleUpCount]->GetTransform().SetLocalScale(Engine::Vec3(scale));
      co_await Engine::WaitForSeconds(scaleStepDuration);
    }
    if (scaleUpCount % rowCount > 0) moneyPapers[scaleUpCount - 1]->Cover();
    ++scaleUpCount;
  }
}

}  // namespace Korvalo::Papermint::Palettes
