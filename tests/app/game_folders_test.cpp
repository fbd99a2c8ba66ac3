/*
 * These tests construct GameFolders on a temporary data directory and check what it refuses, what
 * it removes and what it leaves alone. The fixture's storage and its options name the same folder,
 * so a test prepares and inspects through data what the launch works on. FullDisk and a replaced
 * lock function bring about the failures. One test compares SaveStore's forecast of room with real
 * writes.
 */
#include "app/game_folders.h"

#include <cerrno>
#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "framework/core/save/save_store.h"
#include "platform/files/disk_storage.h"
#include "platform/files/folder_lock.h"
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

TEST_F(GameFoldersTest, OnlyAFolderThatTakesNothingIsRefused) {
  const auto refused = ThrowsMessage<std::runtime_error>(HasSubstr("no room for the save"));
  {
    // The block ends the shortage before the save is written below.
    const Testing::FullDisk full(0);
    EXPECT_THAT([&] { GameFolders{options}; }, refused);
  }
  EXPECT_TRUE(fs::is_empty(folder / "data"));

  // Whether a save fits is for the game to find out, and to tell the player.
  data.Write("Save.dat", std::string(5 << 10, 's'));
  // One byte lets the launch through, although a new copy of the 5 KiB save would not fit.
  const Testing::FullDisk roomForAByte(1);
  EXPECT_NO_THROW(GameFolders{options});
  EXPECT_EQ(data.Read("Save.dat"), std::string(5 << 10, 's'));
  EXPECT_FALSE(data.Exists("write-test.tmp"));
}

TEST_F(GameFoldersTest, TheNextSaveFitsWhereItsLargestFileDoes) {
  using Systems::Save::SaveStore;
  EXPECT_EQ(SaveStore::HasRoomForNextSave(data), std::nullopt)
      << "There is no save to measure yet.";
  data.Write("Save.dat", std::string(5 << 10, 's'));
  data.Write("prefs.json", std::string(7 << 10, 'p'));
  // The limit is 7168 bytes, the size of the larger file, not the 12288 of both together. At 7167
  // Save.dat can still be replaced, but prefs.json cannot.
  for (const auto& [room, fits] : {std::pair{7 << 10, true}, {(7 << 10) - 1, false}}) {
    const Testing::FullDisk disk(room);
    EXPECT_EQ(SaveStore::HasRoomForNextSave(data), fits) << room;
    // Each file of the save is written anew beside the old one, one after the other.
    bool saves = true;
    // The same two files are really replaced, so that the forecast is held against what the disk
    // does.
    try {
      data.ReplaceAtomically("Save.dat", std::string(5 << 10, 'S'));
      data.ReplaceAtomically("prefs.json", std::string(7 << 10, 'P'));
    } catch (const Engine::StorageError&) {
      saves = false;
    }
    EXPECT_EQ(saves, fits) << room;
    EXPECT_FALSE(data.Exists("write-test.tmp"));
  }
}

TEST_F(GameFoldersTest, TheTemporaryFilesOfASaveCutShortGoBeforeTheProbeAndNothingElseDoes) {
  // Some names come close to those of the temporary files: notes.tmp shares their ending and
  // Save.dat.unreadable the beginning of one. Clearing by either alone would fail here.
  const std::vector<std::string> kept{
      "Save.dat",           "prefs.json", "Save.dat.unreadable", "analytics.jsonl",
      "remote-config.json", "notes.tmp",  "DirectPath/a.dat"};
  data.CreateFolder("DirectPath");
  for (const std::string& file : kept) data.Write(file, "kept");
  // Both rounds write the temporary files anew, since even a refused launch has to remove them.
  for (const bool isRefused : {true, false}) {
    SCOPED_TRACE(isRefused ? "refused" : "let in");
    // They would hold the last of the room that the probe looks for.
    data.Write("Save.dat.tmp", std::string(5 << 10, 's'));
    data.Write("prefs.json.tmp", std::string(7 << 10, 'p'));
    if (isRefused) {
      const Testing::FullDisk full(0);
      EXPECT_ANY_THROW(GameFolders{options});
    } else {
      EXPECT_NO_THROW(GameFolders{options});
    }
    EXPECT_FALSE(data.Exists("Save.dat.tmp"));
    EXPECT_FALSE(data.Exists("prefs.json.tmp"));
    for (const std::string& file : kept) EXPECT_EQ(data.Read(file), "kept") << file;
  }
}

TEST_F(GameFoldersTest, TheTemporaryFilesOfASaveStayWhereTheFolderIsNotLocked) {
  // Another game's save may be writing them.
  const auto withoutLocks = [](int /*descriptor*/, int /*operation*/) {
    errno = EBADF;  // As an exclusive lock on a folder of a network file system fails.
    return -1;
  };
  // GameFolders gets no lock in either round, yet it is refused in one and let in in the other.
  // The temporary files must stay in both, so it is the lock that decides, not whether the game
  // starts.
  for (const bool isTaken : {true, false}) {
    SCOPED_TRACE(isTaken ? "taken by another game" : "on a file system without locks");
    data.Write("Save.dat.tmp", "another game's");
    data.Write("prefs.json.tmp", "another game's");
    if (isTaken) {
      const Platform::FolderLock otherGame(folder / "data");
      EXPECT_THAT([&] { GameFolders{options}; },
                  ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    } else {
      EXPECT_NO_THROW(GameFolders(options, withoutLocks));
    }
    EXPECT_EQ(data.Read("Save.dat.tmp"), "another game's");
    EXPECT_EQ(data.Read("prefs.json.tmp"), "another game's");
    EXPECT_FALSE(data.Exists("write-test.tmp"));
  }
}

TEST_F(GameFoldersTest, WhateverStandsAtTheProbesNameIsClearedAndNeverFollowed) {
  const std::string probe = data.FullPath("write-test.tmp");
  Platform::DiskStorage(folder.Path()).Write("outside", "the player's");
  // In turn: a folder that is not empty, a named pipe, a link to a file and a link to nothing.
  // Opening the pipe to write could wait for a reader without end; writing through the links would
  // change "outside" or create "nowhere".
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
    // symlink_status looks at the link itself. A plain exists would follow the link to "nowhere"
    // and report it gone while it still stood there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(probe))) << i;
  }
  EXPECT_EQ(Platform::DiskStorage(folder.Path()).Read("outside"), "the player's");
  EXPECT_FALSE(fs::exists(folder / "nowhere"));
}

}  // namespace
}  // namespace Korvalo::Launcher
