#pragma once

#include <limits>

#include "engine/graphics/sprite.h"

/// What the placeholder adverts are drawn with. They stand for another party's work, so they bring
/// their own art and take nothing from the game's content.
namespace Korvalo::Local::AdvertLook {

inline constexpr int cardSortingOrder = std::numeric_limits<int>::max();
inline constexpr int bannerSortingOrder = cardSortingOrder - 1;

inline constexpr Engine::Color night = Engine::Rgb(0x232A4A);
inline constexpr Engine::Color dusk = Engine::Rgb(0x4C557D);
inline constexpr Engine::Color haze = Engine::Rgb(0xE2DFF0);
inline constexpr Engine::Color paper = Engine::Rgb(0xFFFCF5);
inline constexpr Engine::Color yellow = Engine::Rgb(0xFFD45E);
inline constexpr Engine::Color green = Engine::Rgb(0x12795A);
inline constexpr Engine::Color purple = Engine::Rgb(0x7550D6);

/// White, to be tinted and stretched; the radius is in canvas units.
Engine::SpriteRef RoundedBox(int radius);
/// A smiling television set.
Engine::SpriteRef Television();

}  // namespace Korvalo::Local::AdvertLook
