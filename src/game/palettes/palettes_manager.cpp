/*
 * Keeps a row of palettes going through two events: a sheet that finishes its flight is stacked on
 * currentPalette, and a completed palette makes CreatePalette start the next one. Each new palette
 * shifts the others one place along.
 */
#include "game/palettes/palettes_manager.h"

#include "engine/tweens/tweener.h"

namespace Korvalo::Papermint::Palettes {
namespace {

constexpr float moveDuration = 0.5F;

}  // namespace

void PalettesManager::OnEnable() {
  CreatePalette();
  EventManager::RegisterWhileEnabled<&PalettesManager::OnPaletteCompletedEvent,
                                     &PalettesManager::OnMoneyPaperBandFinishEvent>(*this);
}

void PalettesManager::OnMoneyPaperBandFinishEvent(
    const MoneyPapers::MoneyPaperBandFinishEvent& event) {
  // The pool may have taken the current palette back, so a new one is made rather than stacking on
  // one outside the row.
  Palette& palette = IsInRow(currentPalette) ? *currentPalette : CreatePalette();
  palette.AddToStack(*event.moneyPaper);
}

Palette& PalettesManager::CreatePalette() {
  // Palettes that have left the row go first, so they neither count towards the limit nor get
  // despawned again below.
  std::erase_if(palettes, [this](const auto& each) { return !IsInRow(each); });
  Palette& palette =
      poolController->SpawnPalette(GetTransform().Position(), GetTransform().Rotation());
  palette.Owner().SetParent(palettesParent->Owner(), false);
  palette.GetTransform().SetLocalPosition(Engine::Vec3(0));
  palette.GetTransform().SetLocalRotation(Engine::noRotation);
  palette.GetTransform().SetLocalScale(Engine::Vec3(1));

  // Checked before the new palette is added: with 9 listed the oldest goes, and the new one makes
  // 9 again, 8 besides the one being filled.
  if (std::ssize(palettes) > maxPaletteCount) {
    poolController->Despawn(*palettes.front());
    palettes.erase(palettes.begin());
  }
  currentPalette = palettes.emplace_back(palette);
  MoveAllPalettes();
  return palette;
}

void PalettesManager::MoveAllPalettes() {
  // Counts down to 0 for the newest: three palettes go to 4.2, 2.1 and 0.
  std::size_t place = palettes.size();
  for (const auto& palette : palettes) {
    const float x = static_cast<float>(--place) * paletteMoveDistance;
    Tweens().Kill(*palette);
    Tweens()
        .LocalMoveX(palette->GetTransform(), x, moveDuration)
        .SetEase(Engine::Ease::Linear)
        .SetId(*palette);
  }
}

bool PalettesManager::IsInRow(const Engine::Handle<Palette>& palette) const {
  return palette && palette->Owner().Parent() == &palettesParent->Owner();
}

}  // namespace Korvalo::Papermint::Palettes
