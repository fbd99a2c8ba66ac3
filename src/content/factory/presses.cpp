#include <fmt/format.h>

#include "content/factory/machines.h"
#include "content/factory/placing.h"
#include "content/factory/world_buttons.h"
#include "engine/stage/particle_effect.h"
#include "engine/stage/world_text.h"
#include "game/camera_controllers/camera_controller.h"
#include "game/machines/machines_manager.h"
#include "game/machines/press_machine.h"
#include "game/machines/print_machine.h"
#include "game/upgradables/press_machine_unlock_button.h"
#include "game/upgradables/print_machine_unlock_button.h"
#include "game/upgradables/print_machine_upgrade_button.h"

namespace Korvalo::Content {
namespace {

using namespace FloorPlan;
using namespace Papermint::Machines;
using namespace Papermint::Upgradables;
using Engine::ParticleEffect;
using Engine::SceneObject;
using Engine::Vec3;

constexpr Vec3 stampLanding{0, beltHeight + sheetSize.y, 0};

// From the floor under a stamp. An arm's button is seen beside its head, between two belts.
constexpr Vec3 armButton{-0.8F, beltHeight + 0.42F, 1.75F};
/// In a window wider than it is tall the tags grow, and the sides of the view are seen more aslant,
/// where an arm's display, nearer to the camera, moves under its tag as the line is panned. There
/// the tag stands nearer, on its line to the camera that frames every band, so that on the screen
/// it stands as high, and midway between its display and the next press's. It comes this share of
/// the way to the display's distance: half leaves the display under it at the sides of the view,
/// and all of it brings it down onto the tag of the band on offer where the camera frames one band.
constexpr float shareOfTheWay = 0.75F;
LandscapePlace ArmButtonInLandscape(Vec3 floor) {
  using Papermint::CameraControllers::CameraController;
  const Vec3 camera(CameraController::Framing(bandCount) - Engine::Vec2(origin), 0);
  const Vec3 forward = FacingPlayer(cameraPitch) * Engine::worldForward;
  const auto depth = [&](Vec3 point) { return glm::dot(point - camera, forward); };
  const Vec3 button(Engine::Vec2(floor + armButton), 0);
  const float nearer = shareOfTheWay * (1 - depth(floor + armDisplay) / depth(button));
  return {(camera - button) * nearer + Vec3(0, 0, pressPitch / 2 - armButton.z)};
}
constexpr Vec3 speedButton{pressBody.x + 0.2F, 1.5F, armButton.z};
// Well to the right, clear of the speed of the press before it also where buttons grow.
constexpr Vec3 pressOfferButton{speedButton.x - 0.9F, speedButton.y, 1.2F};

/// Builds one press and its offer.
class PressBuilder {
 public:
  PressBuilder(int index, const FactoryParts& parts)
      : parts(parts),
        name(fmt::format("Press{}", index)),
        paint(parts.materials.pressPaints.at(index)),
        place(0, 0, PressZ(index)) {}

  PressMachine& AddPress(SceneObject& presses) const {
    SceneObject& object = AddInactive(presses, name, place);
    SaveByName(object);
    Show(object, parts.meshes.pressBody, paint);

    auto& press = object.Add<PressMachine>();
    press.handleUpPos = {0, stampStroke, 0};
    // Up at once and down at the last moment, so that the sheets pass freely in between.
    press.upEase = Engine::Ease::OutQuart;
    press.downEase = Engine::Ease::InQuart;
    press.handle = AddAt(object, "Handle", press.handleUpPos).GetTransform();
    Show(press.handle->Owner(), parts.meshes.pressPiston, paint, Shadow::None);
    press.upgradeWorldUIButton =
        AddPriceButton(object, name + "Upgrade", speedButton, Ware::PressLevel, parts.buttons);
    for (int band = 0; band < bandCount; ++band) AddArm(press, band);
    return press;
  }

  /// A ghost of the press with its first arm.
  PressMachineUnlockButton& AddOffer(SceneObject& presses) const {
    SceneObject& object = AddAt(presses, name + "Offer", place);
    SaveByName(object);
    Show(object, parts.meshes.pressGhost, parts.materials.ghost);

    auto& offer = object.Add<PressMachineUnlockButton>();
    offer.upgradeWorldUIButton =
        AddPriceButton(object, name + "Unlock", pressOfferButton, Ware::Press, parts.buttons);
    return offer;
  }

