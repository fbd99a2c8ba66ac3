#include <algorithm>
#include <functional>
#include <optional>

#include <sys/stat.h>

#include "engine/serializer/serializer.h"
#include "platform/files/disk_storage.h"
#include "support/failing_storage.h"
#include "support/play_test.h"
#include "support/small_disk.h"
#include "support/temporary_folder.h"

namespace Korvalo {
namespace {

using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;
using ::testing::ThrowsMessage;

/// The texts on the screen that tell of failing saves.
std::vector<std::string> NoticesOf(Drive::Driver& game) {
  std::vector<std::string> notices = game.Look().texts;
  std::erase_if(notices, [](const std::string& text) {
    return !text.starts_with("Your progress cannot be saved");
  });
  return notices;
}

/// A data directory that stops taking the save in the middle of play, and may take it again.
class UnsavedProgressTest : public Testing::PlayTest {
 protected:
  UnsavedProgressTest() {
    game.options.isEditor = true;  // No interstitial stops the game's clock.
    disk->failsReading = false;
    game.services.data = disk;
    Start();
    Buy("Press0Unlock");
  }

  std::vector<std::string> Notices() { return NoticesOf(game); }

  void StopTakingSaves(std::errc reason) {
    disk->failure = std::make_error_code(reason);
    disk->FailAt(0, /*fromThenOn=*/true);
  }

  /// Each begins by clearing the place of its temporary file.
  long SaveAttempts() const { return std::ranges::count(disk->journal, "remove Save.dat.tmp"); }

  const std::shared_ptr<Testing::FailingStorage> disk =
      std::make_shared<Testing::FailingStorage>(data);
};

TEST_F(UnsavedProgressTest, ANoticeStaysWhileSavesReachTheDiskNowhereAndGoesOnceOneLands) {
  for (const auto& [reason, words] :
       {std::pair{std::errc::no_space_on_device, "no space left"},
        {std::errc::read_only_file_system, "the folder cannot be written"},
        {std::errc::no_such_file_or_directory, "the folder is missing"}}) {
    StopTakingSaves(reason);
    game.Run(1);
    EXPECT_THAT(Notices(), IsEmpty()) << "Nothing has been saved yet.";

    game.Pause();
    game.Resume();
    game.Run(1);
    const std::string notice = fmt::format("Your progress cannot be saved:\n{}.", words);
    EXPECT_THAT(Notices(), ElementsAre(notice));
    // Each periodic save tries again, and fails again.
    game.Run(Systems::Save::SaveSystem::HIBRIT_SAVE_DURATION);
    EXPECT_EQ(SaveAttempts(), 2);
    EXPECT_THAT(Notices(), ElementsAre(notice));

    disk->Recover();
    game.Run(Systems::Save::SaveSystem::HIBRIT_SAVE_DURATION);
    EXPECT_THAT(Notices(), IsEmpty());
    // The resume reads back the copy that stayed in memory.
    EXPECT_THAT(TakeProblems(), Each(AnyOf(StartsWith("Writing error: "), HasSubstr("its copy"))));
  }
}

TEST_F(UnsavedProgressTest, EitherPlaceIsEnoughToKeepTheProgress) {
  for (const std::size_t failing : {0, 7}) {  // The file's first step, and then the copy's.
    disk->FailAt(failing, /*fromThenOn=*/false);
    game.Pause();
    game.Resume();
    ASSERT_TRUE(disk->HasFailed());
    EXPECT_THAT(Notices(), IsEmpty()) << disk->journal.at(failing);
    EXPECT_THAT(TakeProblems(), Contains(HasSubstr("Writing error: ")));
  }
}

TEST_F(UnsavedProgressTest, AQuitWhoseSaveFailsSaysSoOnceTheGameHasEnded) {
  StopTakingSaves(std::errc::no_space_on_device);
  EXPECT_THAT([&] { game.Quit(); },
              ThrowsMessage<std::runtime_error>("Your progress could not be saved: no space left"));
  EXPECT_FALSE(game.IsRunning());
  EXPECT_EQ(game.UnsavedAtQuit(), "Your progress could not be saved: no space left");
  TakeProblems();

  disk->Recover();
  Start();
  game.Quit();
  EXPECT_EQ(game.UnsavedAtQuit(), std::nullopt);
}

TEST_F(UnsavedProgressTest, WhereTheNextSaveMayNotFitItComesOnceTheLevelHasLoadedAndSaysSo) {
  game.Quit();
  for (const bool isFirstRun : {false, true}) {
    if (isFirstRun) data->files.clear();
    StopTakingSaves(std::errc::no_space_on_device);
    Launch();
    EXPECT_THAT(Notices(), ElementsAre(HasSubstr("no space left"))) << isFirstRun;
    EXPECT_EQ(SaveAttempts(), 1);

    disk->Recover();  // The player makes room.
    game.Run(Systems::Save::SaveSystem::HIBRIT_SAVE_DURATION);
    EXPECT_THAT(Notices(), IsEmpty()) << isFirstRun;
    game.Quit();
    EXPECT_THAT(TakeProblems(), Contains(StartsWith("Writing error: ")));
  }
  // A first run's holds the whole game; where the next save fits, a launch writes nothing.
  data->files.clear();
  Launch();
  game.Kill();
  const auto firstSave = Engine::Deserialize(data->Read("Save.dat")).values;
  // The factory's objects enter theirs only as the level loads.
  EXPECT_TRUE(firstSave.contains("Factory_Press0Offer_unlocked"));
  EXPECT_TRUE(firstSave.contains("Korva.BandSystem.MoneyRollCount"));
  disk->journal.clear();
  Launch();
  game.Kill();
  EXPECT_EQ(SaveAttempts(), 0);
}

TEST_F(UnsavedProgressTest, AQuitWhilePausedTriesAFailedSaveAgain) {
  StopTakingSaves(std::errc::no_space_on_device);
  game.Pause();
  ASSERT_THAT(Notices(), ElementsAre(HasSubstr("no space left")));
  TakeProblems();
  disk->Recover();  // The player makes room while the game is minimised.
  game.Quit();
  EXPECT_EQ(game.UnsavedAtQuit(), std::nullopt);
  EXPECT_EQ(SaveAttempts(), 1);
  Start();
  EXPECT_TRUE(game.Look().Find("Press0Upgrade"));

  // A paused game whose last save landed writes nothing more.
  game.Pause();
  disk->FailAt(0, /*fromThenOn=*/true);
  game.Quit();
  EXPECT_FALSE(disk->HasFailed());
}

/// A grown factory on a small disk, with a log of analytics that any line takes a new page for.
class SmallDiskTest : public Testing::PlayTest {
 protected:
  SmallDiskTest() {
    game.options.isEditor = true;
    game.services.data = disk;
    Start();
    for (int press = 0; press < 4; ++press) Buy(fmt::format("Press{}Unlock", press));
    game.Quit();
    disk->Write("analytics.jsonl", std::string(2 * Testing::SmallDisk::pageSize, '\n'));
  }

