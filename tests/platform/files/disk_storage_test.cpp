/*
 * Runs DiskStorage against a real temporary folder, through plain use as well as a full disk,
 * links, special files and paths that lead out. The fixture roots the storage in `data` inside
 * that folder, so a file beside `data` is outside the storage. Tests plant such files through a
 * second DiskStorage on the temporary folder itself, and look there afterwards for harm. The last
 * test covers FolderLock on the same kind of folder.
 */
#include "platform/files/disk_storage.h"

#include <functional>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/files/folder_lock.h"
#include "support/full_disk.h"
#include "support/temporary_folder.h"

namespace Korvalo::Platform {
namespace {

namespace fs = std::filesystem;
using Engine::StorageError;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class DiskStorageTest : public ::testing::Test {
 protected:
  // The empty path names the root itself, which must exist before tests put links and pipes
  // straight into it.
  DiskStorageTest() { storage.CreateFolder(""); }

  // Declared before `storage`, which takes its root from it and so must be made after it and
  // destroyed before it.
  const Testing::TemporaryFolder folder;
  DiskStorage storage{folder / "data"};
};

TEST_F(DiskStorageTest, KeepsBytesThroughReplacingAppendingAndRemoving) {
  // 100,003 bytes, nearly all of them zero: a read that stopped at a zero byte would miss the end.
  const std::string large = std::string(100'000, '\0').append("end");
  storage.CreateFolder("a/b");
  storage.ReplaceAtomically("a/b/file", large);
  EXPECT_EQ(storage.Read("a/b/file"), large);

  storage.Write("a/b/file", "one");
  storage.Append("a/b/file", "two");
  EXPECT_EQ(storage.Read("a/b/file"), "onetwo");
  EXPECT_EQ(storage.Size("a/b/file"), 6);

  storage.Remove("a");
  // Removing what is already gone must not throw.
  storage.Remove("a");
  EXPECT_FALSE(storage.Exists("a/b/file"));
}

TEST_F(DiskStorageTest, AFullDiskIsReportedLeavesTheOldFileAndTakesNoSpace) {
  storage.ReplaceAtomically("save", "old");
  {
    // The disk counts as full while this lives. The block ends before the checks below, so they
    // run under normal conditions.
    const Testing::FullDisk full;
    EXPECT_THAT([&] { storage.ReplaceAtomically("save", "more than the disk takes"); },
                ThrowsMessage<StorageError>(HasSubstr("File too large")));
  }
  EXPECT_EQ(storage.Read("save"), "old");
  // The new bytes go to `save.tmp` first, and a failed replacement must take that file away again.
  EXPECT_FALSE(storage.Exists("save.tmp"));
}

TEST_F(DiskStorageTest, WritesNeitherThroughALinkNorIntoASpecialFileAndReadsNoSpecialFile) {
  DiskStorage(folder.Path()).Write("outside", "secret");
  using StandIn = std::function<void(const std::string&)>;
  const StandIn link = [&](const std::string& path) {
    fs::create_symlink(folder / "outside", storage.FullPath(path));
  };
  // Writing through this link would create `nowhere`, which the last check of the test looks for.
  const StandIn danglingLink = [&](const std::string& path) {
    fs::create_symlink(folder / "nowhere", storage.FullPath(path));
  };
  // Opening a pipe can wait for its other end, so the storage has to refuse it rather than hang.
  const StandIn fifo = [&](const std::string& path) {
    ASSERT_EQ(mkfifo(storage.FullPath(path).c_str(), 0600), 0);
  };
  for (const auto& standIn : {link, danglingLink, fifo}) {
    standIn("file");
    EXPECT_THROW(storage.Write("file", "new"), StorageError);
    EXPECT_THROW(storage.Append("file", "new"), StorageError);
    standIn("save.tmp");
    storage.ReplaceAtomically("save", "new");
    EXPECT_EQ(storage.Read("save"), "new");
    storage.Remove("file");
  }
  fifo("fifo");
  EXPECT_THAT([&] { storage.Read("fifo"); },
              ThrowsMessage<StorageError>(HasSubstr("not a regular file")));
  EXPECT_EQ(DiskStorage(folder.Path()).Read("outside"), "secret");
  EXPECT_FALSE(fs::exists(folder / "nowhere"));
}

TEST_F(DiskStorageTest, AFileThatWithholdsItsBytesOrItsStatusIsAnAccessErrorAndAMissingOneIsNot) {
  fs::create_symlink("/proc/self/mem", storage.FullPath("failing"));  // An I/O error at offset 0.
  fs::create_symlink("looping", storage.FullPath("looping"));         // Its status cannot be told.
  storage.CreateFolder("folder");
  storage.Write("plain", "bytes");
  enum Outcome { fine, accessError, otherError };
  using Lookup = std::function<void(const std::string&)>;
  // AccessError is tried first, so `otherError` means a StorageError that is not an AccessError.
  // Other exceptions pass through and fail the test.
  const auto outcome = [](const Lookup& lookup, const std::string& path) {
    try {
      lookup(path);
      return fine;
    } catch (const Engine::AccessError&) {
      return accessError;
    } catch (const StorageError&) {
      return otherError;
    }
  };
  const Lookup read = [&](const std::string& path) { storage.Read(path); };
  const Lookup size = [&](const std::string& path) { storage.Size(path); };
  const Lookup exists = [&](const std::string& path) { storage.Exists(path); };
  // A path below a plain file counts as missing, so Exists answers it without throwing. Only the
  // looping link makes Exists throw.
  const std::vector<std::tuple<std::string, Outcome, Outcome, Outcome>> cases{
      // path, then what Read, Size and Exists do
      {"failing", accessError, fine, fine},      {"looping", accessError, accessError, accessError},
      {"missing", otherError, otherError, fine}, {"plain/below", otherError, otherError, fine},
      {"folder", otherError, otherError, fine},
  };
  for (const auto& [path, onRead, onSize, onExists] : cases) {
    EXPECT_EQ(outcome(read, path), onRead) << path;
    EXPECT_EQ(outcome(size, path), onSize) << path;
    EXPECT_EQ(outcome(exists, path), onExists) << path;
  }
  EXPECT_FALSE(storage.Exists("missing"));
  EXPECT_TRUE(storage.Exists("folder"));
}

TEST_F(DiskStorageTest, RefusesWhatIsMissingAFolderOrOutside) {
  DiskStorage(folder.Path()).Write("outside", "secret");
  storage.CreateFolder("folder");
  // The last two name a file that does exist, once by climbing out of the root and once by its
  // full path.
  for (const std::string& path : {std::string("missing"), std::string("folder"),
                                  std::string("../outside"), folder / "outside"}) {
    EXPECT_THROW(storage.Read(path), StorageError) << path;
  }
  // Starts in a real folder and then climbs two levels, so looking at the first part of the path
  // is not enough to refuse it.
  EXPECT_THROW(storage.Remove("folder/../../outside"), StorageError);
  EXPECT_THROW(storage.Rename("missing", "other"), StorageError);
}

TEST_F(DiskStorageTest, ALockedFolderIsRefusedUntilItIsLetGo) {
  // Held in an optional so that the lock can be let go in the middle of the test. A second lock is
  // refused even within the same process.
  std::optional<FolderLock> first(std::in_place, folder.Path());
  EXPECT_THROW(FolderLock{folder.Path()}, std::runtime_error);
  first.reset();
  EXPECT_NO_THROW(FolderLock{folder.Path()});
}

}  // namespace
}  // namespace Korvalo::Platform
