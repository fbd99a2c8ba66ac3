#pragma once

#include <vector>

#include "framework/core/events/event_manager.h"
#include "game/money_papers/money_paper.h"

namespace Korvalo::Papermint::Palettes {

/// A pooled palette. The sheets on it go back to their pool when it does.
class Palette final : public Engine::Component, public Engine::IPoolable {
 public:
  static constexpr float stackWidth = 0.9F;     // Between stacks, along local Z.
  static constexpr float stackHeight = 0.035F;  // Of one sheet.
  static constexpr int rowCount = 22;           // Sheets in a stack.
  static constexpr int columnCount = 5;         // Stacks.

  /// Sends PaletteCompletedEvent when the sheet fills the palette.
  void AddToStack(MoneyPapers::MoneyPaper& paper);

  Engine::Handle<Engine::Transform> moneyParent;

 private:
  void OnSpawn() override;
  void OnDespawn() override;

  /// Grows the stacked sheets to full size, one at a time.
  Engine::Routine CR_ScaleUp();

  std::vector<Engine::Handle<MoneyPapers::MoneyPaper>> moneyPapers;  // In order of arrival.
  std::size_t scaleUpCount = 0;
};

class PalettePoolController final : public BaseInGamePoolController<Palette> {
 public:
  Palette& SpawnPalette(Engine::Vec3 position, Engine::Quat rotation) {
    return Spawn(paletteTemplate, position, rotation);
  }

  Engine::TemplateRef paletteTemplate;
};

struct PaletteCompletedEvent : CustomEvent {
  static PaletteCompletedEvent Create(Palette& palette) { return {{}, palette}; }

  Engine::Handle<Palette> palette;
};

}  // namespace Korvalo::Papermint::Palettes
