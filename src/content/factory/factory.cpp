#include "content/factory/factory.h"

#include <utility>

#include "content/factory/machines.h"
#include "content/factory/models/shades.h"
#include "content/factory/placing.h"
#include "content/factory/world_buttons.h"
#include "engine/application/application.h"
#include "engine/physics/box_collider.h"
#include "engine/stage/camera.h"
#include "engine/stage/sun.h"
#include "engine/stage/world_text.h"
#include "framework/ui/cameras/camera_system.h"
#include "game/bands/band_system.h"
#include "game/camera_controllers/camera_controller.h"
#include "game/inputs/world_ui_input_handler.h"
#include "game/upgradables/world_ui_buttons.h"

namespace Korvalo::Content {
namespace {

using namespace FloorPlan;
using Engine::SceneObject;
using Engine::Vec3;
using Papermint::CameraControllers::CameraController;

constexpr float fieldOfView = 44;
constexpr float portraitAspect = 9.0F / 16;
/// A window wider than it is tall shows the bands, and the price buttons with them, smaller than a
/// portrait one of its height turned on its side would. The buttons grow in the hall by up to this
/// much to make up for it; more, and they would touch their neighbours.
constexpr float largestButtonGrowth = 1.36F;
/// Beyond this shape the camera comes closer instead, as far as all the bands still fit above the
/// banner; the screen's bars stand aside in the left corners there.
constexpr float widestAspect = 1.35F;
/// Beyond this shape the camera comes no closer, or the bands would no longer fit in the window's
/// height; a wider window sees more of the line instead.
constexpr float shortestAspect = 16.0F / 9;
/// In a window wider than it is tall, the bands stand this share of its height higher while a band
/// is on offer, whose tags stand at the foot of the view, clear of the bottom bar; no button stands
/// at the top there. With every band open, the back of the line needs the room at the top.
constexpr float liftWhileABandIsOnOffer = 0.04F;
constexpr float liftPerSecond = liftWhileABandIsOnOffer;  // As the camera takes to frame a band.
/// Where the controller puts the camera for one band, at the start of the line.
constexpr Vec3 cameraStart{10, 9.5F, 2.9F};
constexpr float cameraEndZ = paletteBay.z - 0.5F;
/// From the camera to the middle of the open bands.
constexpr float viewingDistance = 19;

void AddSun(SceneObject& root) {
  constexpr float beyondWalls = 9;
  const Vec3 min(backWallX - beyondWalls, 0, hallStart - beyondWalls);
  const Vec3 max(hallFrontX, 4, hallEnd + beyondWalls);
  root.AddChild("Sun").Add<Engine::Sun>().lighting = {
      .sunDirection = glm::normalize(Vec3(-0.62F, -1, 0.62F)),
      .sun = {0.37F, 0.34F, 0.26F, 1},
      .sky = {0.73F, 0.75F, 0.82F, 1},
      .ground = {0.84F, 0.8F, 0.8F, 1},
      .shadowBounds = Engine::Bounds::Between(origin + min, origin + max)};
}

void AddScenery(SceneObject& hall, const FactoryParts& parts) {
  SceneObject& ground = hall.AddChild("Ground");
  Show(ground, parts.meshes.ground, parts.materials.matt, Shadow::None);
  ground.layer = CameraController::cameraControllerLayer;
  ground.Add<Engine::BoxCollider>(Vec3(2 * horizon, 1, 2 * horizon), Vec3(0, -0.5F, 0));

  for (const Engine::MeshRef& section : parts.meshes.hallSections) {
    Show(hall.AddChild("Building"), section, parts.materials.matt);
  }

  SceneObject& name = AddAt(hall, "Name", nameBoard + Vec3(0.005F, 0, 0));
  name.GetTransform().SetLocalRotation(FacingPlayer(0));
  auto& text = name.Add<Engine::WorldText>();
  text.text = "PAPERMINT";
  text.style = {.size = 0.56F, .color = Colors::cream};
  text.size = {3.4F, 0.8F};
}

/// Keeps the pan at the speed at which the bands follow the finger, whatever the window's size.
class PanSpeedFitter final : public Engine::Component {
 public:
  explicit PanSpeedFitter(CameraController& controller) : controller(controller) {}

