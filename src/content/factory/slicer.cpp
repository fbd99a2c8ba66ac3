/*
 * Builds the slicer of the hall: one machine whose single handle carries a knife for each band, so
 * that moving the handle moves all the knives together. AddSlicer sets up the machine and its
 * handle first, then hangs the knives on the handle and ties each one's shreds to the machine's
 * press.
 */
#include <fmt/format.h>

#include "content/factory/machines.h"
#include "content/factory/placing.h"
#include "engine/stage/particle_effect.h"
#include "game/machines/slice_machine.h"

namespace Korvalo::Content {
namespace {

using namespace FloorPlan;
using Engine::SceneObject;
using Papermint::Machines::SliceMachine;
using Papermint::Machines::Slicer;

Slicer& AddKnife(SceneObject& handle, int band, const FactoryParts& parts) {
  SceneObject& object =
      AddInactive(handle, fmt::format("Knife{}", band), {BandX(band), beltHeight, 0});
  Show(object, parts.meshes.knife, parts.materials.glossy);

  auto& shreds = object.AddChild("Shreds").Add<Engine::ParticleEffect>();
  shreds.mesh = parts.meshes.mote;
  shreds.material = parts.materials.puff;
  shreds.moteSize = 0.14F;
  // Half the sheet's width to either side, so that the shreds start along the whole cut.
  shreds.startRadius = {sheetSize.x / 2, 0.3F};
  shreds.rise = 0.7F;
  shreds.fall = 0.6F;

  auto& knife = object.Add<Slicer>();
  knife.particle = shreds;
  return knife;
}

}  // namespace

void AddSlicer(SceneObject& hall, const FactoryParts& parts) {
  SceneObject& object = AddAt(hall, "Slicer", {0, 0, slicerZ});
  SceneObject& handle = object.AddChild("Handle");
  auto& slicer = object.Add<SliceMachine>();
  slicer.handle = handle.GetTransform();
  slicer.handleUpPos = {0, knifeStroke, 0};
  slicer.upEase = Engine::Ease::OutCubic;
  slicer.downEase = Engine::Ease::InCubic;
  for (int band = 0; band < bandCount; ++band) {
    Slicer& knife = AddKnife(handle, band, parts);
    // Knives are added in the order of their bands, so a knife's index here is its band.
    slicer.sliceKnives.emplace_back(knife);
    slicer.pressAction.Add<&Slicer::EmitParticle>(knife);
  }
}

}  // namespace Korvalo::Content
