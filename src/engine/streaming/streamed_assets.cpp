/*
 * Turns the bytes of a streamed file into the kind of asset its catalogue entry asks for.
 * DecodeAsset picks the way by type: a sprite is read as SVG and a text keeps its bytes as they
 * are, while atlases and materials go through a data reader. Those two may name further pictures,
 * which are read within the same call.
 */
#include "engine/streaming/streamed_assets.h"

#include "engine/data/asset_library.h"

namespace Korvalo::Engine {
namespace {

/// Past the library's cache, so that the sprite goes with the asset that holds it.
SpriteRef SpriteNamedBy(const DataReader& field) {
  const auto path = field.As<std::string>();
  return SpriteFromSvg(field.Assets().ReadFile(path), path);
}

AssetRef<Asset> DecodeAtlas(const DataReader& reader) {
  auto atlas = std::make_shared<SpriteAtlas>();
  for (const auto& [name, path] : reader.Fields()) atlas->sprites[name] = SpriteNamedBy(path);
  return atlas;
}

AssetRef<Asset> DecodeMaterial(const DataReader& reader) {
  auto material = std::make_shared<Material>();
  reader.ReadOptional("color", material->color);
  reader.ReadOptional("gloss", material->gloss);
  reader.ReadOptional("glow", material->glow);
  if (reader.Has("picture")) material->picture = SpriteNamedBy(reader["picture"]);
  return material;
}

}  // namespace

AssetRef<const Asset> DecodeAsset(const ResourceLocation& location, std::string bytes,
                                  AssetLibrary& library) {
  const std::string& file = location.source;
  if (location.type == StreamedType::Sprite) return SpriteFromSvg(std::move(bytes), file);
  if (location.type == StreamedType::SpriteAtlas) return DecodeAtlas({library, file, bytes});
  if (location.type == StreamedType::Material) return DecodeMaterial({library, file, bytes});

  // Templates and scenes name something registered, not a file, so they have no bytes to decode.
  assert(location.type == StreamedType::Text);
  auto text = std::make_shared<TextAsset>();
  text->text = std::move(bytes);
  return text;
}

}  // namespace Korvalo::Engine
