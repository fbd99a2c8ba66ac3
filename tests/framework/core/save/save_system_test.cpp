/*
 * Drives the save system through launches, pauses and restarts, and looks both at what the running
 * systems hold and at what lies in storage. A pause writes Save.dat and then a Base64 copy of it
 * into the stored preferences; a launch takes the newer readable one of the two. Tests damage or
 * age the stored bytes directly through data, while the launched systems go through disk, which
 * wraps it, can be told to fail and keeps a journal.
 */
#include <nlohmann/json.hpp>

#include "engine/serializer/base64.h"
#include "engine/serializer/preferences.h"
#include "framework/core/save/saver.h"
#include "support/core_systems.h"
#include "support/failing_storage.h"

namespace Korvalo::Systems::Save {
namespace {

using Engine::DataFormat;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Key;
using ::testing::StartsWith;

// The defaults here (0.5, 0 and the minimum time) are what a field shows when its saved value was
// absent or refused.
class ProgressSystem final : public BaseSystem<ProgressSystem> {
 public:
  void DeclareSavedFields(SavedFields& fields) override {
    fields.SavedAs("Rate", rate);
    fields.SavedAs("Level", level);
    fields.SavedAs("Seen", seen);
  }

  float rate = 0.5F;
  int level = 0;
  Engine::DateTime seen = Engine::minimumDateTime;
};

// Hands its bytes over unchanged, so a test can compare them directly with the stored file.
struct Blob final : IDirectWritable {
  std::string GetByteArray() const override { return bytes; }
  void SetWritable(std::string_view byteArray) override { bytes = byteArray; }

  std::string bytes;
};

class SaveSystemTest : public Testing::CoreSystemsTest {
 protected:
  SaveSystemTest() {
    // Has to be in place before Launch, as the launched systems read through it.
    services.data = disk;
    Launch();
  }

  static ProgressSystem& Progress() { return *SystemRef<ProgressSystem>(); }
  // Setting the field stores nothing; the pause does that, and the resume may then load the fields
  // again.
  void SaveLevel(int level) {
    Progress().level = level;
    PauseAndResume();
  }
  int LevelAfterRestart() {
    Launch();
    return Progress().level;
  }
  // Goes past the running system to the stored bytes. Throws if Level is absent or not an int.
  int LevelInFile() {
    return std::get<int>(Engine::Deserialize(data->Read("Save.dat")).values.at("Level"));
  }

