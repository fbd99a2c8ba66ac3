/*
 * Turns each stamp of the press into money: a ray finds the sheet below, and the value of the
 * arm's level, raised by the arm tweak, goes to both the sheet and the player's currency. The
 * level indexes printMachineData.PrintValues, so SetUpgradeData must have filled that table before
 * the first stamp. Enabling the component is what connects it to the press.
 */
#include "game/machines/print_machine.h"

#include "engine/physics/physics_world.h"
#include "engine/tweens/tweener.h"
#include "framework/core/constants/korva_constants.h"
#include "framework/core/numbers/abbreviation.h"
#include "framework/core/save/saver.h"
#include "game/machines/press_machine.h"
#include "game/money_papers/money_paper.h"
#include "game/tables/table_math.h"
#include "game/upgradables/print_machine_unlock_button.h"
#include "game/upgradables/print_machine_upgrade_button.h"

namespace Korvalo::Papermint::Machines {
namespace {

using Korvalo::Systems::Save::Saver;
using Utility::Extentions::FloatExtentions::AbbrivateNum;

// So a sheet is found down to 3 - 1 = 2 units below the arm.
constexpr float rayLength = 3;  // From one unit above the arm.
constexpr float popDuration = 0.5F;
constexpr float popScale = 2;
constexpr Engine::Color popColor = Engine::Rgb(0xFFEB04);

}  // namespace

void PrintMachine::SetUpgradeData(const PrintMachineData& data) {
  printMachineData = data;
  if (printMachineUnlockButton) {
    printMachineUnlockButton->SetUnlockData(data.UpgradeCosts.at(0), *this);
  }
  printMachineUpgradeButton->SetUpgradeData(data.UpgradeCosts, *this);
  // Restored last, because SetLevel picks from the table stored above.
  SetLevel(Owner().Require<Saver>().GetValue(levelSaveKey, 0), false);
}

void PrintMachine::SetLevel(int value, bool withAnimation) {
  // A level outside the table is replaced by the nearest one it has, and that one is saved back.
  level = NearestIndex(value, printMachineData.PrintValues);
  SetPrintValueText();
  Owner().Require<Saver>().SetValue(levelSaveKey, level);
  text->GetTransform().SetLocalScale(Engine::Vec3(1));
  text->SetColor(Engine::white);
  if (withAnimation) PlayUpgradeAnimation();
}

// Needs a press among the arm's parents; the handle is kept for later calls.
PressMachine& PrintMachine::FindPressMachine() const {
  press = Owner().GetInParents<PressMachine>();
  return *press;
}

void PrintMachine::OnEnable() {
  isActive = true;
  // A locked arm does not hear of the arm tweaks that are bought meanwhile.
  SetPrintValueText();
  ListenWhileEnabled<&PrintMachine::TryPrint>(*this, pressMachine().pressAction);
  printMachineUpgradeButton->Owner().SetActive(true);
  EventManager::RegisterWhileEnabled<&PrintMachine::OnArmTweakUpgradeEvent>(*this);
}

void PrintMachine::TryPrint() {
  const Engine::Ray ray(GetTransform().Position() + Engine::worldUp, -Engine::worldUp);
  const auto hit = App().Physics().RayCast(ray, rayLength, KorvaConstants::MONEYPAPER_LAYERMASK);
  auto* paper = hit ? hit->collider->Owner().Get<MoneyPapers::MoneyPaper>() : nullptr;
  if (!paper) return;

  const float value = printMachineData.PrintValues.at(level) + IncreaseAmount();
  // Only the player's share gets the offer: at value 10 and multiplier 2, the player earns 20 and
  // the sheet gains 10.
  currency->AddCurrency(value * machineSystem->IncomeOfferMultiplier(), false);
  paper->IncreaseAmount(value);
  particle->Emit();
}

float PrintMachine::IncreaseAmount() const {
  return RoundedPercentage(menuUpgradeSystem->ArmTweak_IncreaseValue(),
                           printMachineData.PrintValues[level]);
}

void PrintMachine::SetPrintValueText() {
  // OnEnable may run before the table arrives; SetLevel then writes the text later.
  if (printMachineData.PrintValues.empty()) return;
  printValue = printMachineData.PrintValues[level] + IncreaseAmount();
  text->text = AbbrivateNum(printValue);
}

void PrintMachine::PlayUpgradeAnimation() {
  Tweens().Kill(*text);
  // The scale tween works on the transform, so it takes the text as its id for the Kill above to
  // find it.
  Tweens()
      .Scale(text->GetTransform(), Engine::Vec3(popScale), popDuration)
      .SetEase(upgradeAnimationEase)
      .SetId(*text);
  Tweens()
      .To<&Engine::WorldText::GetColor, &Engine::WorldText::SetColor>(*text, popColor, popDuration)
      .SetEase(upgradeAnimationEase);
  upgradeParticle->Emit();
}

void PrintMachine::SetWorking(bool works) {
  isActive = works;
  // Set before the object is activated, so that showing a ghost does not start it printing.
  SetEnabled(works);
  Owner().SetActive(true);
  text->Owner().SetActive(works);
  Owner().Require<Engine::MeshRenderer>().material = works ? defaultMaterial : transparentMaterial;
}

}  // namespace Korvalo::Papermint::Machines
