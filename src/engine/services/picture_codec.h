#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/picture.h"

namespace Korvalo::Engine {

/// Both operations throw std::runtime_error when they fail.
class PictureCodec {
 public:
  virtual ~PictureCodec() = default;

  virtual std::string EncodeJpeg(const Picture& picture) const = 0;
  /// JPEG or PNG.
  virtual AssetRef<Picture> Decode(std::string_view bytes) const = 0;
};

}  // namespace Korvalo::Engine
