#include "engine/data/asset_library.h"

#include <locale>
#include <sstream>

#include <fmt/core.h>

#include "engine/data/json.h"

namespace Korvalo::Engine {
namespace {

/// The value of an attribute of the root element, to be read as numbers; empty when there is none.
std::istringstream RootAttribute(std::string_view svg, std::string_view name) {
  std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
  root = root.substr(0, root.find('>'));
  const std::string opening = fmt::format(" {}=\"", name);
  const std::size_t at = root.find(opening);
  std::istringstream value(at == root.npos ? "" : std::string(root.substr(at + opening.size())));
  value.imbue(std::locale::classic());
  return value;
}

}  // namespace

SpriteRef AssetLibrary::LoadSprite(const std::string& path) {
  if (auto known = std::dynamic_pointer_cast<Sprite>(Find(path))) return known;
  AssetRef<Sprite> sprite = SpriteFromSvg(ReadFile(path), path);
  loaded[path] = sprite;
  return sprite;
}

DataReader AssetLibrary::Open(const std::string& path) { return {*this, path, ReadFile(path)}; }

std::string AssetLibrary::ReadFile(const std::string& path) const {
  try {
    if (!content->Exists(path)) throw DataError(path, "", "is not in the content folder");
    if (content->Size(path) > largestDocument) throw DataError(path, "", "is too large");
    return content->Read(path);
  } catch (const StorageError& error) {
    throw DataError(path, "", error.what());
  }
}

void AssetLibrary::UnloadUnused() {
  // Again and again, because an asset that goes may have been the last to hold another.
  while (std::erase_if(loaded, [](const auto& each) { return each.second.use_count() == 1; }) > 0) {
  }
}

AssetRef<Asset> AssetLibrary::Find(const std::string& path) const {
  const auto found = loaded.find(path);
  return found == loaded.end() ? nullptr : found->second;
}

std::string AssetLibrary::ExistingPath(const DataReader& field) const {
  auto path = field.As<std::string>();
  if (!Storage::StaysInside(path) || !content->Exists(path)) {
    field.Fail(fmt::format("'{}' is not in the content folder", path));
  }
  return path;
}

AssetRef<Sprite> SpriteFromSvg(std::string svg, std::string_view file) {
  auto sprite = std::make_shared<Sprite>();
  if (svg.find("</svg>") == std::string::npos) throw DataError(file, "", "is not a whole SVG");
  for (const int axis : {0, 1}) {
    const std::string_view name = axis == 0 ? "width" : "height";
    if (!(RootAttribute(svg, name) >> sprite->size[axis]) || sprite->size[axis] <= 0) {
      throw DataError(file, name, "must be a positive number");
    }
  }
  Vec4& border = sprite->border;
  RootAttribute(svg, "data-border") >> border.x >> border.y >> border.z >> border.w;
  sprite->svg = std::move(svg);
  return sprite;
}

}  // namespace Korvalo::Engine
