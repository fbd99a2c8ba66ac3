/*
 * Owns a font and a typesetter that works on it, and hands requests for bounds to the typesetter.
 */
#include "platform/text/font_measure.h"

#include "platform/text/font.h"
#include "platform/text/typesetter.h"

namespace Korvalo::Platform {

// The typesetter is given a reference to the font, so the font is made first and destroyed last,
// by the order of the members.
FontMeasure::FontMeasure(const std::filesystem::path& file)
    : font(std::make_unique<Font>(file)), typesetter(std::make_unique<Typesetter>(*font)) {}

// Defined here because the header only declares Font and Typesetter, and their deletion needs the
// full types.
FontMeasure::~FontMeasure() = default;

Engine::Rect FontMeasure::Bounds(std::string_view text, const Engine::TextStyle& style,
                                 const Engine::Rect& rect) {
  return typesetter->Bounds(text, style, rect);
}

}  // namespace Korvalo::Platform
