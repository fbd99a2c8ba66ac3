#include <fmt/format.h>

#include "content/factory/machines.h"
#include "content/factory/placing.h"
#include "content/factory/world_buttons.h"
#include "engine/stage/mesh_renderer.h"
#include "game/bands/band_manager.h"
#include "game/bands/money_roll.h"
#include "game/money_papers/paper_spawner.h"
#include "game/money_papers/path.h"
#include "game/upgradables/band_unlock_button.h"

namespace Korvalo::Content {
namespace {

using namespace FloorPlan;
using namespace Papermint::Machines;
using Engine::SceneObject;
using Engine::Vec3;
using Papermint::MoneyPapers::PaperSpawner;
using Papermint::MoneyPapers::Path;
using Papermint::Upgradables::BandUnlockButton;

/// The offer of a band repeats along it, so that one button is in view wherever the camera stands.
constexpr int offerButtonCount = 6;
constexpr float offerButtonPitch = 1.5F * pressPitch;
// Where the tags grow closer together, a little back towards the open bands and no larger, clear of
// the screen's bottom bar below them and of the arms' tags above.
constexpr LandscapePlace offerButtonInLandscape{{-1.2F, 0.3F, 0}, false};
constexpr Vec3 firstOfferButton{0.05F, beltHeight + 0.4F, PressZ(0) + 0.2F};

void AddRoll(SceneObject& band, const FactoryAssets& assets) {
  SceneObject& object = AddAt(band, "Roll", rollAxle);
  auto& roll = object.Add<MoneyRoll>();
  roll.commonData = assets.commonData;
  roll.moneyUpgradeDatas = assets.parts->banknotes;
  roll.meshRenderer = object.Add<Engine::MeshRenderer>(assets.parts->meshes.roll, nullptr);
}

/// Off the end of the belt, over the lanes between, and down onto the palette.
Path& AddCutPath(SceneObject& band, int index) {
  const Vec3 takeOff(0, beltHeight + 0.35F, bandEnd + 0.2F);
  const Vec3 landing = paletteBay + Vec3(-BandX(index), 1.1F, 0);
  const Vec3 crest = glm::mix(takeOff, landing, Vec3(0.5F, 0, 0.55F)) + Vec3(0, 1.6F, 0);

  SceneObject& object = band.AddChild("CutPath");
  auto& path = object.Add<Path>();
  for (const Vec3& waypoint : {takeOff, crest, landing}) {
    path.transforms.emplace_back(AddAt(object, "Waypoint", waypoint).GetTransform());
  }
  return path;
}

Band& AddBand(SceneObject& bands, int index, const FactoryAssets& assets) {
  SceneObject& object = AddAt(bands, fmt::format("Band{}", index), {BandX(index), 0, 0});
  object.SetActive(index == 0);
  Show(object, assets.parts->meshes.band, assets.parts->materials.matt);
  AddRoll(object, assets);
  AddAt(object, "Spawner", {0, beltHeight, 0}).Add<PaperSpawner>().path = AddCutPath(object, index);
  return object.Add<Band>();
}

/// A ghost of band `index` with its price. It hangs on the band before, and so shows once that is
/// open.
BandUnlockButton& AddOffer(SceneObject& previousBand, int index, const FactoryParts& parts) {
  SceneObject& object = AddAt(previousBand, fmt::format("Band{}Offer", index), {bandPitch, 0, 0});
  SaveByName(object);
  Show(object, parts.meshes.bandGhost, parts.materials.ghost);

  auto& offer = object.Add<BandUnlockButton>();
  offer.saveCount = index + 1;
  for (int i = 0; i < offerButtonCount; ++i) {
    const Vec3 place = firstOfferButton + Vec3(0, 0, static_cast<float>(i) * offerButtonPitch);
    offer.upgradeWorldUIButtons.emplace_back(
        AddPriceButton(object, fmt::format("Band{}Unlock", index), place, Ware::Band, parts.buttons,
                       offerButtonInLandscape));
  }
  return offer;
}

SceneObject& AddStores(SceneObject& bands, int lane, const FactoryParts& parts) {
  // Each lane's are moved along a little, so that they do not line up.
  const Vec3 place(BandX(lane), 0, static_cast<float>((lane * 2) % 3) * 2.3F - 1.2F);
  SceneObject& stores = AddAt(bands, fmt::format("Lane{}Stores", lane), place);
  Show(stores, parts.meshes.stores, parts.materials.matt);
  return stores;
}

}  // namespace

void AddBands(SceneObject& hall, const FactoryAssets& assets) {
  SceneObject& bands = hall.AddChild("Bands");
  auto& manager = bands.Add<BandManager>();
  manager.BandsManagerUpgradeData = assets.parts->bandPrices;
  manager.bands.emplace_back(AddBand(bands, 0, assets));

  for (int index = 1; index < bandCount; ++index) {
    Band& previous = *manager.bands.back();
    Band& band = AddBand(bands, index, assets);
    BandUnlockButton& offer = AddOffer(previous.Owner(), index, *assets.parts);
    offer.unlockObject = band.Owner();
    // Opening a band clears the lane in front of it for the next offer.
    if (index + 1 < bandCount) offer.hideObject = AddStores(bands, index + 1, *assets.parts);
    previous.bandUnlockButton = offer;
    manager.bands.emplace_back(band);
  }
}

}  // namespace Korvalo::Content
