#include "support/play_test.h"

namespace Korvalo {
namespace {

class DamagedSaveTest : public Testing::PlayTest {
 protected:
  DamagedSaveTest() {
    Start();
    for (const char* name : {"Press0Unlock", "Press0Upgrade", "Band1Unlock"}) Buy(name);
    game.Pause();
    progress = game.Look();
    game.Kill();
  }

  Drive::Sight progress;
};

TEST_F(DamagedSaveTest, TheCopyBringsEverythingBack) {
  const std::string whole = data->Read("Save.dat");
  std::string flipped = whole;
  flipped[whole.size() / 2] ^= 4;
  using File = std::optional<std::string>;
  for (const File& damaged : {File(whole.substr(0, 999)), File(flipped), File(""), File()}) {
    data->Remove("Save.dat");
    if (damaged) data->Write("Save.dat", *damaged);
    game.Launch();
    EXPECT_EQ(game.Look().saved, progress.saved);
    game.Run(1);
    EXPECT_EQ(game.Look().incomePerSecond, progress.incomePerSecond);
    EXPECT_EQ(TakeProblems().size(), damaged ? 2 : 1);
  }
}

TEST_F(DamagedSaveTest, WithTheCopyDamagedTooANewGameStartsAndBothFilesAreKept) {
  for (const char* file : {"Save.dat", "prefs.json"}) data->files[file].resize(999);
  const auto damaged = data->files;
  Start();
  EXPECT_TRUE(game.Look().Find("Press0Unlock"));
  EXPECT_EQ(TakeProblems().size(), 2);

  Restart();
  EXPECT_EQ(data->Read("Save.dat.unreadable"), damaged.at("Save.dat"));
  EXPECT_EQ(data->Read("prefs.json.unreadable"), damaged.at("prefs.json"));
}

}  // namespace
}  // namespace Korvalo
