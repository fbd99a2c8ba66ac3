#pragma once

#include <string>

#include "content/factory/parts.h"
#include "game/upgradables/world_ui_buttons.h"

namespace Korvalo::Content {

/// What a price button sells, which decides its size, colour, icon and caption.
enum class Ware { Band, Press, PressLevel, Arm, ArmLevel };

/// In a window wider than it is tall, the buttons grow and stand closer together. This moves one's
/// place from where it stands in a taller window, in its parent's space, to where it has room, and
/// may keep it from growing.
struct LandscapePlace {
  Engine::Vec3 shift{0};
  bool grows = true;
};

/// Carries a LandscapePlace on the object of a button's place, where it is not the usual one.
class LandscapePlaceNote final : public Engine::Component {
 public:
  explicit LandscapePlaceNote(LandscapePlace place) : place(place) {}

  LandscapePlace place;
};

/// Both face the camera and are drawn over the machines. `position` is the button's middle. Each
/// stands on an object of its own, whose scale and place the window's shape may change.
Papermint::Upgradables::UpgradeWorldUIButton& AddPriceButton(Engine::SceneObject& parent,
                                                             std::string name,
                                                             Engine::Vec3 position, Ware ware,
                                                             const WorldButtonArt& art,
                                                             LandscapePlace landscape = {});
/// Inactive, and narrower than a price button. It takes the place of a price button whose middle is
/// at `position` and which stands in the same place in landscape: inside the area that the price
/// button took, at its left end, so that a tap on the price that it replaces does not land on it.
Papermint::Upgradables::RewardedWorldUIButton& AddVideoButton(Engine::SceneObject& parent,
                                                              std::string name,
                                                              Engine::Vec3 position,
                                                              const WorldButtonArt& art,
                                                              LandscapePlace landscape = {});

/// Swells quickly and settles back to 0.
Engine::Curve PopCurve(float peak);

}  // namespace Korvalo::Content
