/*
 * Drives the streaming system against an in-memory content folder and catalogue, covering single
 * assets, lists, locations, components and scenes. A load starts with a call, moves on as frames
 * are run and ends in a callback that gets the asset or none. Each successful load keeps a handle
 * in the streaming service until it is released, so most tests end by checking that the service
 * holds nothing. Failures do not reach the caller as exceptions but are collected as problems,
 * which a test has to take.
 */
#include "framework/assets/streaming/asset_streaming_system.h"

#include "engine/data/asset_library.h"
#include "support/core_systems.h"
#include "support/probe.h"

namespace Korvalo::Systems::AssetStreaming {
namespace {

using Engine::LoadSceneMode;
using Engine::MergeMode;
using Engine::TextAsset;
using ReferenceTypes::ComponentReference;
using ReferenceTypes::StreamedAtlasReference;
using ReferenceTypes::StreamedMaterialReference;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using Testing::Probe;
using Reference = Engine::StreamedAssetReference;
using Keys = std::vector<std::string>;

// The label "red" finds a and b, while "round" finds b, c and the material gold, so loads of texts
// by "round" also show that other types are filtered out. Several entries are broken on purpose:
// "missing" has no file, "damaged" names a text file that is no material, and the scene of
// "unregistered" is never registered.
constexpr const char* catalogue = R"({"entries": [
  {"key": "a", "guid": "a1", "labels": ["red"], "type": "Text", "source": "a.txt"},
  {"key": "b", "labels": ["red", "round"], "type": "Text", "source": "b.txt"},
  {"key": "c", "labels": ["round"], "type": "Text", "source": "c.txt"},
  {"key": "gold", "guid": "g1", "labels": ["round"], "type": "Material", "source": "gold.json"},
  {"key": "icons", "type": "SpriteAtlas", "source": "icons.json"},
  {"key": "missing", "type": "Material", "source": "missing.json"},
  {"key": "damaged", "type": "Material", "source": "a.txt"},
  {"key": "probe", "type": "Template", "source": "Probe"},
  {"key": "one", "type": "Scene", "source": "One.scene"},
  {"key": "two", "type": "Scene", "source": "Two.scene"},
  {"key": "three", "type": "Scene", "source": "Three.scene"},
  {"key": "unregistered", "type": "Scene", "source": "Four.scene"}
]})";

