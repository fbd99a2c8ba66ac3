#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/graphics/sprite.h"
#include "platform/gles/asset_cache.h"
#include "platform/gles/gl_objects.h"

namespace Korvalo::Platform {

/// A place in an atlas's texture: u and v of the picture's bottom left, then of its top right.
using Region = Shorts4;

/// One texture that holds many pictures, so that they can share a draw call. Pictures are added as
/// they are asked for; nothing is taken out until it is full, and then everything is.
class Atlas {
 public:
  Atlas(int side, int mipLevels);

  /// Runs `askForRegions`, and again if the atlas had to start afresh, which voids all regions.
  template <class Ask>
  void Fill(Ask&& askForRegions) {
    ForgetDestroyed();
    askForRegions();
    for (bool grow = false; hasOverflowed && StartAfresh(grow); grow = true) askForRegions();
    UpdateMipLevels();
  }

  // Only within Fill. A picture that cannot be made, or finds no room, is clear.
  Region White() const { return white; }
  Region Of(const Engine::Picture& picture);
  Region Of(const Engine::Sprite& sprite, int longestSide);

  void Bind() const { glBindTexture(GL_TEXTURE_2D, texture); }
  int Side() const { return side; }
  /// Changes whenever the atlas starts afresh, so that a region kept with it can be told void.
  std::uint64_t Generation() const { return generation; }

 private:
  /// A row of pictures of about one height.
  struct Shelf {
    Engine::IVec2 free{0};  // Where the next one goes.
    int height = 0;
  };

  void ForgetDestroyed();
  /// False when it is to grow and cannot.
  bool StartAfresh(bool grow);
  void UpdateMipLevels();

  Region AddSprite(const Engine::Sprite& sprite, int longestSide);
  Region AddPlain(std::uint8_t level);
  Region Add(const Engine::Picture& picture, Engine::Vec2 coveredSize);
  std::optional<Engine::IVec2> FindRoom(Engine::IVec2 size);

  int side;
  const int mipLevels;
  /// In texels. Pictures are aligned to it and wrapped in it, so that no level mixes two of them.
  const int margin;
  GlTexture texture;
  std::vector<Shelf> shelves;
  bool hasOverflowed = false;
  bool hasChanged = false;
  std::uint64_t generation = 0;

  Region white{0};
  Region clear{0};
  AssetCache<Region> pictures;
  AssetCache<std::map<int, Region>> sprites;  // By the longest side.
};

}  // namespace Korvalo::Platform
