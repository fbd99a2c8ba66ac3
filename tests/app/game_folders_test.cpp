#include "app/game_folders.h"

#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/files/disk_storage.h"
#include "support/full_disk.h"
#include "support/temporary_folder.h"

namespace Korvalo::Launcher {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class GameFoldersTest : public ::testing::Test {
 protected:
  GameFoldersTest() {
    data.CreateFolder("");
    options.dataDir = folder / "data";
  }

  const Testing::TemporaryFolder folder;
  Platform::DiskStorage data{folder / "data"};
  Options options;
};

TEST_F(GameFoldersTest, AFolderWithoutRoomForTheNextSaveIsRefusedAndLeftAsItWas) {
  const auto refused = ThrowsMessage<std::runtime_error>(HasSubstr("no room for the save"));
  {
    const Testing::FullDisk full;
    EXPECT_THAT([&] { GameFolders{options}; }, refused);
  }
  EXPECT_TRUE(fs::is_empty(folder / "data"));

  // Room for a few KiB, but not for another copy of a save that has grown.
  const Testing::FullDisk roomForAFewKiB(6 << 10);
  EXPECT_NO_THROW(GameFolders{options});
  data.Write("Save.dat", std::string(5 << 10, 's'));
  data.Write("prefs.json", std::string(3 << 10, 'p'));
  EXPECT_THAT([&] { GameFolders{options}; }, refused);
  EXPECT_EQ(data.Read("Save.dat"), std::string(5 << 10, 's'));
  EXPECT_FALSE(data.Exists("write-test.tmp"));
}

TEST_F(GameFoldersTest, WhateverStandsAtTheProbesNameIsClearedAndNeverFollowed) {
  const std::string probe = data.FullPath("write-test.tmp");
  Platform::DiskStorage(folder.Path()).Write("outside", "the player's");
  const std::vector<std::function<void()>> standIns{
      [&] {
        data.CreateFolder("write-test.tmp");
        data.Write("write-test.tmp/inside", "left over");
      },
      [&] { ASSERT_EQ(mkfifo(probe.c_str(), 0600), 0); },
      [&] { fs::create_symlink(folder / "outside", probe); },
      [&] { fs::create_symlink(folder / "nowhere", probe); },
  };
  for (std::size_t i = 0; i < standIns.size(); ++i) {
    standIns[i]();
    EXPECT_NO_THROW(GameFolders{options}) << i;
    EXPECT_FALSE(fs::exists(fs::symlink_status(probe))) << i;
  }
  EXPECT_EQ(Platform::DiskStorage(folder.Path()).Read("outside"), "the player's");
  EXPECT_FALSE(fs::exists(folder / "nowhere"));
}

}  // namespace
}  // namespace Korvalo::Launcher
