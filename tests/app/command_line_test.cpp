#include "app/command_line.h"

#include <cstdlib>
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "support/temporary_folder.h"

namespace Korvalo::Launcher {
namespace {

/// The status of a shell that writes a byte beyond a limit of none on the size of files.
int WriteBeyondTheLimit(const std::string& file) {
  return std::system(fmt::format("ulimit -f 0; echo x > '{}'", file).c_str());
}

TEST(CommandLineTest, AProgramThatTheGameStartsIsEndedByALimitOnTheSizeOfFilesAsUsual) {
  const Testing::TemporaryFolder folder;
  CLI::App program("papermint");
  char name[] = "papermint";
  char* arguments[] = {name, nullptr};
  int status = 0;
  const int exitStatus =
      RunProgram(program, 1, arguments, [&] { status = WriteBeyondTheLimit(folder / "page"); });
  EXPECT_EQ(exitStatus, EXIT_SUCCESS);
  // An ignored signal would have been handed on, and the shell's write would only have failed.
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
}

}  // namespace
}  // namespace Korvalo::Launcher
