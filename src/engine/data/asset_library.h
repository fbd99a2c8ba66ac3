#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>

#include "engine/data/data_asset.h"
#include "engine/graphics/sprite.h"
#include "engine/services/storage.h"

namespace Korvalo::Engine {

/// Loads the files of the content folder, each once. Every failure is a DataError.
class AssetLibrary {
 public:
  explicit AssetLibrary(std::shared_ptr<const Storage> content) : content(std::move(content)) {}

  template <std::derived_from<DataAsset> T>
  AssetRef<T> Load(const std::string& path) {
    if (AssetRef<T> known = std::dynamic_pointer_cast<T>(Find(path))) return known;
    auto asset = std::make_shared<T>();
    asset->file = path;
    Open(path).Into(*asset);
    loaded[path] = asset;
    return asset;
  }

  /// The asset whose path is the value of `field`.
  template <std::derived_from<DataAsset> T>
  AssetRef<T> Load(const DataReader& field) {
    return Load<T>(ExistingPath(field));
  }

  /// An SVG file, whose width and height are the sprite's size. A sliced sprite's root element
  /// gives its border as data-border="left bottom right top".
  SpriteRef LoadSprite(const std::string& path);
  SpriteRef LoadSprite(const DataReader& field) { return LoadSprite(ExistingPath(field)); }

  /// For a file that is not one asset.
  DataReader Open(const std::string& path);
  std::string ReadFile(const std::string& path) const;

  /// Forgets the assets that nothing else holds.
  void UnloadUnused();
  std::size_t Count() const { return loaded.size(); }

 private:
  AssetRef<Asset> Find(const std::string& path) const;
  std::string ExistingPath(const DataReader& field) const;

  std::shared_ptr<const Storage> content;
  std::map<std::string, AssetRef<Asset>> loaded;
};

/// `file` is for the error.
AssetRef<Sprite> SpriteFromSvg(std::string svg, std::string_view file);

}  // namespace Korvalo::Engine