 private:
  /// The first arm comes with the press, which therefore earns at once. The press's bridge grows by
  /// one frame with each further arm.
  void AddArm(PressMachine& press, int band) const {
    const std::string armName = fmt::format("{}Arm{}", name, band);
    const Vec3 floor(BandX(band), 0, 0);
    SceneObject& stamp = AddAt(press.handle->Owner(), armName, floor + stampLanding);
    SaveByName(stamp);
    Show(stamp, parts.meshes.stamp, parts.materials.stampPaint);

    auto& arm = stamp.Add<PrintMachine>();
    arm.armIndex = band;
    arm.defaultMaterial = parts.materials.stampPaint;
    arm.transparentMaterial = parts.materials.ghost;
    arm.upgradeAnimationEase = PopCurve(0.7F);
    arm.printMachineUpgradeButton = AddArmLevels(press.Owner(), armName, floor);
    SceneObject& frame = AddFrame(press.Owner(), arm, floor);

    if (band > 0) {
      stamp.SetActive(false);
      frame.SetActive(false);
      PrintMachineUnlockButton& offer = AddArmOffer(press.Owner(), armName, floor);
      offer.unlockObject = frame;
      offer.previousUnlockButton = press.printMachines.back()->printMachineUnlockButton;
      arm.printMachineUnlockButton = offer;
    }
    press.printMachines.emplace_back(arm);
  }

  /// All of an arm that does not move with the stamp.
  SceneObject& AddFrame(SceneObject& press, PrintMachine& arm, Vec3 floor) const {
    SceneObject& frame = AddAt(press, arm.Owner().Name() + "Frame", floor);
    Show(frame, parts.meshes.armFrame, paint);
    arm.text = AddDisplay(frame);
    arm.particle = AddPuff(frame);
    arm.upgradeParticle = AddSparks(frame);
    return frame;
  }

  static Engine::WorldText& AddDisplay(SceneObject& frame) {
    SceneObject& object = AddAt(frame, "Value", armDisplay + Vec3(0.005F, 0.005F, 0));
    object.GetTransform().SetLocalRotation(FacingPlayer(90 - armDisplayTilt));
    auto& text = object.Add<Engine::WorldText>();
    text.style.size = 0.36F;
    text.size = {0.94F, 0.48F};
    return text;
  }

  ParticleEffect& AddPuff(SceneObject& frame) const {
    auto& puff = AddAt(frame, "Puff", stampLanding).Add<ParticleEffect>();
    puff.mesh = parts.meshes.mote;
    puff.material = parts.materials.puff;
    puff.motesPerParticle = 10;
    puff.lifetime = 0.45F;
    puff.moteSize = 0.46F;
    puff.startRadius = Engine::Vec2(sheetSize.x, sheetSize.z) * 0.55F;
    puff.spread = 0.4F;
    puff.rise = 0.35F;
    return puff;
  }

  ParticleEffect& AddSparks(SceneObject& frame) const {
    auto& sparks = AddAt(frame, "Sparks", armDisplay).Add<ParticleEffect>();
    sparks.mesh = parts.meshes.mote;
    sparks.material = parts.materials.spark;
    sparks.motesPerParticle = 12;
    sparks.lifetime = 0.7F;
    sparks.moteSize = 0.24F;
    sparks.startRadius = {0.3F, 0.5F};
    sparks.spread = 0.9F;
    sparks.rise = 1.4F;
    sparks.fall = 1.2F;
    return sparks;
  }

  PrintMachineUpgradeButton& AddArmLevels(SceneObject& press, const std::string& armName,
                                          Vec3 floor) const {
    SceneObject& object = AddInactive(press, armName + "Levels", floor);
    SaveByName(object);
    auto& levels = object.Add<PrintMachineUpgradeButton>();
    levels.upgradeWorldUIButton =
        AddPriceButton(object, armName + "Upgrade", armButton, Ware::ArmLevel, parts.buttons,
                       ArmButtonInLandscape(floor));
    levels.rewardedWorldUIButton = AddVideoButton(object, armName + "Rewarded", armButton,
                                                  parts.buttons, ArmButtonInLandscape(floor));
    return levels;
  }

  PrintMachineUnlockButton& AddArmOffer(SceneObject& press, const std::string& armName,
                                        Vec3 floor) const {
    SceneObject& object = AddInactive(press, armName + "Offer", floor);
    SaveByName(object);
    Show(object, parts.meshes.armFrameGhost, parts.materials.ghost);
    auto& offer = object.Add<PrintMachineUnlockButton>();
    offer.upgradeWorldUIButton = AddPriceButton(object, armName + "Unlock", armButton, Ware::Arm,
                                                parts.buttons, ArmButtonInLandscape(floor));
    return offer;
  }

  const FactoryParts& parts;
  std::string name;
  Engine::MaterialRef paint;
  Vec3 place;
};

}  // namespace

void AddPresses(SceneObject& hall, const FactoryParts& parts) {
  SceneObject& presses = hall.AddChild("Presses");
  auto& manager = presses.Add<MachinesManager>();
  for (int index = 0; index < pressCount; ++index) {
    const PressBuilder builder(index, parts);
    manager.unlockDatas.push_back(
        {builder.AddPress(presses), builder.AddOffer(presses), parts.presses.at(index)});
  }
}

}  // namespace Korvalo::Content
