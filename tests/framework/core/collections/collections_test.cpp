/*
 * Covers the collections that can be stored: a dictionary and a set that are read from plain
 * arrays, and a circular list. The arrays exist only for storage. Loading turns them into the real
 * contents and then drops them, and saving goes the other way, so the tests check both the
 * contents and whether the arrays are gone.
 */
#include "engine/data/asset_library.h"
#include "framework/core/collections/circular_list.h"
#include "framework/core/collections/serializable_dictionary.h"
#include "framework/core/collections/serializable_hash_set.h"
#include "support/core_systems.h"

namespace Korvalo::Utility::HelperClasses {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class CollectionsTest : public Testing::CoreSystemsTest {
 protected:
  template <class T>
  T Loaded(std::string_view json, T into = {}) {
    // Reads into the object that was passed in, so a test can also see what a load does to
    // existing contents.
    Engine::DataReader(App().Assets(), "test.json", json).Into(into);
    return into;
  }
};

TEST_F(CollectionsTest, ADictionaryLoadsFromArraysOfEqualLengthOnly) {
  using Prices = SerializableDictionary<std::string, int>;
  auto prices = Loaded<Prices>(R"({"m_keys": ["a", "b", "a"], "m_values": [1, 2, 3]})");
  // The key "a" appears twice, and the later value 3 replaces 1. Only Add treats a repeated key as
  // an error.
  EXPECT_THAT(prices.ToStored(), ElementsAre(Pair("a", 3), Pair("b", 2)));
  EXPECT_FALSE(prices.m_keys || prices.m_values);
  EXPECT_THROW(prices.Add("a", 9), std::invalid_argument);

  // Two keys and one value do not match, so the old contents stay and the arrays are kept instead
  // of being dropped.
  prices = Loaded(R"({"m_keys": ["x", "y"], "m_values": [1]})", prices);
  EXPECT_THAT(prices.Keys(), ElementsAre("a", "b"));
  EXPECT_TRUE(prices.m_keys && prices.m_values);
}

TEST_F(CollectionsTest, WrappedValuesGoThroughTheirStorageBothWays) {
  using List = std::vector<int>;
  // Each list is stored inside an object under "data", and Storage does the wrapping and
  // unwrapping.
  auto lists = Loaded<SerializableDictionary<int, List, Storage<List>>>(
      R"({"m_keys": [7], "m_values": [{"data": [1, 2]}]})");
  lists.OnBeforeSerialize();
  // Empties the contents but not the stored arrays, so the list can only come back from those.
  lists.Clear();
  lists.OnAfterDeserialize();
  EXPECT_THAT(lists[7], ElementsAre(1, 2));
}

TEST_F(CollectionsTest, ASetDropsRepeatsAndCombinesWithOthers) {
  auto set = Loaded<SerializableHashSet<int>>(R"({"m_keys": [1, 2, 1]})");
  EXPECT_TRUE(set.SetEquals({1, 2}) && !set.m_keys);
  EXPECT_TRUE(set.IsProperSubsetOf({1, 2, 3}) && set.IsProperSupersetOf({2}));
  EXPECT_FALSE(set.IsProperSubsetOf({1, 2}) || set.Overlaps({3}) || set.IsSupersetOf({2, 3}));
  // {1, 2} and {2, 3, 4} share only 2, which leaves {1, 3, 4}. The intersection with {1, 2, 3}
  // then drops the 4.
  set.SymmetricExceptWith({2, 3, 4});
  set.IntersectWith({1, 2, 3});
  EXPECT_TRUE(set.SetEquals({1, 3}));
}

TEST_F(CollectionsTest, BothCollectionsCanBeSavedFields) {
  struct Album final : BaseSystem<Album> {
    void DeclareSavedFields(SavedFields& fields) override {
      fields.SavedAs("Times", times);
      fields.SavedAs("Seen", seen);
    }
    SerializableDictionary<std::string, double> times;
    SerializableHashSet<std::string> seen;
  };
  const SystemRef<Album> album;
  Launch();
  album->times.Add("best", 1.5);
  album->seen.Add("intro");
  // Comes after the changes, so that they are saved before the second launch starts from the
  // stored fields.
  PauseAndResume();
  Launch();
  EXPECT_EQ(album->times["best"], 1.5);
  EXPECT_TRUE(album->seen.Contains("intro"));
}

TEST_F(CollectionsTest, ACircularListWrapsAtBothEnds) {
  const Utilities::HelperClasses::CircularList<int> list{1, 2, 3};
  // Counted from zero, GetBack gives the element before the index and GetFront the one after it.
  // Before 0 comes the last element, 3, and after 2 comes the first, 1.
  EXPECT_THAT((std::array{list.GetBack(0), list.GetBack(2), list.GetFront(1), list.GetFront(2)}),
              ElementsAre(3, 2, 3, 1));
}

}  // namespace
}  // namespace Korvalo::Utility::HelperClasses
