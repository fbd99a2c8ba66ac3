#include "platform/files/disk_storage.h"

#include <gmock/gmock.h>

#include "platform/files/folder_lock.h"
#include "support/temporary_folder.h"

namespace Korvalo::Platform {
namespace {

using Engine::StorageError;

class DiskStorageTest : public ::testing::Test {
 protected:
  DiskStorageTest() { storage.CreateFolder(""); }

  const Testing::TemporaryFolder folder;
  DiskStorage storage{folder / "data"};
};

TEST_F(DiskStorageTest, KeepsBytesThroughReplacingAppendingAndRemoving) {
  const std::string large = std::string(100'000, '\0').append("end");
  storage.CreateFolder("a/b");
  storage.ReplaceAtomically("a/b/file", large);
  EXPECT_EQ(storage.Read("a/b/file"), large);

  storage.Write("a/b/file", "one");
  storage.Append("a/b/file", "two");
  EXPECT_EQ(storage.Read("a/b/file"), "onetwo");
  EXPECT_EQ(storage.Size("a/b/file"), 6);

  storage.Remove("a");
  storage.Remove("a");
  EXPECT_FALSE(storage.Exists("a/b/file"));
}

TEST_F(DiskStorageTest, AFullDiskIsReportedAndLeavesTheOldFile) {
  storage.ReplaceAtomically("save", "old");
  std::filesystem::create_symlink("/dev/full", storage.FullPath("save.tmp"));
  EXPECT_THAT([&] { storage.ReplaceAtomically("save", "new"); },
              ::testing::ThrowsMessage<StorageError>(::testing::HasSubstr("No space left")));
  EXPECT_EQ(storage.Read("save"), "old");
}

TEST_F(DiskStorageTest, RefusesWhatIsMissingAFolderOrOutside) {
  DiskStorage(folder.Path()).Write("outside", "secret");
  storage.CreateFolder("folder");
  for (const std::string& path : {std::string("missing"), std::string("folder"),
                                  std::string("../outside"), folder / "outside"}) {
    EXPECT_THROW(storage.Read(path), StorageError) << path;
  }
  EXPECT_THROW(storage.Remove("folder/../../outside"), StorageError);
  EXPECT_THROW(storage.Rename("missing", "other"), StorageError);
}

TEST_F(DiskStorageTest, ALockedFolderIsRefusedUntilItIsLetGo) {
  std::optional<FolderLock> first(std::in_place, folder.Path());
  EXPECT_THROW(FolderLock{folder.Path()}, std::runtime_error);
  first.reset();
  EXPECT_NO_THROW(FolderLock{folder.Path()});
}

}  // namespace
}  // namespace Korvalo::Platform
