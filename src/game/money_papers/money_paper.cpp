#include "game/money_papers/money_paper.h"

#include "engine/tweens/tweener.h"
#include "framework/core/numbers/abbreviation.h"

namespace Korvalo::Papermint::MoneyPapers {

using Utility::Extentions::FloatExtentions::AbbrivateNum;

void MoneyPaper::SetAmount(float value) {
  amount = value;
  SetData(Engine::Required(moneyUpgradeDatas).GetDataByAmount(amount));
}

void MoneyPaper::Cover() {
  if (uncoveredMesh) return;
  uncoveredMesh = std::exchange(meshRenderer->mesh, edgeMesh);
  text->SetEnabled(false);
}

void MoneyPaper::Despawn() { poolController->Despawn(*this); }

// A sheet that is taken back in mid-flight must not arrive anywhere.
void MoneyPaper::OnDespawn() { Tweens().Kill(*this); }

void MoneyPaper::Reset() {
  amount = 0;
  Uncover();
  SetData(Engine::Required(moneyUpgradeDatas).UpgradeDatas().front());
}

void MoneyPaper::Uncover() {
  if (!uncoveredMesh) return;
  meshRenderer->mesh = *std::exchange(uncoveredMesh, std::nullopt);
  text->SetEnabled(true);
}

void MoneyPaper::SetData(const MoneyUpgradeData& data) {
  if (!meshRenderer) meshRenderer = Owner().Get<Engine::MeshRenderer>();
  meshRenderer->material = data.material;
  SetText();
}

void MoneyPaper::SetText() { text->text = amount != 0 ? AbbrivateNum(amount) : ""; }

}  // namespace Korvalo::Papermint::MoneyPapers
