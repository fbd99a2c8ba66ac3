#pragma once

#include <string>

#include "content/factory/parts.h"
#include "game/upgradables/world_ui_buttons.h"

namespace Korvalo::Content {

/// What a price button sells, which decides its size, colour, icon and caption.
enum class Ware { Band, Press, PressLevel, Arm, ArmLevel };

/// Both face the camera and are drawn over the machines. `position` is the button's middle. Each
/// stands on an object of its own, whose scale the window's shape may change.
Papermint::Upgradables::UpgradeWorldUIButton& AddPriceButton(Engine::SceneObject& parent,
                                                             std::string name,
                                                             Engine::Vec3 position, Ware ware,
                                                             const WorldButtonArt& art);
/// Inactive, and narrower than a price button. `position` is the badge's middle.
Papermint::Upgradables::RewardedWorldUIButton& AddVideoButton(Engine::SceneObject& parent,
                                                              std::string name,
                                                              Engine::Vec3 position,
                                                              const WorldButtonArt& art);

/// Swells quickly and settles back to 0.
Engine::Curve PopCurve(float peak);

}  // namespace Korvalo::Content
