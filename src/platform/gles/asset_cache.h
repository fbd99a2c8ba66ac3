#pragma once

#include <unordered_map>

#include "engine/core/asset.h"

namespace Korvalo::Platform {

/// What has been made from assets, without keeping them loaded.
template <class Value>
class AssetCache {
 public:
  /// Valid until the next Sweep or Clear.
  template <class Make>
  Value& Get(const Engine::Asset& asset, Make&& make) {
    // Copies of one asset tend to come one after another.
    if (&asset == lastAsset) return *lastValue;
    auto known = entries.find(&asset);
    if (known == entries.end()) known = entries.emplace(&asset, Entry{asset, make()}).first;
    lastAsset = &asset;
    lastValue = &known->second.value;
    return *lastValue;
  }

  /// Forgets the destroyed. Call it before every frame: a new asset may have an old one's address.
  void Sweep() {
    lastAsset = nullptr;
    std::erase_if(entries, [](const auto& each) { return !each.second.asset; });
  }
  void Clear() {
    lastAsset = nullptr;
    entries.clear();
  }

 private:
  struct Entry {
    Engine::Handle<const Engine::Asset> asset;
    Value value;
  };

  std::unordered_map<const Engine::Asset*, Entry> entries;
  const Engine::Asset* lastAsset = nullptr;
  Value* lastValue = nullptr;
};

}  // namespace Korvalo::Platform
