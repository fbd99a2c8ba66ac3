/*
 * Turns images and texts into entries of the draw list; an image with no alpha left and an empty
 * text add none.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

namespace Korvalo::Engine {

void Image::Draw(std::vector<FlatDraw>& flats, const Mat4& placement, float opacity) const {
  const ImageLook look{.sprite = sprite.get(),
                       .color = {Vec3(color), color.a * opacity},
                       .sliced = sliced,
                       .borderScale = borderScale,
                       .fill = fill,
                       .fillAmount = std::clamp(fillAmount, 0.0F, 1.0F)};
  if (look.color.a > 0) flats.push_back({placement, DrawnRect(), look});
}

Rect Image::DrawnRect() const {
  const Rect& rect = GetRectTransform().GetRect();
  if (!preserveAspect || !sprite) return rect;
  const Vec2 fits = rect.Size() / sprite->size;
  // The smaller ratio keeps the whole sprite inside: one of 100 by 50 in a rectangle of 200 by 200
  // is scaled by 2, not 4, and drawn centered at 200 by 100.
  const Vec2 size = sprite->size * std::min(fits.x, fits.y);
  const Vec2 min = rect.Center() - size / 2.0F;
  return {min.x, min.y, size.x, size.y};
}

void Text::Draw(std::vector<FlatDraw>& flats, const Mat4& placement, float opacity) const {
  if (text.empty()) return;
  // The entry holds the address of `style`, not a copy, so it must not be used after that is gone.
  flats.push_back({placement, GetRectTransform().GetRect(), TextLook{text, &style, opacity}});
}

}  // namespace Korvalo::Engine
