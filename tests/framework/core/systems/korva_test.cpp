/*
 * Follows systems through creation, loading, saving, replacement and quitting by having a test
 * system log its hooks together with its count. The numbers tell when the field changed: 0 is the
 * untouched member, 1 the default, and others were set by a test or came back from a save. Korva
 * finds or creates a system on request, and the save system holds the declared fields by key.
 */
#include "support/core_systems.h"

namespace Korvalo {

class CountingSystem final : public BaseSystem<CountingSystem> {
 public:
  // Notes before it assigns, so a fresh system logs 0 here and its default of 1 from the next hook
  // on.
  void SetDefaults() override { Note("defaults"), count = 1; }
  void DeclareSavedFields(SavedFields& fields) override { fields.SavedAs("Count", count); }
  void PostLoad() override { Note("loaded"); }
  void Initialize() override { Note("init"); }
  void DeInitialize() override { Note("deinit"); }
  void PreSave() override { Note("presave"); }

  int count = 0;

 private:
  void Note(std::string_view hook) const { Engine::Log::Info("{} {}", hook, count); }
};

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using KorvaTest = Testing::CoreSystemsTest;

TEST_F(KorvaTest, CreatesAMissingSystemAndLoadsItOnlyOnLaterRuns) {
  Launch();
  auto* system = Korva::GetSystem<CountingSystem>();
  EXPECT_EQ(system->Owner().Name(), "CountingSystem");
  system->count = 5;
  PauseAndResume();
  // There is no loaded line, as the first run finds nothing saved.
  EXPECT_THAT(TakeInfos(), ElementsAre("defaults 0", "init 1", "presave 5"));

  Launch();
  Korva::GetSystem<CountingSystem>();
  // The saved 5 replaces the default between SetDefaults and PostLoad, so Initialize already sees
  // it.
  EXPECT_THAT(TakeInfos(), ElementsAre("defaults 0", "loaded 5", "init 5"));
}

TEST_F(KorvaTest, ASystemAskedForBeforeItsWakeIsSetUpOnceOnTheSpot) {
  struct Asker final : Engine::Component {
    void OnWake() override { Engine::Log::Info("got {}", SystemRef<CountingSystem>()->count); }
  };
  // The asker wakes while the authored system still waits for its turn. The request has to set
  // that system up early, and its own wake must not repeat the hooks.
  Launch([](Engine::SceneObject& root) {
    root.AddChild("asker").Add<Asker>();
    root.AddChild("authored").Add<CountingSystem>();
  });
  EXPECT_THAT(TakeInfos(), ElementsAre("defaults 0", "init 1", "got 1"));
  EXPECT_EQ(Korva::GetSystem<CountingSystem>()->Owner().Name(), "authored");
}

TEST_F(KorvaTest, ADestroyedSystemSavesItsFieldsAndMakesWayForASuccessor) {
  Launch();
  const SystemRef<CountingSystem> system;
  system->count = 7;
  // Destroy is deferred, unlike DestroyNow, so a frame has to pass before the hooks are checked.
  system->Owner().Destroy();
  RunFrames();
  EXPECT_THAT(TakeInfos(), ElementsAre("defaults 0", "init 1", "deinit 7", "presave 7"));
  EXPECT_EQ(Saves().Get("Count", 0), 7);

  // The same reference now resolves to a successor, and its count is what SaveAll stores.
  system->count = 8;
  Saves().SaveAll();
  EXPECT_EQ(Saves().Get("Count", 0), 8);
}

TEST_F(KorvaTest, TheSaveSystemTooMakesWayForASuccessor) {
  Launch();
  Korva::GetSystem<CountingSystem>()->count = 7;
  // Puts 7 into storage before the save system goes, and the successor has to answer with it.
  PauseAndResume();
  Saves().Owner().DestroyNow();
  EXPECT_THAT(TakeProblems(), IsEmpty());
  EXPECT_EQ(Saves().Get("Count", 0), 7);
}

TEST_F(KorvaTest, RefusedDuplicatesLeaveTheRealOnesAlone) {
  Launch();
  auto* real = Korva::GetSystem<CountingSystem>();
  real->count = 9;
  PauseAndResume();
  // Drops the real system's notes, so that the empty check below speaks for the duplicates.
  TakeInfos();

  // A refused duplicate ends without deinit or presave, so it cannot overwrite the stored 9 with
  // its own count.
  New<CountingSystem>().Owner().DestroyNow();
  New<Korva>();
  New<Systems::Save::SaveSystem>();
  EXPECT_THAT(TakeProblems(),
              ElementsAre(HasSubstr("'Korvalo.CountingSystem' is already registered"),
                          "Another instance of 'Korvalo.Systems.Korva' already exists! Destroying "
                          "self...",
                          HasSubstr("SaveSystem' is already registered")));
  EXPECT_THAT(TakeInfos(), IsEmpty());
  EXPECT_EQ(Korva::GetSystem<CountingSystem>(), real);
  EXPECT_TRUE(Korva::HasInstance() && Korva::IsInitialized());
  EXPECT_EQ(Saves().Get("Count", 0), 9);

  App().SetPaused(true);
  Launch();
  EXPECT_EQ(SystemRef<CountingSystem>()->count, 9);
}

TEST_F(KorvaTest, AfterTheQuitNoticeNothingUnregistersOrSaves) {
  Launch();
  auto* system = Korva::GetSystem<CountingSystem>();
  system->count = 3;
  App().Quit();
  system->Owner().DestroyNow();
  RunFrames();
  EXPECT_EQ(Korva::GetSystem<CountingSystem>()->count, 3);
  // Still the default from SetDefaults: neither the quit nor the destruction carried the 3 over.
  EXPECT_EQ(Saves().Get("Count", 0), 1);
  EXPECT_THAT(data->files, IsEmpty());
  EXPECT_EQ(Korva::Instance(), nullptr);
  EXPECT_THAT(TakeProblems(), ElementsAre("Singleton Instance 'Korvalo.Systems.Korva' already "
                                          "destroyed. Returning null."));
}

TEST_F(KorvaTest, ASingletonThatIsAskedForIsCreatedOnceAndSurvivesItsScene) {
  Engine::Scene& scene = LoadScene({});
  const Korva* locator = Korva::Instance();
  // The instance was created while this scene was loaded, yet it has to outlive it.
  App().Scenes().Unload(scene);
  EXPECT_EQ(Korva::Instance(), locator);
  EXPECT_EQ(locator->Owner().Name(), "Korva");
}

}  // namespace
}  // namespace Korvalo
