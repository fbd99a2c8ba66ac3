/*
 * Draws the adverts' sprites as SVG text assembled in memory, so no image files are needed. Both
 * public functions supply shapes to MakeSprite, which wraps them in an svg element and records the
 * size and the border. A new sprite is made on each call, so a caller that wants to share one
 * keeps the reference, as AdvertCard does for its bar.
 */
#include "services/adverts/advert_look.h"

#include <fmt/core.h>

namespace Korvalo::Local::AdvertLook {
namespace {

// The view box equals the size, so shapes are written in the sprite's own units. They are passed
// as an argument and not as part of the format, so braces in them would be left alone.
Engine::SpriteRef MakeSprite(Engine::Vec2 size, std::string_view shapes, float border = 0) {
  auto sprite = std::make_shared<Engine::Sprite>();
  sprite->svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)"
      "{2}</svg>",
      size.x, size.y, shapes);
  sprite->size = size;
  sprite->border = Engine::Vec4(border);
  return sprite;
}

}  // namespace

Engine::SpriteRef RoundedBox(int radius) {
  // Two corners and 4 units of straight edge between them: radius 6 gives a side of 16, and radius
  // 22 gives 48. As the border equals the radius, the corners lie within it and the straight
  // middle is left to stretch.
  const int side = 2 * radius + 4;
  return MakeSprite(
      Engine::Vec2(static_cast<float>(side)),
      fmt::format(R"(<rect width="{0}" height="{0}" rx="{1}" fill="#fff"/>)", side, radius),
      static_cast<float>(radius));
}

Engine::SpriteRef Television() {
  // No border is given, as the picture has no plain middle that could be stretched.
  return MakeSprite({300, 200}, R"(
    <ellipse cx="150" cy="190" rx="96" ry="8" fill="#E2DFF0"/>
    <path d="M150 48 120 14M150 48 184 10M96 170 88 188M204 170 212 188" fill="none"
          stroke="#232A4A" stroke-width="7" stroke-linecap="round"/>
    <circle cx="120" cy="14" r="8" fill="#FF7D6B"/>
    <circle cx="184" cy="10" r="8" fill="#FFD45E"/>
    <rect x="52" y="42" width="196" height="134" rx="26" fill="#7550D6"/>
    <rect x="66" y="56" width="136" height="106" rx="18" fill="#C9F2DF"/>
    <circle cx="225" cy="80" r="10" fill="#FFD45E"/>
    <path d="M216 116h18M216 130h18M216 144h18" fill="none" stroke="#C4B2F5" stroke-width="5"
          stroke-linecap="round"/>
    <circle cx="110" cy="100" r="8" fill="#232A4A"/>
    <circle cx="158" cy="100" r="8" fill="#232A4A"/>
    <ellipse cx="92" cy="120" rx="10" ry="7" fill="#FFB0A5"/>
    <ellipse cx="176" cy="120" rx="10" ry="7" fill="#FFB0A5"/>
    <path d="M116 120q18 22 36 0" fill="none" stroke="#232A4A" stroke-width="6"
          stroke-linecap="round"/>
    <path d="M24 56q3 13 16 16-13 3-16 16-3-13-16-16 13-3 16-16z" fill="#FFD45E"/>
    <path d="M276 108q3 11 14 14-11 3-14 14-3-11-14-14 11-3 14-14z" fill="#5FDBA7"/>
    <circle cx="32" cy="132" r="5" fill="#62BDF5"/>
    <circle cx="270" cy="52" r="5" fill="#FF7D6B"/>)");
}

}  // namespace Korvalo::Local::AdvertLook
