#include "content/factory/world_buttons.h"

#include "content/factory/placing.h"
#include "content/palette.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/rect_tree.h"

namespace Korvalo::Content {
namespace {

using Engine::SceneObject;
using Engine::SpriteRef;
using Engine::TextAlign;
using Engine::Vec2;
using Papermint::Upgradables::RewardedWorldUIButton;
using Papermint::Upgradables::UpgradeWorldUIButton;

// World units for each canvas unit. With all bands open, a small button is 44 pixels of 960 high.
constexpr float smallUnit = 0.0096F;
constexpr float largeUnit = 0.0122F;
/// Each unit nearer to the player makes a button this much smaller, so that all look alike.
constexpr float shrinkWithNearness = 0.021F;

// In canvas units from the plate's middle: an icon on the left, and two lines beside it.
constexpr Vec2 plateSize{212, 94};
constexpr Vec2 iconSize{52};
constexpr Vec2 iconPlace{-69, 4};
constexpr float linesLeft = -38;
constexpr float linesRight = 89;
constexpr float captionY = 23;
constexpr float captionSize = 24;
constexpr float levelLeft = 50;
constexpr float priceY = -11;
constexpr float priceSize = 37;
constexpr float coinSize = 29;
// The video's badge is narrower, with its icon above one word.
constexpr Vec2 badgeSize{96, 94};
constexpr Vec2 badgeIconPlace{0, 17};
constexpr float badgeWordY = -25;
constexpr float badgeWordSize = 28;

struct Look {
  SpriteRef plate;
  SpriteRef icon;
  std::string caption;
  float unit = smallUnit;
  bool showsLevel = false;
};

Look LookOf(Ware ware, const WorldButtonArt& art) {
  switch (ware) {
    case Ware::Band: return {art.unlockPlate, art.band, "NEW BAND", largeUnit};
    case Ware::Press: return {art.unlockPlate, art.press, "NEW PRESS", largeUnit};
    case Ware::PressLevel: return {art.upgradePlate, art.faster, "SPEED", smallUnit, true};
    case Ware::Arm: return {art.unlockPlate, art.arm, "NEW ARM"};
    case Ware::ArmLevel: break;
  }
  return {art.upgradePlate, art.levelUp, "LEVEL", smallUnit, true};
}

/// The button's object with its collider, plate and icon. Returns the plate.
Engine::Image& AddPlate(SceneObject& object, const Look& look, Vec2 size = plateSize,
                        Vec2 iconAt = iconPlace) {
  object.GetTransform().SetLocalRotation(FacingPlayer(FloorPlan::cameraPitch));
  const float nearness = std::max(0.0F, object.GetTransform().Position().x - FloorPlan::origin.x);
  const float unit = look.unit * (1 - nearness * shrinkWithNearness);
  Engine::MakeWorldCanvas(object, size, unit).floats = true;
  object.Add<Engine::BoxCollider>(Engine::Vec3(size, 1));
  auto& plate = Engine::AddImage(object, "Plate", Engine::Layout::Stretched(), look.plate);
  Engine::AddImage(object, "Icon", Engine::Layout::Centered(iconSize, iconAt), look.icon);
  return plate;
}

struct Line {
  float y = 0;
  float size = 0;
  float left = linesLeft;
  float right = linesRight;
  Engine::Color color = Colors::ink;
};

// A line is 1.3 sizes tall. That leaves a margin above and below the capitals, over which the input
// handler lets a panel of the screen reach without keeping a price from its taps; in a tighter line
// such a panel would hide the tops of the figures.
Engine::Text& AddLine(SceneObject& button, std::string name, std::string text, const Line& line) {
  const auto layout = Engine::Layout::Centered({line.right - line.left, line.size * 1.3F},
                                               {(line.left + line.right) / 2, line.y});
  return Engine::AddLabel(button, std::move(name), layout, std::move(text),
                          {.size = line.size, .color = line.color, .align = TextAlign::Left});
}

/// The object that stands for the button's place.
SceneObject& AddPlace(SceneObject& parent, const std::string& name, Engine::Vec3 position,
                      LandscapePlace landscape) {
  SceneObject& place = AddAt(parent, name + "Place", position);
  if (landscape.shift != Engine::Vec3(0) || !landscape.grows) {
    place.Add<LandscapePlaceNote>(landscape);
  }
  return place;
}

}  // namespace

UpgradeWorldUIButton& AddPriceButton(SceneObject& parent, std::string name, Engine::Vec3 position,
                                     Ware ware, const WorldButtonArt& art,
                                     LandscapePlace landscape) {
  const Look look = LookOf(ware, art);
  SceneObject& object = AddAt(AddPlace(parent, name, position, landscape), name, {});
  auto& button = object.Add<UpgradeWorldUIButton>();
  button.image = AddPlate(object, look);
  button.activeSprite = look.plate;
  button.deactiveSprite = art.unaffordablePlate;
  button.scaleEase = PopCurve(0.5F);

  AddLine(object, "Caption", look.caption, {captionY, captionSize});
  button.levelText = AddLine(object, "Level", "", {captionY, captionSize, levelLeft});
  button.levelText->Owner().SetActive(look.showsLevel);
  const Vec2 coinPlace(linesLeft + coinSize / 2 - 2, priceY);
  Engine::AddImage(object, "Coin", Engine::Layout::Centered(Vec2(coinSize), coinPlace), art.coin);
  button.priceText = AddLine(object, "Price", "", {priceY, priceSize, linesLeft + coinSize});
  return button;
}

RewardedWorldUIButton& AddVideoButton(SceneObject& parent, std::string name, Engine::Vec3 position,
                                      const WorldButtonArt& art, LandscapePlace landscape) {
  SceneObject& object = AddInactive(AddPlace(parent, name, position, landscape), name, {});
  AddPlate(object, {art.videoPlate, art.video}, badgeSize, badgeIconPlace);
  // Flush with the price button's left end, where its icon stood. Its scale is the unit, and the
  // plate's right is the hall's +Z.
  const float toLeftEnd = (badgeSize.x - plateSize.x) / 2 * object.GetTransform().LocalScale().x;
  object.GetTransform().SetLocalPosition({0, 0, toLeftEnd});
  const auto wordPlace =
      Engine::Layout::Centered({badgeSize.x, badgeWordSize * 1.3F}, {0, badgeWordY});
  auto& word =
      Engine::AddLabel(object, "Price", wordPlace, "FREE",
                       {.size = badgeWordSize, .color = Engine::white, .align = TextAlign::Center});
  auto& button = object.Add<RewardedWorldUIButton>();
  button.priceText = word;
  return button;
}

Engine::Curve PopCurve(float peak) { return {{0, 0, 0, 5 * peak}, {0.3F, peak}, {1, 0}}; }

}  // namespace Korvalo::Content
