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
    const auto known = entries.find(&asset);
    if (known != entries.end()) return known->second.value;
    return entries.emplace(&asset, Entry{asset, make()}).first->second.value;
  }

  /// Forgets the destroyed. Call it before every frame: a new asset may have an old one's address.
  void Sweep() {
    std::erase_if(entries, [](const auto& each) { return !each.second.asset; });
  }
  void Clear() { entries.clear(); }

 private:
  struct Entry {
    Engine::Handle<const Engine::Asset> asset;
    Value value;
  };

  std::unordered_map<const Engine::Asset*, Entry> entries;
};

}  // namespace Korvalo::Platform
