#pragma once

#include <filesystem>
#include <memory>

#include "engine/services/text_measure.h"
#include "platform/text/font_file.h"

namespace Korvalo::Platform {

class Font;
class Typesetter;

/// Measures texts as the renderers set them, in a font of its own.
class FontMeasure final : public Engine::TextMeasure {
 public:
  /// Throws std::runtime_error when the font cannot be read.
  explicit FontMeasure(const std::filesystem::path& file = ShippedFontFile());
  FontMeasure(const FontMeasure&) = delete;
  FontMeasure& operator=(const FontMeasure&) = delete;
  ~FontMeasure() override;

  Engine::Rect Bounds(std::string_view text, const Engine::TextStyle& style,
                      const Engine::Rect& rect) override;

 private:
  std::unique_ptr<Font> font;
  std::unique_ptr<Typesetter> typesetter;
};

}  // namespace Korvalo::Platform
