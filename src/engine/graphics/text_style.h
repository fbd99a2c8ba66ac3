#pragma once

#include "engine/core/math.h"

namespace Korvalo::Engine {

enum class TextAlign { Left, Center, Right };

/// How a text is set in its rectangle, where it is centred vertically. A text that would not fit
/// is made smaller until it does. Lengths are in the rectangle's units.
struct TextStyle {
  float size = 24;
  Color color = white;
  TextAlign align = TextAlign::Center;
  /// Breaks lines at spaces; "\n" always does.
  bool wrap = false;
  /// Added between characters, in hundredths of the size.
  float characterSpacing = 0;
  /// As a share of the size, up to 0.15.
  float outlineWidth = 0;
  Color outlineColor = black;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace Korvalo::Engine
