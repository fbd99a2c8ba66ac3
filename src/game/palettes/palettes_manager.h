#pragma once

#include <vector>

#include "game/money_papers/money_paper_events.h"
#include "game/palettes/palette.h"

namespace Korvalo::Papermint::Palettes {

/// A row of palettes. The newest takes the arriving sheets; the oldest goes back to the pools when
/// the row is too long, which bounds the number of sheets in the world.
class PalettesManager final : public Engine::Component {
 public:
  static constexpr float paletteMoveDistance = 2.1F;  // Along local X.
  /// Besides the one that is being filled.
  static constexpr int maxPaletteCount = 8;

  Engine::Handle<Engine::Transform> palettesParent;

 private:
  void OnEnable() override;

  void OnPaletteCompletedEvent(const PaletteCompletedEvent&) { CreatePalette(); }
  void OnMoneyPaperBandFinishEvent(const MoneyPapers::MoneyPaperBandFinishEvent& event);

  Palette& CreatePalette();
  void MoveAllPalettes();
  /// False once the pool has taken the palette back behind the manager's back.
  bool IsInRow(const Engine::Handle<Palette>& palette) const;

  PoolRef<PalettePoolController> poolController;
  std::vector<Engine::Handle<Palette>> palettes;  // Oldest first.
  Engine::Handle<Palette> currentPalette;
};

}  // namespace Korvalo::Papermint::Palettes
