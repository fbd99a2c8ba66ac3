#include "platform/gles/asset_cache.h"

#include <optional>

#include <gmock/gmock.h>

namespace Korvalo::Platform {
namespace {

TEST(AssetCacheTest, MakesEachAssetsValueOnceAndForgetsTheDestroyedAtASweep) {
  AssetCache<int> cache;
  int made = 0;
  const auto get = [&](const Engine::Asset& asset) {
    return cache.Get(asset, [&] { return ++made; });
  };
  std::optional<Engine::Asset> first;  // Its place is taken by the next one made in it.
  first.emplace();
  const Engine::Asset second;
  // Asked in turn and again, each keeps the value that was made for it.
  EXPECT_EQ(get(*first), 1);
  EXPECT_EQ(get(*first), 1);
  EXPECT_EQ(get(second), 2);
  EXPECT_EQ(get(*first), 1);
  EXPECT_EQ(made, 2);

  // The one asked last is destroyed, and a new one takes its place in memory.
  first.reset();
  cache.Sweep();
  first.emplace();
  EXPECT_EQ(get(*first), 3);
  EXPECT_EQ(get(second), 2);
  cache.Clear();
  EXPECT_EQ(get(second), 4);
}

}  // namespace
}  // namespace Korvalo::Platform