class AssetStreamingTest : public Testing::CoreSystemsTest {
 protected:
  AssetStreamingTest() {
    content->files = {
        {"catalogue.json", catalogue},
        {"a.txt", "A"},
        {"b.txt", "B"},
        {"c.txt", "C"},
        {"coin.svg", R"(<svg width="8" height="8"></svg>)"},
        {"gold.json", R"({"color": "#ffff00", "picture": "coin.svg"})"},
        {"icons.json", R"({"coin": "coin.svg"})"},
    };
    // The system has to be running before the tests use it. The catalogue is loaded and the
    // template and scenes are registered afterwards, as they go to the service of the launched
    // app.
    Launch([](Engine::SceneObject& root) { root.AddChild("").Add<AssetStreamingSystem>(); });
    Service().LoadCatalogue("catalogue.json");
    Service().Register(Engine::Template::Of<Probe>("Probe"));
    for (const char* path : {"One.scene", "Two.scene", "Three.scene"}) {
      Service().Register(Engine::SceneDefinition{path});
    }
  }

  Engine::StreamingService& Service() { return App().Streaming(); }
  // Handles and assets are counted separately, because several handles can share one asset.
  bool ServiceHoldsNothing() { return Service().HandleCount() == 0 && Service().AssetCount() == 0; }

  OnProgress Report() {
    return [this](float percent) { progress.push_back(percent); };
  }
  void LoadText(const std::shared_ptr<Reference>& reference, OnProgress report = {}) {
    // Not generic: Clang would look into its body for the overload that loads lists as well.
    const auto note = [this](const Loaded<TextAsset>& asset) {
      texts += asset ? asset->text : "none";
    };
    system->LoadAssetAsync<Reference, TextAsset>(reference, note, std::move(report));
  }
  OnListLoaded<TextAsset> NoteList() {
    return [this](const LoadedList<TextAsset>& list) {
      // A failed list comes as none and not as an empty list. The loop then runs over the empty
      // fallback, so only "none" is noted.
      if (!list) texts += "none";
      for (const auto& asset : list.value_or(std::vector<Loaded<TextAsset>>())) {
        texts += asset->text;
      }
    };
  }
  void LoadThreeScenes() {
    for (const char* key : {"one", "two", "three"}) {
      system->LoadSceneAsync(key, LoadSceneMode::Additive);
    }
    // Three frames are enough for all the loads to finish. Tests rely on the scenes being open
    // when this returns.
    RunFrames(3);
  }
  bool IsOpen(std::string_view name) { return App().Scenes().FindLoaded(name) != nullptr; }

  SystemRef<AssetStreamingSystem> system;
  std::vector<float> progress;
  std::string texts;
};

TEST_F(AssetStreamingTest, AnAssetLoadsOverFramesAndIsFreedWithItsLastHandle) {
  // Both references name the asset by its guid. They are separate objects, so each gets a handle
  // of its own.
  const auto first = std::make_shared<Reference>("a1");
  const auto second = std::make_shared<Reference>("a1");
  LoadText(first, Report());
  RunFrames(4);
  // Reports are percentages, and the last one before completion is 50: the end is told by the
  // callback, not by a 100.
  EXPECT_THAT(progress, ElementsAre(0, 0, 50));
  LoadText(second, Report());
  EXPECT_EQ(texts, "AA") << "What is loaded already completes inside the call.";

  system->ReleaseLoadedTargetAsset(*first);
  // The second reference's handle still keeps the shared asset loaded.
  EXPECT_EQ(Service().AssetCount(), 1);
  system->ReleaseLoadedTargetAsset(*second);
  EXPECT_TRUE(ServiceHoldsNothing());
}

TEST_F(AssetStreamingTest, TypedReferencesDeliverMaterialsAndAtlasesUnderTheirOwnType) {
  const auto gold = std::make_shared<StreamedMaterialReference>("g1");
  Engine::Handle<const Engine::Material> material;
  Engine::Vec2 coinSize{0};
  system->LoadAssetAsync<StreamedMaterialReference, Engine::Material>(
      gold, [&](const auto& loaded) { material = loaded.get(); });
  system->LoadAssetAsync<StreamedAtlasReference, Engine::SpriteAtlas>(
      std::make_shared<StreamedAtlasReference>("icons"),
      [&](const auto& atlas) { coinSize = atlas->sprites.at("coin")->size; });
  // The reference is cast to the requested type during the call, so a wrong one throws at once
  // instead of being logged later. The extra parentheses keep the macro from splitting the
  // template arguments at their comma.
  EXPECT_THROW((system->LoadAssetAsync<StreamedAtlasReference, Engine::SpriteAtlas>(gold)),
               std::bad_cast);
  RunFrames(4);
  EXPECT_EQ(coinSize, Engine::Vec2(8));

  // Handles are kept per reference type. Releasing under the base type does not find the one
  // stored for the material type, so the material stays alive.
  system->ReleaseLoadedTargetAsset<Reference>(*gold);
  EXPECT_EQ(material->color, Engine::Color(1, 1, 0, 1));
  system->ReleaseAllLoadedAssets();
  // The handle in the test only watches the material. It turns empty once the service lets the
  // asset go.
  EXPECT_FALSE(material);
  EXPECT_TRUE(ServiceHoldsNothing());
}

TEST_F(AssetStreamingTest, KeyListsMergeByTheirMode) {
  const auto keys = std::make_shared<Keys>(Keys{"round", "red"});
  // UseFirst takes only what "round" finds, Union takes what either key finds, and Intersection
  // only what both find. The union comes out as "ABC", in the catalogue's order and not in that of
  // the keys.
  for (const auto& [mode, expected] :
       {std::pair(MergeMode::UseFirst, "BC"), std::pair(MergeMode::Union, "ABC"),
        std::pair(MergeMode::Intersection, "B")}) {
    system->LoadAssetAsync<Keys, TextAsset>(keys, NoteList(), mode);
    RunFrames(8);
    EXPECT_EQ(std::exchange(texts, {}), expected);
  }
  // All three loads used the same list object, so they share one entry in the holder.
  EXPECT_EQ(AssetListLoadHandleHolder<Keys>::Instance().Count(), 1);
  // Lists are told apart by identity and not by content, so releasing an equal copy changes
  // nothing.
  system->ReleaseLoadedTargetAssets(Keys(*keys));
  EXPECT_EQ(Service().AssetCount(), 3) << "An equal list is another key.";
  system->ReleaseLoadedTargetAssets(*keys);
  EXPECT_TRUE(ServiceHoldsNothing());
}

TEST_F(AssetStreamingTest, LocationsFoundByKeyCanBeLoaded) {
  using Locations = Engine::ResourceLocations;
  const auto found = std::make_shared<Locations>();
  system->LoadResourceLocationsAsync(
      std::make_shared<Keys>(Keys{"round"}), [&](const Locations& all) { *found = all; },
      MergeMode::Union, Engine::StreamedType::Text);
  // The locations must already be there at this point: finding them completes inside the call
  // above, without a frame.
  system->LoadAssetsFromLocationsAsync<Locations, TextAsset>(found, NoteList(), Report());
  RunFrames(6);
  EXPECT_EQ(texts, "BC");
  // Each of the two texts makes up half of the total, so its halfway point shows as 25 for the
  // first and 75 for the second.
  EXPECT_THAT(progress, ElementsAre(0, 0, 25, 50, 75));
  system->ReleaseAllLoadedAssets();
  EXPECT_TRUE(ServiceHoldsNothing());
}

TEST_F(AssetStreamingTest, ALocationLoadByReferenceReleasesItsOwnHandleAndNoOther) {
  const auto reference = std::make_shared<Reference>("a1");
  // Started on the reference itself and not through the system, so the system must leave this
  // handle alone.
  const Engine::LoadHandle own = reference->LoadAssetAsync(Engine::StreamedType::Text);
  system->LoadResourceLocationsAsync(reference, [&](const auto& all) { texts = all.at(0).source; });
  // Releases what the system took for the locations. One handle remains, the test's own.
  system->ReleaseLoadedTargetAsset(*reference);
  EXPECT_EQ(texts, "a.txt");
  EXPECT_TRUE(own.IsValid());
  EXPECT_EQ(Service().HandleCount(), 1);
}

TEST_F(AssetStreamingTest, AFailedLoadNamesItsKeyAndDeliversNone) {
  // Four ways to fail: a key outside the catalogue, a file that does not exist, content that
  // cannot be read as a material, and an entry of another type.
  for (const char* key : {"unknown", "missing", "damaged", "a"}) {
    // Starts as false, so the check also fails if the callback never runs.
    bool deliveredNone = false;
    system->LoadAssetAsync<Reference, Engine::Material>(
        std::make_shared<Reference>(key), [&](const auto& asset) { deliveredNone = !asset; });
    RunFrames(4);
    EXPECT_TRUE(deliveredNone);
    EXPECT_THAT(TakeProblems(), ElementsAre(EndsWith(key)));
  }
  // Now "red" finds one text that loads and one that does not. The list fails as a whole, and the
  // text that did load is not kept.
  content->Remove("b.txt");
  for (const Keys& keys : {Keys{"red"}, Keys{"a", "typo"}}) {
    system->LoadAssetAsync<Keys, TextAsset>(std::make_shared<Keys>(keys), NoteList(),
                                            MergeMode::Union);
    RunFrames(6);
    EXPECT_EQ(std::exchange(texts, {}), "none");
    EXPECT_THAT(TakeProblems(), ElementsAre(EndsWith(keys.back())));
  }
  EXPECT_EQ(Service().AssetCount(), 0);
  system->ReleaseAllLoadedAssets();
  EXPECT_TRUE(ServiceHoldsNothing());
}

TEST_F(AssetStreamingTest, ACatalogueEntryOutsideTheContentFolderIsRefused) {
  // A path that starts by going up, one that goes up further than it went down, and an absolute
  // one.
  for (const char* source : {"../secret", "art/../../secret", "/etc/secret"}) {
    content->files["bad.json"] =
        fmt::format(R"({{"entries": [{{"key": "k", "type": "Text", "source": "{}"}}]}})", source);
    EXPECT_THROW(Service().LoadCatalogue("bad.json"), Engine::DataError) << source;
  }
}

TEST_F(AssetStreamingTest, AComponentIsDeliveredFromItsTemplateWhichGoesWithTheRelease) {
  const auto reference = std::make_shared<ComponentReference<Probe>>("probe");
  Engine::Handle<Probe> probe;
  bool lacksTheOther = false;
  // Loads twice through one reference, so the release at the end has to free more than one handle
  // for the same key.
  for (int i = 0; i < 2; ++i) {
    system->LoadAssetAsync<Reference, Probe>(reference,
                                             [&](const auto& loaded) { probe = loaded; });
  }
  // The template loads, but it has no such component, so the callback gets none.
  system->LoadAssetAsync<Reference, Korva>(std::make_shared<ComponentReference<Korva>>("probe"),
                                           [&](const auto& loaded) { lacksTheOther = !loaded; });
  RunFrames(4);
  EXPECT_TRUE(lacksTheOther);
  // What is delivered belongs to the template's own object, which is not active in a scene. It is
  // not a fresh instance.
  EXPECT_FALSE(probe->IsActiveAndEnabled());
  EXPECT_TRUE(reference->ValidateAsset(&probe->Owner()));
  // An object without the component is refused, and so is a bare key.
  EXPECT_FALSE(reference->ValidateAsset(&NewObject()) || reference->ValidateAsset("probe"));

  const Engine::Handle<Engine::Component> instance = New<Probe>();
  // Wraps an existing component in a finished handle, since releasing an instance takes a handle.
  // The release destroys the instance.
  reference->ReleaseInstance(Service().Completed(instance));
  system->ReleaseAllLoadedAssets();
  // Gives pending destruction a frame to happen before the handles are checked.
  RunFrames();
  EXPECT_FALSE(probe || instance);
  EXPECT_TRUE(ServiceHoldsNothing());
}

TEST_F(AssetStreamingTest, LoadsThatAreCutShortReleaseTheirHandlesAndTheWaitStillEnds) {
  LoadText(std::make_shared<Reference>("a"), [](float) { throw std::runtime_error("progress"); });
  system->LoadSceneAsync("one", LoadSceneMode::Additive,
                         [](float) { throw std::runtime_error("progress"); });
  // Both exceptions are there before any frame has run, because the first report is made inside
  // the call that starts the load.
  EXPECT_THAT(TakeProblems(), ElementsAre("progress", "progress"));

  const auto keys = std::make_shared<Keys>(Keys{"red", "round"});
  system->LoadAssetAsync<Keys, TextAsset>(keys, NoteList(), MergeMode::Union);
  const Engine::Task<> wait = system->WaitTillAllCurrentOperationsFinish([&] { texts += "done"; });
  EXPECT_FALSE(wait.IsDone());
  // The wait's own task ends here although the list is still loading and "done" has not been
  // noted. Its end therefore does not mean that the loads have finished.
  RunFrames(3);
  EXPECT_TRUE(wait.IsDone());
  EXPECT_EQ(texts, "");

  // Cuts the list load short, so its callback never adds the texts. The wait still has to notice
  // and call back, and the handles must be released without anyone asking.
  App().SecondScheduler().StopAll();
  RunFrames(9);
  EXPECT_EQ(texts, "done");
  EXPECT_TRUE(ServiceHoldsNothing() && !IsOpen("One"));
}

TEST_F(AssetStreamingTest, ScenesLoadOnceAndAllButTheLastUnloadWithOneRisingReport) {
  system->LoadSceneAsync("one", LoadSceneMode::Additive);
  // Requests "one" again while it is still loading, which is refused just like the request for
  // "two" after it has loaded.
  LoadThreeScenes();
  EXPECT_FALSE(system->LoadSceneAsync("two", LoadSceneMode::Additive).Result());
  EXPECT_THAT(TakeProblems(),
              ElementsAre("Tried to load, loaded scene!", "Tried to load, loaded scene!"));

  const Engine::Task<> unload = system->UnloadAllAddtiveScenesAsync(Report());
  RunFrames(6);
  EXPECT_TRUE(unload.IsDone());
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  // The scene loaded last stays open, and the report for the other two ends at 50 instead of 100.
  EXPECT_FLOAT_EQ(progress.back(), 50);
  EXPECT_TRUE(!IsOpen("One") && !IsOpen("Two") && IsOpen("Three"));
  EXPECT_EQ(Service().HandleCount(), 1);
}

TEST_F(AssetStreamingTest, ASecondUnloadWaitsForTheFirstAndAFailedOneKeepsTheKey) {
  LoadThreeScenes();
  system->UnloadSceneAsync("one");
  // The scene is already on its way out, so this call joins the wait instead of failing or
  // unloading it twice.
  const Engine::Task<> second = system->UnloadSceneAsync("one");
  EXPECT_FALSE(second.IsDone());
  RunFrames(3);
  EXPECT_TRUE(second.IsDone() && !IsOpen("One"));

  // Closes the scene behind the system's back, so that the system's own unload has nothing left to
  // unload and fails.
  App().Scenes().Unload(*App().Scenes().FindLoaded("Two"));
  system->UnloadSceneAsync("two");
  RunFrames(2);
  // Refused because the failed unload left the key registered as loaded.
  system->LoadSceneAsync("two", LoadSceneMode::Additive);
  EXPECT_THAT(TakeProblems(), ElementsAre(EndsWith("two"), "Tried to load, loaded scene!"));
}

TEST_F(AssetStreamingTest, OnlyASuccessfulSingleLoadReplacesTheLoadedScenes) {
  system->LoadSceneAsync("one", LoadSceneMode::Additive);
  // The scene cannot be loaded, so the scenes that are open must stay as they are.
  system->LoadSceneAsync("unregistered", LoadSceneMode::Single);
  RunFrames(3);
  EXPECT_THAT(TakeProblems(), ElementsAre(EndsWith("unregistered")));
  EXPECT_TRUE(IsOpen("One"));

  const auto load = system->LoadSceneAsync("two", LoadSceneMode::Single);
  RunFrames(3);
  EXPECT_EQ(load.Result()->Name(), "Two");
  // The handle of "one" was released when "two" replaced it.
  EXPECT_EQ(Service().HandleCount(), 1);
  // Would be refused as already loaded if the replacement had left its key behind.
  system->LoadSceneAsync("one", LoadSceneMode::Additive);
  RunFrames(3);
  EXPECT_TRUE(IsOpen("One"));
}

}  // namespace
}  // namespace Korvalo::Systems::AssetStreaming
