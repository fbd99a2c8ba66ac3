#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/data_reader.h"

namespace Korvalo::Engine {

enum class StreamedType { Text, Sprite, SpriteAtlas, Material, Template, Scene };

/// How the matches of several keys combine.
enum class MergeMode { UseFirst, Union, Intersection };

/// Where the streaming service finds one asset.
struct ResourceLocation {
  void Read(const DataReader& reader);
  /// By its key, its guid or one of its labels.
  bool IsCalled(std::string_view name) const;
  bool operator==(const ResourceLocation&) const = default;

  std::string key;
  std::string guid;
  std::vector<std::string> labels;
  StreamedType type = StreamedType::Text;
  /// A file of the content folder, or the name of a registered template or scene.
  std::string source;
};

using ResourceLocations = std::vector<ResourceLocation>;

/// All that can be streamed: {"entries": [{"key", "guid", "labels", "type", "source"}]}.
class Catalogue {
 public:
  void Read(const DataReader& reader);

  /// In the catalogue's order. UseFirst takes the matches of the first name that has any.
  ResourceLocations Find(std::span<const std::string> names, MergeMode mode,
                         std::optional<StreamedType> type = {}) const;
  bool Knows(std::string_view name) const;

 private:
  ResourceLocations entries;
};

}  // namespace Korvalo::Engine
