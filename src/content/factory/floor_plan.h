#pragma once

#include "engine/core/math.h"
#include "framework/core/constants/korva_constants.h"

/// Where things stand in the hall. The origin is on the floor under the head of the first band.
/// The player sees +X as "towards me" and +Z as "to the right".
namespace Korvalo::Content::FloorPlan {

/// The hall's origin in the world. The camera's own X and Y are fixed by the band count, so this is
/// what sets its distance; Z must be 0, because the sheets' slots are world coordinates.
inline constexpr Engine::Vec3 origin{-1, -5.5F, 0};

/// Degrees below the horizon.
inline constexpr float cameraPitch = 50.3F;

inline constexpr int bandCount = 5;
inline constexpr float bandPitch = 2.3F;
constexpr float BandX(int band) { return static_cast<float>(band) * bandPitch; }

inline constexpr float slotLength = KorvaConstants::MONEY_SIZE;
constexpr float SlotZ(int slot) { return static_cast<float>(slot) * slotLength; }

inline constexpr Engine::Vec3 sheetSize{1.42F, 0.03F, 0.79F};
inline constexpr float beltHeight = 0.5F;
inline constexpr float beltWidth = 1.54F;

inline constexpr int notesAroundRoll = 6;
inline constexpr float rollRadius = 0.76F;
inline constexpr Engine::Vec3 rollAxle{0, beltHeight + sheetSize.y + rollRadius, -0.05F};

inline constexpr int pressCount = 8;
inline constexpr int firstPressSlot = 4;
inline constexpr int slotsPerPress = 5;
inline constexpr float pressPitch = SlotZ(slotsPerPress);
constexpr float PressZ(int press) { return SlotZ(firstPressSlot + press * slotsPerPress); }
/// The middle of a press's body, from the point under its first stamp.
inline constexpr Engine::Vec3 pressBody{-2.35F, 0, -0.45F};
inline constexpr float stampStroke = 0.5F;
/// The screen on which an arm shows its value, from the floor under its stamp.
inline constexpr Engine::Vec3 armDisplay{-0.06F, 1.9F, 0};
inline constexpr float armDisplayTilt = 38;  // Degrees from lying flat.

inline constexpr int bandCapacity = firstPressSlot + pressCount * slotsPerPress + 1;
/// Between the last two slots, where a gap between sheets passes on every tick.
inline constexpr float slicerZ = SlotZ(bandCapacity) - slotLength / 2;
inline constexpr float knifeStroke = 0.5F;
inline constexpr float bandStart = -1.15F;
inline constexpr float bandEnd = SlotZ(bandCapacity) + 0.75F;

/// The middle of the palette that is being filled. Full ones roll towards the player.
inline constexpr Engine::Vec3 paletteBay{0, 0.22F, bandEnd + 3.9F};
inline constexpr Engine::Vec3 paletteSize{1.8F, 0.26F, 4.7F};

/// Farther than the widest window sees.
inline constexpr float horizon = 120;
inline constexpr float backWallX = -5.6F;
inline constexpr float hallFrontX = 20;
inline constexpr float hallStart = -6.8F;
inline constexpr int wallBayCount = 14;
inline constexpr float hallEnd = hallStart + wallBayCount * pressPitch;
/// The middle of the board that carries the factory's name.
inline constexpr Engine::Vec3 nameBoard{backWallX + 0.42F, 3.2F, hallStart + 2.5F * pressPitch};

}  // namespace Korvalo::Content::FloorPlan
