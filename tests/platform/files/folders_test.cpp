/*
 * Checks where UserDataFolder puts a game's data and that it creates the folder. Environment
 * variables and the working folder belong to the whole process, so two guard classes change them
 * and put them back when they go. Guards are destroyed in reverse order, which restores the
 * working folder before the temporary folder goes.
 */
#include "platform/files/folders.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/temporary_folder.h"

namespace Korvalo::Platform {
namespace {

namespace fs = std::filesystem;
using Setting = std::optional<std::string>;

/// Gives an environment variable a value, or takes it away, for as long as it lives.
class Variable {
 public:
  Variable(const char* name, const Setting& value) : name(name) {
    // Copied into a string before Set, since changing the environment may invalidate the pointer
    // that getenv gave.
    if (const char* old = std::getenv(name)) previous = old;
    Set(value);
  }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;
  ~Variable() { Set(previous); }

 private:
  void Set(const Setting& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

  // Not a copy: the name must outlive the guard, as the string literals used here do.
  const char* name;
  Setting previous;
};

/// Works in another folder for as long as it lives.
class WorkingFolder {
 public:
  explicit WorkingFolder(const fs::path& folder) {
    fs::create_directory(folder);
    fs::current_path(folder);
  }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;
  ~WorkingFolder() { fs::current_path(previous); }

 private:
  // Initialised before the constructor's body runs, so it holds the folder from before the change.
  const fs::path previous = fs::current_path();
};

TEST(UserDataFolderTest, LiesUnderAnAbsoluteXdgDataHomeOrElseUnderTheHomeFolder) {
  const Testing::TemporaryFolder folder;
  const Variable home("HOME", folder / "home");
  // A relative folder would be found from wherever the game was started.
  const WorkingFolder started(folder / "elsewhere");
  const fs::path standard = folder / "home/.local/share/Korvalo/Papermint";
  // An empty or relative value counts as none, and the folder under HOME is used.
  for (const auto& [given, expected] : {std::pair<Setting, fs::path>{std::nullopt, standard},
                                        {"", standard},
                                        {"share", standard},
                                        {folder / "data", folder / "data/Korvalo/Papermint"}}) {
    const Variable dataHome("XDG_DATA_HOME", given);
    const fs::path found = UserDataFolder("Korvalo", "Papermint");
    std::error_code error;
    // Two paths are equivalent only if they exist, so this also proves that the folder was made.
    // With `error` given, a missing one yields false instead of an exception.
    EXPECT_TRUE(fs::equivalent(found, expected, error))
        << found << " for " << given.value_or("none");
    EXPECT_EQ(fs::status(expected).permissions(), fs::perms::owner_all) << expected;
  }
  // Had the relative "share" been followed, it would have appeared here.
  EXPECT_TRUE(fs::is_empty(folder / "elsewhere"));

  // Laid over `home`: it goes first and gives back the test's HOME, then `home` gives back the
  // original.
  const Variable noHome("HOME", std::nullopt);
  const Variable relative("XDG_DATA_HOME", "share");
  EXPECT_THROW(UserDataFolder("Korvalo", "Papermint"), std::runtime_error);
}

}  // namespace
}  // namespace Korvalo::Platform
