/*
 * Spoils the save, its copy in the preferences or the storage beneath them, then launches the game
 * and checks what survives. Damage, where the bytes can be read but make no sense, has to lead to
 * the copy or to a new game with the bad data kept aside. Withheld files, where the storage
 * throws, have to stop the launch and leave the files as they were. Most tests end by taking the
 * reported problems, whose number or wording tells the two apart.
 */
#include <limits>
#include <map>
#include <set>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/serializer/serializer.h"
#include "support/play_test.h"

namespace Korvalo {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

/// Files that are there, but whose bytes or status the system withholds, as without permission or
/// on a card that begins to fail.
struct WithholdingStorage final : Engine::MemoryStorage {
  enum Look { bytes, status };

  bool Exists(std::string_view path) const override {
    Try(path, status);
    return MemoryStorage::Exists(path);
  }
  std::size_t Size(std::string_view path) const override {
    Try(path, status);
    return MemoryStorage::Size(path);
  }
  std::string Read(std::string_view path) const override {
    Try(path, bytes);
    return MemoryStorage::Read(path);
  }

  /// Each of the files is still handed over so many looks of that kind before it is withheld.
  void Withhold(std::set<std::string, std::less<>> files, std::size_t afterLooks = 0,
                Look kind = bytes) {
    withheld = std::move(files);
    handedOver = afterLooks;
    withheldLook = kind;
    // The counts start afresh, so a path that was looked at before this call gets its full
    // allowance again.
    looksSoFar.clear();
  }

  std::set<std::string, std::less<>> withheld;

 private:
  // Looks of the other kind neither throw nor count. With one look allowed, the first finds the
  // count at 0 and passes, and the second finds it at 1 and throws.
  void Try(std::string_view path, Look look) const {
    if (look == withheldLook && withheld.contains(path) &&
        looksSoFar[std::string(path)]++ >= handedOver) {
      throw Engine::AccessError(std::string(path) + ": I/O error");
    }
  }

  std::size_t handedOver = 0;
  Look withheldLook = bytes;
  // Mutable, since looking at the storage is const and yet has to be counted.
  mutable std::map<std::string, std::size_t, std::less<>> looksSoFar;
};

// Each test begins with a killed game whose last pause saved three purchases. The look is taken
// after that pause, so that progress matches what was saved.
class DamagedSaveTest : public Testing::PlayTest {
 protected:
  DamagedSaveTest() {
    Start();
    for (const char* name : {"Press0Unlock", "Press0Upgrade", "Band1Unlock"}) Buy(name);
    game.Pause();
    progress = game.Look();
    game.Kill();
  }

  /// The save as it stands, with these values in it, newer than its copy.
  void Forge(const Engine::ValueMap& values) {
    Engine::Snapshot save = Engine::Deserialize(data->Read("Save.dat"));
    for (const auto& [key, value] : values) save.values[key] = value;
    ++save.revision;
    data->Write("Save.dat", Engine::Serialize(save, Engine::DataFormat::JSON));
  }

  Drive::Sight progress;
};

TEST_F(DamagedSaveTest, TheCopyBringsEverythingBack) {
  const std::string whole = data->Read("Save.dat");
  std::string flipped = whole;
  // One flipped bit leaves the length as it was, so only a check of the contents can notice it.
  flipped[whole.size() / 2] ^= 4;
  using File = std::optional<std::string>;
  for (const File& damaged : {File(whole.substr(0, 999)), File(flipped), File(""), File()}) {
    data->Remove("Save.dat");
    if (damaged) data->Write("Save.dat", *damaged);
    game.Launch();
    EXPECT_EQ(game.Look().saved, progress.saved);
    game.Run(1);
    EXPECT_EQ(game.Look().incomePerSecond, progress.incomePerSecond);
    // One problem where the file is missing, two where it is there but damaged.
    EXPECT_EQ(TakeProblems().size(), damaged ? 2 : 1);
  }
}

TEST_F(DamagedSaveTest, WithTheCopyDamagedTooANewGameStartsAndBothFilesAreKept) {
  for (const char* file : {"Save.dat", "prefs.json"}) data->files[file].resize(999);
  // Taken before the start, since the new game may write its own files over the damaged ones.
  const auto damaged = data->files;
  Start();
  EXPECT_TRUE(game.Look().Find("Press0Unlock"));
  EXPECT_EQ(TakeProblems().size(), 2);

  Restart();
  EXPECT_EQ(data->Read("Save.dat.unreadable"), damaged.at("Save.dat"));
  EXPECT_EQ(data->Read("prefs.json.unreadable"), damaged.at("prefs.json"));
}

TEST_F(DamagedSaveTest, AnUndecodableCopyIsKeptBesideBeforeANewGameOverwritesIt) {
  data->Remove("Save.dat");
  auto preferences = nlohmann::json::parse(data->Read("prefs.json"));
  std::string copy = preferences["Papermint_BACKUP"];
  // The character is sure to change, while the text keeps its length and stays valid JSON, so
  // prefs.json itself still parses and just the copy inside it is spoilt.
  copy[copy.size() / 2] = copy[copy.size() / 2] == 'A' ? 'B' : 'A';
  preferences["Papermint_BACKUP"] = copy;
  data->Write("prefs.json", preferences.dump());
  Start();
  EXPECT_TRUE(game.Look().Find("Press0Unlock"));
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Reading error: ")));

  Restart();
  EXPECT_EQ(nlohmann::json::parse(data->Read("prefs.json"))["Papermint_BACKUP.unreadable"], copy);
}

TEST_F(DamagedSaveTest, AValueOfTheWrongTypeUnderADirectKeyCostsOnlyThatValue) {
  const std::string gold = "Korva.Currency.GOLD";
  // The currency is stored as a double, so even the integer 5 is of the wrong type and is reported
  // rather than converted.
  for (const Engine::Value& wrong :
       {Engine::Value(true), Engine::Value(5), Engine::Value(std::string("5"))}) {
    Forge({{gold, wrong}});
    game.Launch();
    game.Run(3);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("'" + gold + "'")));
    EXPECT_EQ(Saved<int>("Korva.BandSystem.MoneyRollCount"),
              std::get<int>(progress.saved.at("Korva.BandSystem.MoneyRollCount")));
    game.Pause();
    // The get throws unless the value is a double again, and the income of three seconds has to
    // have put it above 0.
    EXPECT_GT(std::get<double>(Engine::Deserialize(data->Read("Save.dat")).values.at(gold)), 0);
    game.Kill();
  }
}

