#include "app/command_line.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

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

TEST(CommandLineTest, AWriteToAClosedPipeFailsInTheGameAndEndsWhatItStartsAsUsual) {
  TakeClosedPipesAsErrors();
  int ends[2] = {-1, -1};
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);
  errno = 0;
  EXPECT_EQ(write(ends[1], "x", 1), -1);
  EXPECT_EQ(errno, EPIPE);
  close(ends[1]);

  // The first program of the pipeline writes on after the second has gone. An ignored signal would
  // have been handed on: it would have said "Broken pipe" and failed.
  const int status = std::system("bash -c 'yes | head -c 1 >/dev/null; exit ${PIPESTATUS[0]}'");
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGPIPE);
}

}  // namespace
}  // namespace Korvalo::Launcher
