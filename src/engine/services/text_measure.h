#pragma once

#include <string_view>

#include "engine/graphics/text_style.h"

namespace Korvalo::Engine {

/// Tells where a text stands in its rectangle as it is drawn, for what must know whether a player
/// can read it. It needs a font, but no renderer.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;

  /// In the rectangle's units. Across, from where the lines begin to where the widest ends, by the
  /// characters' advances; up, from the last line's baseline to the top of the first line's
  /// capitals. Of no size, at the rectangle's centre, where nothing would be drawn.
  virtual Rect Bounds(std::string_view text, const TextStyle& style, const Rect& rect) = 0;
};

/// Without a font, every text may fill its whole rectangle.
class NoTextMeasure final : public TextMeasure {
 public:
  Rect Bounds(std::string_view /*text*/, const TextStyle& /*style*/, const Rect& rect) override {
    return rect;
  }
};

}  // namespace Korvalo::Engine
