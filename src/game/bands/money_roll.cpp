/*
 * Picks the roll's material from the money table by the current MoneySpawnValue and turns the roll
 * by game time each frame.
 */
#include "game/bands/money_roll.h"

namespace Korvalo::Papermint::Machines {

void MoneyRoll::SetMoneySpawnValue() {
  SetData(Engine::Required(moneyUpgradeDatas).GetDataByAmount(bandSystem->MoneySpawnValue));
}

void MoneyRoll::OnWake() { speed = Engine::Required(commonData).MONEY_ROLL_SPEED; }

void MoneyRoll::OnEnable() {
  // A disabled roll does not hear of changes, so it catches up before listening again.
  SetMoneySpawnValue();
  ListenWhileEnabled<&MoneyRoll::SetMoneySpawnValue>(*this,
                                                     bandSystem->moneySpawnMoneyChangeAction);
}

void MoneyRoll::OnFrame() {
  GetTransform().Rotate(Engine::worldRight, -speed * static_cast<float>(GetTime().Delta()));
}

}  // namespace Korvalo::Papermint::Machines
