#pragma once

#include "engine/graphics/sprite.h"
#include "framework/core/saved_fields/saved_fields.h"

namespace Korvalo::Systems::Save {

/// A picture that is saved as a JPEG file.
class Texture2DSaveable final : public IDirectWritable {
 public:
  Texture2DSaveable() = default;
  explicit Texture2DSaveable(Engine::AssetRef<const Engine::Picture> texture)
      : texture(std::move(texture)) {}

  const Engine::AssetRef<const Engine::Picture>& GetTexture2D() const { return texture; }
  /// A new sprite over the whole picture.
  Engine::SpriteRef GetSprite() const;

  std::string GetByteArray() const override;
  /// Bytes that are no picture leave one of 1 by 1, with a warning.
  void SetWritable(std::string_view byteArray) override;

 private:
  Engine::AssetRef<const Engine::Picture> texture;
};

}  // namespace Korvalo::Systems::Save
