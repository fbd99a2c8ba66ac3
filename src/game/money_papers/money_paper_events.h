#pragma once

#include "framework/core/events/event_manager.h"
#include "game/money_papers/money_paper.h"

namespace Korvalo::Papermint::MoneyPapers {

struct MoneyPaperCutEvent : CustomEvent {
  static MoneyPaperCutEvent Create(MoneyPaper& moneyPaper) { return {{}, moneyPaper}; }

  Engine::Handle<MoneyPaper> moneyPaper;
};

/// A cut sheet that holds money has ended its flight.
struct MoneyPaperBandFinishEvent : CustomEvent {
  static MoneyPaperBandFinishEvent Create(MoneyPaper& moneyPaper) { return {{}, moneyPaper}; }

  Engine::Handle<MoneyPaper> moneyPaper;
};

}  // namespace Korvalo::Papermint::MoneyPapers
