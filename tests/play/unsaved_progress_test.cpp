#include <algorithm>

#include "engine/serializer/serializer.h"
#include "support/failing_storage.h"
#include "support/play_test.h"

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

  std::vector<std::string> Notices() {
    std::vector<std::string> notices = game.Look().texts;
    std::erase_if(notices, [](const std::string& text) {
      return !text.starts_with("Your progress cannot be saved");
    });
    return notices;
  }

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

}  // namespace
}  // namespace Korvalo