  bool LogsAnalytics() { return disk->Size("analytics.jsonl") > 2 * Testing::SmallDisk::pageSize; }

  /// Writing errors, and no more than one warning of dropped analytics. A resume may read back the
  /// copy that stayed in memory.
  void ExpectWritingErrors() {
    const std::vector<std::string> problems = TakeProblems();
    EXPECT_THAT(problems, Contains(StartsWith("Writing error: ")));
    EXPECT_LE(
        std::ranges::count_if(problems,
                              [](const std::string& problem) {
                                return problem.starts_with("Analytics events are being dropped");
                              }),
        1);
    EXPECT_THAT(problems, Each(AnyOf(StartsWith("Writing error: "), HasSubstr("its copy"),
                                     StartsWith("Analytics events are being dropped: the save"))));
  }

  const std::shared_ptr<Testing::SmallDisk> disk = std::make_shared<Testing::SmallDisk>();
};

TEST_F(SmallDiskTest, WhileTheSaveMayLackRoomNoAnalyticsLineTakesAnyUntilASaveLandsInFull) {
  // Room for the file, which then keeps the progress, but not for the larger copy beside it.
  const std::string lastSave = disk->Read("Save.dat");
  ASSERT_LT(disk->Size("Save.dat"), disk->Size("prefs.json"));
  disk->LeaveFree(Testing::SmallDisk::PagesOf(disk->Size("Save.dat")));
  Start();
  Buy("Press4Unlock");
  game.Run(Systems::Save::SaveSystem::HIBRIT_SAVE_DURATION);
  EXPECT_THAT(NoticesOf(game), IsEmpty());
  EXPECT_FALSE(LogsAnalytics());
  EXPECT_TRUE(disk->Read("Save.dat") != lastSave) << "The file has not kept the progress.";
  ExpectWritingErrors();

  disk->LeaveFree(20);  // The player makes room.
  game.Pause();
  game.Resume();
  Buy("Press5Unlock");
  EXPECT_TRUE(LogsAnalytics());

  // A save that fails for want of room holds them back too, though the launch found enough.
  disk->LeaveFree(0);
  game.Pause();
  game.Resume();
  const std::size_t logged = disk->Size("analytics.jsonl");
  Buy("Press6Unlock");
  EXPECT_THAT(NoticesOf(game), ElementsAre(HasSubstr("no space left")));
  EXPECT_EQ(disk->Size("analytics.jsonl"), logged);
  ExpectWritingErrors();
}

/// What a session left of the save, and what the player was told at its end.
struct Landed {
  std::string save;
  std::string copy;
  std::optional<std::string> unsaved;

