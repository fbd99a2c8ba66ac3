/*
 * Offers JPEG and PNG coding behind the engine's codec interface, with no state kept between
 * calls.
 */
#pragma once

#include "engine/services/picture_codec.h"

namespace Korvalo::Platform {

/// Needs neither a window nor SDL_Init.
class SdlPictureCodec final : public Engine::PictureCodec {
 public:
  std::string EncodeJpeg(const Engine::Picture& picture) const override;
  std::string EncodePng(const Engine::Picture& picture) const;
  // Tells the format from the bytes themselves and throws std::runtime_error for others than JPEG
  // and PNG.
  Engine::AssetRef<Engine::Picture> Decode(std::string_view bytes) const override;
};

}  // namespace Korvalo::Platform