  std::shared_ptr<Testing::FailingStorage> disk = std::make_shared<Testing::FailingStorage>(data);
};

TEST_F(SaveSystemTest, FieldsAndSaverValuesSurviveARestartInEveryFormAndAChangeOfForm) {
  int level = 0;
  // Each round opens what the round before wrote in another form: JSON starts from level 1 written
  // as Binary, Nodes from level 2 written as JSON.
  for (const DataFormat format : {DataFormat::Binary, DataFormat::JSON, DataFormat::Nodes}) {
    Launch({}, format);
    EXPECT_EQ(Progress().level, level);
    Progress().rate = 0.1F;
    Progress().seen = clock->now;
    NewObject().Add<Saver>("Press", "3").SetValue("UpgradeLevel", ++level);
    SaveLevel(level);
    const std::string copy = App().GetPreferences().GetString("Papermint_BACKUP");
    EXPECT_EQ(Engine::FromBase64(copy), data->Read("Save.dat"));

    Launch({}, format);
    EXPECT_EQ(Progress().rate, 0.1F);
    EXPECT_EQ(Progress().seen, clock->now);
    EXPECT_EQ(Saves().Get("Press_3_UpgradeLevel", 0), level);
  }
}

TEST_F(SaveSystemTest, SavesEveryNinetySecondsOfGameTimeCountedFromTheLastResume) {
  Progress().level = 1;
  RunSeconds(89.9, 10);
  EXPECT_FALSE(SaveSystem::HasSave());
  RunSeconds(30, 10);
  EXPECT_EQ(LevelInFile(), 1);

  // This pause restarts the count. If the 29.9 seconds since the save at 90 still counted, the
  // 89.5 below would trigger a save too early.
  SaveLevel(2);
  Progress().level = 3;
  App().GetTime().SetScale(0.5F);
  // At half speed 179 seconds are 89.5 of game time, just short of 90; two more make it 90.5.
  RunSeconds(179, 10);
  EXPECT_EQ(LevelInFile(), 2);
  RunSeconds(2, 10);
  EXPECT_EQ(LevelInFile(), 3);
}

TEST_F(SaveSystemTest, BothFilesAreSyncedBeforeAndAfterTheirRename) {
  SaveLevel(1);
  // Leaves the journal to the next pause alone, without the entries of the first save.
  disk->Recover();
  App().SetPaused(true);
  // The sync before the rename keeps Save.dat from naming bytes that are not stored yet, and the
  // one after it makes the rename itself last. Save.dat is finished before prefs.json is touched,
  // so an interruption catches at most one of them halfway.
  EXPECT_THAT(
      disk->journal,
      ElementsAre("remove Save.dat.tmp", "write Save.dat.tmp", "sync Save.dat.tmp",
                  "rename Save.dat.tmp", "sync ", "exists DirectPath", "remove prefs.json.tmp",
                  "write prefs.json.tmp", "sync prefs.json.tmp", "rename prefs.json.tmp", "sync ",
                  // What the next one will need.
                  "exists Save.dat", "size Save.dat", "exists prefs.json", "size prefs.json"));
}

TEST_F(SaveSystemTest, WhicheverOperationFailsARestartFindsTheOldSaveOrTheNew) {
  for (const bool fromThenOn : {false, true}) {
    // Each round moves the failure one operation further, until n lies past the last operation and
    // nothing fails. Starting failed at 1 lets the first round in.
    for (std::size_t n = 0, failed = 1; failed; ++n) {
      SaveLevel(1);
      disk->FailAt(n, fromThenOn);
      Launch();
      // After a single failure either the file or the copy still yields 1. If everything fails
      // from n on, neither may be readable.
      const bool couldRead = Progress().level == 1;
      EXPECT_TRUE(couldRead || fromThenOn) << n;
      SaveLevel(2);
      EXPECT_EQ(Progress().level, 2) << "A resume went back after operation " << n << " failed.";
      // Has to be asked before Recover resets the disk.
      failed = disk->HasFailed();
      if (!fromThenOn) {
        EXPECT_THAT(data->files, Not(Contains(Key(EndsWith(".tmp"))))) << n << " took space.";
      }

      disk->Recover();
      const int found = LevelAfterRestart();
      // Finding 1 is acceptable where the storage stayed broken, as the save of 2 may not have
      // reached it.
      EXPECT_TRUE(found == 2 || (fromThenOn && found == 1)) << n << ": " << found;
      TakeProblems();
    }
  }
}

TEST_F(SaveSystemTest, TheNewerOfFileAndCopyWins) {
  for (const std::string stale : {"Save.dat", "prefs.json"}) {
    SaveLevel(1);
    const std::string old = data->files[stale];
    SaveLevel(2);
    data->files[stale] = old;
    EXPECT_EQ(LevelAfterRestart(), 2) << stale;
  }
  // One message for two rounds: a stale Save.dat is reported when the copy steps in, a stale copy
  // is passed over silently.
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("copy in the stored preferences")));
}