 private:
  void OnFrame() override {
    const Engine::Handle<const Engine::Camera>& camera = App().GetStage().camera;
    if (!camera) return;
    const float screenHeight = std::max(App().GetScreen().size.y, 1);
    controller->panSpeed = 2 * viewingDistance * camera->HalfExtents().y / screenHeight;
  }

  Engine::Handle<CameraController> controller;
};

/// Grows the price buttons in a window wider than it is tall, and moves those that need it to where
/// they have room.
class ButtonSizeFitter final : public Engine::Component {
 public:
  struct Place {
    Engine::Handle<Engine::Transform> transform;  // Above a button, at scale 1 at first.
    Vec3 portrait;
    LandscapePlace landscape;
  };
  std::vector<Place> places;

 private:
  void OnFrame() override {
    const Engine::Vec2 screen = glm::max(App().GetScreen().size, 1);
    const float aspect = screen.x / screen.y;
    if (aspect == fittedAspect) return;
    fittedAspect = aspect;
    const float scale = std::clamp(aspect, 1.0F, largestButtonGrowth);
    const bool wide = aspect > 1;
    for (const Place& place : places) {
      if (!place.transform) continue;
      place.transform->SetLocalScale(Vec3(place.landscape.grows ? scale : 1));
      place.transform->SetLocalPosition(place.portrait + (wide ? place.landscape.shift : Vec3(0)));
    }
  }

  float fittedAspect = 0;
};

/// Lifts the main camera's view in a window wider than it is tall while a band is on offer.
class ViewLifter final : public Engine::Component {
 private:
  void OnFrame() override {
    Engine::Camera* camera = cameras->MainCamera();
    if (!camera) return;
    const float target = bands->MoneyRollCount < bandCount ? liftWhileABandIsOnOffer : 0;
    // At once when the factory is first shown, and then as the camera frames a new band.
    const float step = std::exchange(isShown, true)
                           ? liftPerSecond * static_cast<float>(GetTime().Delta())
                           : liftWhileABandIsOnOffer;
    camera->wideLift += std::clamp(target - camera->wideLift, -step, step);
  }

  bool isShown = false;

  SystemRef<Systems::Cameras::CameraSystem> cameras;
  SystemRef<Papermint::Systems::BandSystem> bands;
};

void AddControls(SceneObject& root) {
  SceneObject& controls = root.AddChild("Controls");
  controls.Add<Papermint::Inputs::WorldUI_InputHandler>();
  auto& controller = controls.Add<CameraController>();
  controller.minZ = cameraStart.z;
  controller.maxZ = cameraEndZ;
  controls.Add<PanSpeedFitter>(controller);
  controls.Add<ViewLifter>();
  auto& fitter = controls.Add<ButtonSizeFitter>();
  for (const auto* button : root.GetAllInChildren<Papermint::Upgradables::WorldUIButton>(
           Engine::Search::IncludeInactive)) {
    Engine::Transform& place = button->Owner().Parent()->GetTransform();
    const auto* note = place.Owner().Get<LandscapePlaceNote>();
    fitter.places.push_back({place, place.LocalPosition(), note ? note->place : LandscapePlace{}});
  }
}

}  // namespace

void ConfigureMainCamera(Engine::Camera& camera) {
  camera.fieldOfView = fieldOfView;
  camera.narrowestAspect = portraitAspect;
  camera.widestAspect = widestAspect;
  camera.shortestAspect = shortestAspect;
  camera.nearPlane = 4;
  camera.farPlane = horizon;
  camera.background = Colors::lawn;
  camera.GetTransform().SetPosition(cameraStart);
  camera.GetTransform().SetRotation(FacingPlayer(cameraPitch));
}

void BuildFactory(SceneObject& root, const FactoryAssets& assets) {
  const FactoryParts& parts = *assets.parts;
  AddSun(root);
  SceneObject& hall = AddAt(root, "Hall", origin);
  AddScenery(hall, parts);
  AddPalettes(hall, parts);
  AddBands(hall, assets);
  AddPresses(hall, parts);
  AddSlicer(hall, parts);
  AddControls(root);
}

}  // namespace Korvalo::Content