TEST_F(DamagedSaveTest, CountersAtTheTopOfTheirRangeStayThere) {
  // One more would overflow an int, so a counter has to stop here rather than be raised.
  constexpr int top = std::numeric_limits<int>::max();
  const std::vector<std::string> counters{"Korva.Game.GamesStarted",
                                          "Korva.MachineSystemSaveKey.OpenedPressMachineCountKey",
                                          "Korva.MachineSystemSaveKey.OpenedPrintMachineCountKey",
                                          "Korva.MachineSystemSaveKey.OpenedBandCountKey",
                                          "Korva.Ads.InterstitialAdsCount",
                                          "Korva.Ads.RewardedAdsCount"};
  Engine::ValueMap atTheTop;
  for (const std::string& counter : counters) atTheTop[counter] = top;
  Forge(atTheTop);
  data->Write("remote-config.json", R"({"interstitialFrequencyFirstTime": 10})");
  Start();
  for (const char* name : {"Press1Unlock", "Press0Arm1Unlock", "Band2Unlock"}) Buy(name);
  game.Run(10);
  // Asserted, since without the advert its counter would stay at the top without having been
  // tried.
  ASSERT_EQ(game.Look().ad, Local::AdvertKind::Interstitial);
  Press("AdClose");
  Press("SpeedOffer");
  ASSERT_EQ(game.Look().ad, Local::AdvertKind::Rewarded);
  game.Run(5);
  Press("AdClose");

  game.Pause();
  for (const std::string& counter : counters) EXPECT_EQ(Saved<int>(counter), top) << counter;
}

TEST_F(DamagedSaveTest, ASaveThatWithholdsItsBytesStopsTheLaunchUntilItCanBeRead) {
  // The game gets a storage of its own, and data stays as it was for the comparison.
  const auto disk = std::make_shared<WithholdingStorage>();
  disk->files = data->files;
  game.services.data = disk;
  using Files = std::set<std::string, std::less<>>;
  // In the second round the copy could be read, yet the launch has to stop all the same.
  for (const Files& withheld : {Files{"Save.dat", "prefs.json"}, Files{"Save.dat"}}) {
    disk->Withhold(withheld);
    EXPECT_THAT([&] { game.Launch(); },
                ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot be read")));
    EXPECT_EQ(disk->files, data->files);
  }
  disk->withheld.clear();
  game.Launch();
  EXPECT_EQ(game.Look().saved, progress.saved);
}

TEST_F(DamagedSaveTest, ASaveThatBeginsToWithholdItsBytesAfterTheLaunchsCheckIsNoDamage) {
  const auto disk = std::make_shared<WithholdingStorage>();
  disk->files = data->files;
  game.services.data = disk;
  using Files = std::set<std::string, std::less<>>;
  using Look = WithholdingStorage::Look;
  // After the check's read of each file, or its two looks at each one's status, and no other.
  for (const auto& [withheld, afterLooks, kind] :
       {std::tuple{Files{"Save.dat"}, 1, Look::bytes},
        {Files{"prefs.json"}, 1, Look::bytes},
        {Files{"Save.dat", "prefs.json"}, 2, Look::status},
        {Files{"Save.dat"}, 2, Look::status}}) {
    disk->Withhold(withheld, afterLooks, kind);
    EXPECT_THAT([&] { game.Launch(); },
                ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot be read")));
    EXPECT_EQ(disk->files, data->files) << *withheld.begin() << " " << kind;
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("I/O error")));
  }

  disk->withheld.clear();
  Start();
  for (const Look kind : {Look::bytes, Look::status}) {
    disk->Withhold({"Save.dat"}, 0, kind);
    // The game is already running here, so a withheld file is reported once and the values in
    // memory carry on.
    game.Pause();
    const Drive::Sight paused = game.Look();
    game.Resume();
    EXPECT_EQ(game.Look().saved, paused.saved) << kind;
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("I/O error"))) << kind;
    disk->withheld.clear();
    // With the file readable again, a save and a resume have to work as usual. A file set aside as
    // unreadable would show that the I/O error had been taken for damage.
    game.Pause();
    game.Resume();
    EXPECT_FALSE(disk->MemoryStorage::Exists("Save.dat.unreadable")) << kind;
    EXPECT_EQ(std::get<int>(Engine::Deserialize(disk->MemoryStorage::Read("Save.dat"))
                                .values.at("Korva.BandSystem.MoneyRollCount")),
              std::get<int>(progress.saved.at("Korva.BandSystem.MoneyRollCount")))
        << kind;
  }

  // While saving, a status that is withheld fails the file at most, and the copy still lands.
  disk->Withhold({"DirectPath"}, 0, Look::status);
  game.Pause();
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Writing error: DirectPath: I/O error")));
  // The notice would tell the player that progress is being lost, which is not so while the copy
  // is written.
  EXPECT_THAT(game.Look().texts, Each(Not(HasSubstr("cannot be saved"))));
}

}  // namespace
}  // namespace Korvalo
