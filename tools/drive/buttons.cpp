/*
 * Lists what can be pressed at the moment, with its place in screenshot pixels, its size and its
 * price. Buttons in the world are found through their colliders and projected by the stage's
 * camera; those on the screen come from the canvases. ActiveButtons puts the world first and the
 * screen after it, and FindButton depends on that order to choose between buttons of the same
 * name.
 */
#include "drive/buttons.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/application/application.h"
#include "engine/physics/physics_world.h"
#include "engine/stage/camera.h"
#include "engine/stage/stage.h"
#include "engine/ui/canvases.h"
#include "engine/ui/controls.h"
#include "framework/core/constants/korva_constants.h"
#include "game/inputs/clickable.h"
#include "game/menu_screen/menu_upgrade_button.h"
#include "game/upgradables/world_ui_buttons.h"

namespace Korvalo::Drive {
namespace {

using Engine::Vec2;
using Engine::Vec3;

// A world button carries its own price, while in the menu the price belongs to a row above the
// object that is clicked. A row with no next step has no price.
std::optional<double> PriceOn(const Engine::SceneObject& object) {
  if (const auto* button = object.Get<Papermint::Upgradables::UpgradeWorldUIButton>()) {
    return button->Price();
  }
  const auto* row = object.GetInParents<Papermint::MenuUpgrades::MenuUpgradeButton>();
  if (row && row->HasNextStep()) return row->GetBuyButtonValue();
  return std::nullopt;
}

// Projects the eight corners of the box and measures the upright rectangle around them, so a
// turned box counts with its full spread.
Vec2 SizeOnScreen(const Engine::BoxCollider& collider, const Engine::Camera& camera) {
  const Engine::Bounds& box = collider.Box();
  // Starts inside out, so that the first corner sets both limits.
  Vec2 min(std::numeric_limits<float>::max());
  Vec2 max = -min;
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of the corner pick a side on each axis: corner 5 is binary 101 and gives (1,
    // -1, 1).
    const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) * 2.0F - 1.0F;
    const Vec2 point = camera.WorldToScreenPoint(Engine::TransformPoint(
        collider.GetTransform().LocalToWorld(), box.center + side * box.extents));
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return max - min;
}

std::vector<Button> WorldButtons(Engine::Application& app) {
  std::vector<Button> buttons;
  const Engine::Camera* camera = app.GetStage().camera.Get();
  // Without a camera there are no points to give, but ActiveButtons still lists the screen's
  // buttons.
  if (!camera) return buttons;
  // The sheets are nearly all of the colliders, and none of them is a button.
  for (const Engine::BoxCollider* collider :
       app.Physics().Colliders(~KorvaConstants::MONEYPAPER_LAYERMASK)) {
    const Engine::SceneObject& object = collider->Owner();
    if (!object.Get<Papermint::Inputs::IClickable>()) continue;
    const Vec3 center =
        Engine::TransformPoint(object.GetTransform().LocalToWorld(), collider->Box().center);
    buttons.push_back({object.Name(), Flipped(camera->WorldToScreenPoint(center), app),
                       SizeOnScreen(*collider, *camera), PriceOn(object), center});
  }
  const float middle = static_cast<float>(app.GetScreen().size.x) / 2;
  // With a middle of 270, a button at x = 300 comes before one of the same name at x = 100, being
  // 30 pixels away and not 170.
  std::ranges::sort(buttons, {}, [middle](const Button& button) {
    return std::pair(std::string_view(button.name), std::abs(button.center.x - middle));
  });
  return buttons;
}

/// From the top down, since a pop-up's contents grow from the middle.
Vec2 UncoveredPoint(const Engine::Clickable& background, const Engine::Rect& rect,
                    const Engine::Canvases& canvases, float screenHeight) {
  constexpr int steps = 32;
  // Points above the screen are not tried, even if the rectangle reaches that far.
  const float top = std::min(rect.Max().y, screenHeight);
  const auto pointAt = [&](int step) {
    return Vec2(rect.Center().x, glm::mix(top, rect.y, static_cast<float>(step) / steps));
  };
  // Leaves out both edges. On a rectangle from 0 to 960 the first try is at 930 and the last at
  // 30.
  for (int step = 1; step < steps; ++step) {
    if (canvases.ReceiverAt(pointAt(step)) == &background) return pointAt(step);
  }
  // When every point is covered this still gives one, so the result is no proof that a tap there
  // reaches the background.
  return pointAt(1);
}

Button ScreenButton(const Engine::Clickable& clickable, Engine::Application& app) {
  const Engine::SceneObject& object = clickable.Owner();
  const Engine::Rect rect = clickable.GetRectTransform().ScreenRect();
  const auto height = static_cast<float>(app.GetScreen().size.y);
  // The middle of a background tends to lie under the contents of its pop-up, so another point is
  // looked for.
  const Vec2 point = object.Name() == "Background"
                         ? UncoveredPoint(clickable, rect, app.GetCanvases(), height)
                         : rect.Center();
  // Leaves worldCenter empty, which is how the callers tell a screen button from a world one.
  return {object.Name(), Flipped(point, app), rect.Size(), PriceOn(object)};
}

}  // namespace

std::vector<Button> ActiveButtons(Engine::Application& app) {
  std::vector<Button> buttons = WorldButtons(app);
  for (const Engine::Clickable* clickable : app.GetCanvases().Clickables()) {
    buttons.push_back(ScreenButton(*clickable, app));
  }
  return buttons;
}

// The result points into the given vector, so it is good only while that vector lives unchanged.
const Button* FindButton(const std::vector<Button>& buttons, std::string_view name) {
  const Button* found = nullptr;
  for (const Button& button : buttons) {
    // A screen button replaces whatever was found, so the last one wins, even over the world. A
    // world button counts only while nothing is found, so the first one wins.
    if (button.name == name && (!found || !button.worldCenter)) found = &button;
  }
  return found;
}

// Its own inverse: at a height of 960, a y of 100 becomes 860 and 860 becomes 100 again.
Vec2 Flipped(Vec2 point, const Engine::Application& app) {
  return {point.x, static_cast<float>(app.GetScreen().size.y) - point.y};
}

}  // namespace Korvalo::Drive