TEST_F(SaveSystemTest, TheCopyStandsInForADamagedOrMissingFile) {
  // The second damage turns the digit 4 into 5 (0x34 ^ 1), with + 7 skipping the quoted name,
  // colon and space before it. The result still parses, so only a check over the content can
  // expose it.
  const std::vector<std::function<void(std::string&)>> damages{
      [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
      [](std::string& bytes) { bytes[bytes.find("\"int\": 4") + 7] ^= 1; },
      [](std::string& bytes) { bytes.clear(); },
      [](std::string& bytes) {
        // Well formed and with a high revision, yet without values: this has to lose to the copy
        // as well.
        bytes = Engine::Serialize({{}, 999}, DataFormat::JSON);
      },
      [this](std::string&) { data->Remove("Save.dat"); },
  };
  for (const auto& damage : damages) {
    SaveLevel(4);
    damage(data->files["Save.dat"]);
    EXPECT_EQ(LevelAfterRestart(), 4);
    EXPECT_THAT(TakeProblems(), Contains(HasSubstr("copy in the stored preferences")));
  }
}

TEST_F(SaveSystemTest, WithBothDamagedANewGameStartsAndEveryDamagedFileIsKept) {
  // The damaged file contains the name it should be kept under, so reading that name back shows
  // which bytes went there. In the second round the first name is taken, hence the .2.
  for (const char* kept : {"Save.dat.unreadable", "Save.dat.unreadable.2"}) {
    data->files["Save.dat"] = kept;
    data->files["prefs.json"] = R"({"Papermint_BACKUP": "not Base64"})";
    EXPECT_EQ(LevelAfterRestart(), 0);
    EXPECT_TRUE(Saves().IsFirstRun());
    EXPECT_THAT(TakeProblems(),
                ElementsAre(StartsWith("Reading error: "), StartsWith("Reading error: ")));
    SaveLevel(1);
    EXPECT_EQ(data->Read(kept), kept);
    EXPECT_EQ(LevelInFile(), 1);
    EXPECT_EQ(App().GetPreferences().GetString("Papermint_BACKUP.unreadable"), "not Base64");
  }
}

TEST_F(SaveSystemTest, AFailedEncodingIsLoggedAndCostsNeitherTheRunNorThePeriodicSave) {
  SaveLevel(1);
  Launch();
  // JSON text must be UTF-8, so encoding fails for as long as this value is held.
  Saves().Set("Name", std::string("\xff is not UTF-8"));
  SaveLevel(2);
  RunSeconds(91, 5);
  // One comes from the pause and one from the periodic save at 90 seconds; Save.dat keeps level 1
  // through both.
  EXPECT_EQ(TakeProblems().size(), 2);
  EXPECT_EQ(LevelInFile(), 1);

  Saves().Set("Name", std::string("fine"));
  // The periodic save has to go on ticking after its own failure.
  RunSeconds(91, 5);
  EXPECT_EQ(LevelInFile(), 2);
}

TEST_F(SaveSystemTest, AResumeReloadsTheFieldsButOnlyAfterAPause) {
  SaveLevel(1);
  Launch();
  Progress().level = 2;
  // No pause came before, so this must not reload, which would bring back 1.
  App().SetPaused(false);
  EXPECT_EQ(Progress().level, 2);

  App().SetPaused(true);
  // Swapped in during the pause, with a revision above that of the save the pause just made.
  data->files["Save.dat"] = Engine::Serialize({{{"Level", 3}}, 99}, DataFormat::JSON);
  App().SetPaused(false);
  EXPECT_EQ(Progress().level, 3);
}

TEST_F(SaveSystemTest, AValueOfTheWrongTypeCostsOnlyItsOwnFieldOrItsOwnKey) {
  // 2.0 is a double while the field is a float, so Rate is refused and keeps its default.
  data->files["Save.dat"] = Engine::Serialize({{{"Rate", 2.0}, {"Level", 6}}}, DataFormat::JSON);
  EXPECT_EQ(LevelAfterRestart(), 6);
  EXPECT_EQ(Progress().rate, 0.5F);
  EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("'Rate'")));
  // Asked three times, reported once.
  for (int look = 0; look < 3; ++look) EXPECT_EQ(Saves().Get("Level", 0.25F), 0.25F);
  EXPECT_THAT(TakeProblems(), ElementsAre("Loading error: the saved value 'Level' is of the wrong "
                                          "type (int)."));
}

TEST_F(SaveSystemTest, AValueOutOfItsTypesRangeCostsOnlyItsOwnField) {
  const Engine::DateTime seen(std::chrono::seconds(5));
  // A float ends near 3.4e38 and an int at 2^31 - 1, so 1e39 and 1 << 31 do not fit.
  const std::pair<std::string, nlohmann::json> cases[] = {{"Rate", {{"float", 1e39}}},
                                                          {"Level", {{"int", 1LL << 31}}},
                                                          {"Seen", {{"time", 1LL << 62}}}};
  std::int64_t revision = 100;
  for (const auto& [key, outOfRange] : cases) {
    nlohmann::json values{{"Rate", {{"float", 2}}},
                          {"Level", {{"int", 6}}},
                          {"Seen", {{"time", seen.time_since_epoch().count()}}}};
    values[key] = outOfRange;
    revision += 100;  // Newer than the copy that the last case saved.
    const nlohmann::json body{{"revision", revision}, {"values", values}};
    // Sealing makes the hand-written body count as intact, so that the range of the value is the
    // one thing to object to.
    data->files["Save.dat"] = Engine::Seal(body.dump(), DataFormat::JSON);
    Launch();
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("'" + key + "'")));
    EXPECT_EQ(Progress().rate, key == "Rate" ? 0.5F : 2.0F);
    EXPECT_EQ(Progress().level, key == "Level" ? 0 : 6);
    EXPECT_EQ(Progress().seen, key == "Seen" ? Engine::minimumDateTime : seen);
    EXPECT_FALSE(data->files.contains("Save.dat.unreadable"));

    // Saving puts the default in place of the refused value, so the next launch has nothing to
    // report.
    PauseAndResume();
    EXPECT_EQ(LevelAfterRestart(), key == "Level" ? 0 : 6);
    EXPECT_THAT(TakeProblems(), ::testing::IsEmpty()) << key;
  }
}

