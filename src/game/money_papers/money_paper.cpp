/*
 * Keeps a sheet's amount, material and text in agreement, and swaps in the edge mesh while it is
 * covered. Spawning resets a sheet to amount 0 and uncovers it. The texts come from a cache in the
 * pool controller that all its sheets share.
 */
#include "game/money_papers/money_paper.h"

#include <bit>
#include <cstdint>

#include "engine/tweens/tweener.h"
#include "framework/core/numbers/abbreviation.h"

namespace Korvalo::Papermint::MoneyPapers {

using Utility::Extentions::FloatExtentions::AbbrivateNum;

void MoneyPaper::SetAmount(float value) {
  amount = value;
  SetData(Engine::Required(moneyUpgradeDatas).GetDataByAmount(amount));
}

void MoneyPaper::Cover() {
  // A second call would keep the edge mesh as the one to restore.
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
  // Looked up on the first spawn; Cover and Uncover rely on it.
  if (!meshRenderer) meshRenderer = Owner().Get<Engine::MeshRenderer>();
  meshRenderer->material = data.material;
  SetText();
}

void MoneyPaper::SetText() { text->text = amount != 0 ? poolController->TextOf(amount) : ""; }

const std::string& MoneyPaperPoolController::TextOf(float amount) {
  constexpr std::uint32_t spread = 2'654'435'769U;  // 2^32 over the golden ratio.
  const auto bits = std::bit_cast<std::uint32_t>(amount);
  // The product wraps at 32 bits and its top 8 pick a slot from 0 to 255: amount 1 lands in slot
  // 99.
  KeptText& kept = keptTexts[bits * spread >> 24];
  // An unused slot holds no bits, so it differs from every amount and gets filled.
  if (kept.amount != bits) {
    kept.amount = bits;
    kept.text = AbbrivateNum(amount);
  }
  // A clash may rewrite this string later, so a caller that keeps the text needs a copy, as
  // SetText makes.
  return kept.text;
}

}  // namespace Korvalo::Papermint::MoneyPapers