  bool operator==(const Landed&) const = default;
};

/// Sessions on a small disk, each played again with the log of analytics blocked: the log takes no
/// room that the save needs, so that the save lands the same either way.
class RoomForTheSaveTest : public Testing::PlayTest {
 protected:
  RoomForTheSaveTest() { game.options.isEditor = true; }

  using Disk = Testing::SmallDisk;

  /// Plays the session on a new disk that `prepare` has made ready, from the same moment each time,
  /// and quits.
  Landed Play(const std::function<void(Disk&)>& prepare, const std::function<void()>& session,
              bool isLogBlocked) {
    const auto disk = std::make_shared<Disk>();
    game.services.data = disk;
    game.clock->now = start;
    prepare(*disk);
    if (isLogBlocked) disk->blocked = "analytics.jsonl";
    session();
    try {
      game.Quit();
    } catch (const std::runtime_error&) {
      // Told in UnsavedAtQuit.
    }
    TakeProblems();
    const auto read = [&](const char* file) { return disk->Exists(file) ? disk->Read(file) : ""; };
    return {read("Save.dat"), read("prefs.json"), game.UnsavedAtQuit()};
  }

  void ExpectTheSameWithTheLogBlocked(const std::function<void(Disk&)>& prepare,
                                      const std::function<void()>& session) {
    const Landed blocked = Play(prepare, session, true);
    const Landed logged = Play(prepare, session, false);
    EXPECT_EQ(logged.unsaved, blocked.unsaved);
    EXPECT_TRUE(logged.save == blocked.save) << "The file holds other progress.";
    EXPECT_TRUE(logged.copy == blocked.copy) << "The copy holds other progress.";
  }

  const Engine::DateTime start = game.clock->now;
};

TEST_F(RoomForTheSaveTest, AFirstRunLandsWhatItLandsWithTheLogBlocked) {
  for (const std::size_t free : {1, 4, 6, 10}) {
    SCOPED_TRACE(fmt::format("{} pages free", free));
    ExpectTheSameWithTheLogBlocked([free](Disk& disk) { disk.LeaveFree(free); },
                                   [this] {
                                     Start();
                                     Buy("Press0Unlock");
                                   });
  }
}

TEST_F(RoomForTheSaveTest, ALaterLaunchLandsWhatItLandsWithTheLogBlocked) {
  std::size_t largest = 0;  // Pages.
  const auto grow = [&](Disk& disk) {
    Start();
    for (int press = 0; press < 4; ++press) Buy(fmt::format("Press{}Unlock", press));
    game.Quit();
    // Any line takes a new page.
    disk.Write("analytics.jsonl", std::string(2 * Disk::pageSize, '\n'));
    largest = Disk::PagesOf(std::max(disk.Size("Save.dat"), disk.Size("prefs.json")));
  };
  // Exactly what the launch's probe measures, and a few pages more.
  for (const std::size_t more : {0, 1, 2, 4}) {
    SCOPED_TRACE(fmt::format("{} pages beyond the largest file", more));
    ExpectTheSameWithTheLogBlocked(
        [&](Disk& disk) {
          grow(disk);
          disk.LeaveFree(largest + more);
        },
        [this] {
          Start();
          Buy("Press4Unlock");
          game.Run(2 * Systems::Save::SaveSystem::HIBRIT_SAVE_DURATION + 20);
          game.Pause();
          game.Resume();
          Buy("Press5Unlock");
        });
  }
}

/// Only a lack of room holds the log back.
TEST_F(RoomForTheSaveTest, ASaveThatCannotBeWrittenForAnotherReasonLeavesTheLogAlone) {
  const Testing::TemporaryFolder folder;
  const auto disk = std::make_shared<Platform::DiskStorage>(folder.Path());
  game.services.data = disk;
  const auto launchLog = [&] {
    game.clock->now = start;
    Start();
    game.Kill();
    TakeProblems();
    std::string log = disk->Read("analytics.jsonl");
    disk->Remove("");
    disk->CreateFolder("");
    return log;
  };
  const std::string healthy = launchLog();
  const std::vector<std::function<void()>> standIns{
      [&] { disk->CreateFolder("Save.dat"); },
      [&] { ASSERT_EQ(mkfifo(disk->FullPath("Save.dat").c_str(), 0600), 0); },
  };
  for (std::size_t i = 0; i < standIns.size(); ++i) {
    standIns[i]();
    EXPECT_EQ(launchLog(), healthy) << i;
  }
}

}  // namespace
}  // namespace Korvalo
