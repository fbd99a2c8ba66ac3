/*
 * Defines compile-time colours beside those of the palette, so that model code names both kinds
 * alike.
 */
#pragma once

#include "content/palette.h"

/// Shades of the game's colours that only the models use.
namespace Korvalo::Content::Colors {

inline constexpr Engine::Color paleSand = Engine::Rgb(0xFBEDD0);
inline constexpr Engine::Color darkWood = Engine::Rgb(0xB07A45);
inline constexpr Engine::Color belt = Engine::Rgb(0x36436B);
inline constexpr Engine::Color wall = Engine::Rgb(0xB5F0D8);
inline constexpr Engine::Color dado = Engine::Rgb(0x3DBE94);
inline constexpr Engine::Color glass = Engine::Rgb(0x8FD6FF);
inline constexpr Engine::Color lawn = Engine::Rgb(0x9BDE8F);
inline constexpr Engine::Color leaf = Engine::Rgb(0x3FB876);
// The single tone that PressGhost and ArmFrameGhost give to their whole shape, so a change here
// affects both.
inline constexpr Engine::Color ghost = Engine::Rgb(0x6CCBFF);
inline constexpr Engine::Color skin = Engine::Rgb(0xFFCFA8);

}  // namespace Korvalo::Content::Colors