TEST_F(SaveSystemTest, ASaveAtOrNearTheHighestRevisionCanBeSavedAgainAndAgain) {
  // Counting up by one from largestRevision - 1, the second save would already pass the limit. In
  // the second round the preferences still hold the copy from the first, and the file at the limit
  // has to win over it.
  for (const std::int64_t revision : {Engine::largestRevision - 1, Engine::largestRevision}) {
    data->files["Save.dat"] = Engine::Serialize({{{"Level", 3}}, revision}, DataFormat::JSON);
    EXPECT_EQ(LevelAfterRestart(), 3);
    for (const int level : {4, 5}) {
      SaveLevel(level);
      EXPECT_EQ(LevelInFile(), level) << revision;
    }
    EXPECT_EQ(LevelAfterRestart(), 5);
  }
}

TEST_F(SaveSystemTest, EmptyKeysAndAbsentArgumentsOnlyWarn) {
  Saves().Set("", 1);
  EXPECT_EQ(Saves().Get("", 7), 7);
  Saves().Set("Picture", std::shared_ptr<Blob>());
  Saves().Load(std::shared_ptr<SaveSystem>());
  Saves().Save(std::shared_ptr<SaveSystem>());
  EXPECT_THAT(
      TakeProblems(),
      ElementsAre("Key is null or empty",
                  "Key is null or empty. Returning default value for requested type.",
                  "Value is null", "Loading error: Korvalo.Systems.Save.SaveSystem is null.",
                  "Saving error: KORVALO.SYSTEMS.SAVE.SAVESYSTEM is null."));
  // None of the refused calls may leave an entry behind, not even an empty one for Picture.
  EXPECT_TRUE(Saves().Data().empty());
}

TEST_F(SaveSystemTest, ASaverMovesAValueFromTheOlderKeyForm) {
  auto& saver = NewObject().Add<Saver>("Press", "3");
  // The older form has Level1_ in front. The first read carries the value over to the key without
  // it.
  Saves().Set("Level1_Press_3_UpgradeLevel", 4);
  EXPECT_EQ(saver.GetValue("UpgradeLevel", 0), 4);
  EXPECT_EQ(Saves().Get("Press_3_UpgradeLevel", 0), 4);
  // After this the older key must not bring the 4 back.
  saver.SetValue("UpgradeLevel", 5);
  EXPECT_EQ(saver.GetValue("UpgradeLevel", 0), 5);
}

TEST_F(SaveSystemTest, DirectWritablesLiveInFilesOfTheirOwnAndGoWithTheSave) {
  auto blob = std::make_shared<Blob>();
  blob->bytes = "large";
  Saves().Set("Photo", blob);
  SaveLevel(1);
  Launch();
  EXPECT_FALSE(Saves().TryGetDirectWritable("Other", blob));
  EXPECT_TRUE(Saves().TryGetDirectWritable("Photo", blob));
  EXPECT_EQ(blob->bytes, data->Read("DirectPath/Photo.dat"));
  EXPECT_EQ(blob->bytes, "large");

  // Both have to go: with Save.dat alone deleted, the copy in the preferences would bring level 1
  // back.
  SaveSystem::DeleteSave();
  SaveSystem::DeleteBackup();
  EXPECT_THAT(TakeInfos(), Contains("Save deleted successfully: " + SaveSystem::SaveFullPath()));
  EXPECT_EQ(LevelAfterRestart(), 0);
  EXPECT_FALSE(Saves().TryGetDirectWritable("Photo", blob));
}

}  // namespace
}  // namespace Korvalo::Systems::Save
