#pragma once

#include "engine/core/math.h"

/// The colours of the whole game. The SVG art under content/ uses the same values.
namespace Korvalo::Content::Colors {

// Text is ink on any light or middle tone, and cream or white on ink, slate and the deep tones.
inline constexpr Engine::Color ink = Engine::Rgb(0x1F2A4D);
inline constexpr Engine::Color slate = Engine::Rgb(0x46557F);
inline constexpr Engine::Color steel = Engine::Rgb(0x9AA9C7);
inline constexpr Engine::Color mist = Engine::Rgb(0xDCE4F2);

inline constexpr Engine::Color cream = Engine::Rgb(0xFFF7E6);
inline constexpr Engine::Color sand = Engine::Rgb(0xF5E2BC);
inline constexpr Engine::Color wood = Engine::Rgb(0xDDA564);

inline constexpr Engine::Color paleMint = Engine::Rgb(0xC9F2DF);
inline constexpr Engine::Color mint = Engine::Rgb(0x5FDBA7);
inline constexpr Engine::Color deepMint = Engine::Rgb(0x12795A);

inline constexpr Engine::Color coral = Engine::Rgb(0xFF7D6B);
inline constexpr Engine::Color deepCoral = Engine::Rgb(0xC23B32);

inline constexpr Engine::Color gold = Engine::Rgb(0xFFC93F);
inline constexpr Engine::Color deepGold = Engine::Rgb(0xE0951A);

inline constexpr Engine::Color sky = Engine::Rgb(0x62BDF5);
/// Marks all that is paid for by watching a video.
inline constexpr Engine::Color violet = Engine::Rgb(0x7550D6);

}  // namespace Korvalo::Content::Colors
