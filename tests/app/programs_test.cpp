#include <csignal>
#include <cstring>
#include <filesystem>

#include <sys/stat.h>

#include "app/process.h"
#include "platform/clock/system_clock.h"
#include "platform/files/disk_storage.h"
#include "platform/files/folders.h"
#include "support/play_test.h"

namespace Korvalo::Launcher {
namespace {

namespace fs = std::filesystem;
using ::testing::EndsWith;
using Testing::Eventually;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using Testing::Process;
using Words = std::vector<std::string>;

Words operator+(Words first, const Words& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

/// The real programs, on a data directory that the fixture's driver can look into as well.
class ProgramTest : public Testing::PlayTest {
 protected:
  ProgramTest() {
    disk->CreateFolder("");
    game.services.data = disk;
  }

  static void ExpectFailure(const Words& command, const std::string& reason) {
    Process process(command);
    EXPECT_GT(process.Wait(), 0) << reason;
    EXPECT_EQ(process.Output(), "");
    EXPECT_THAT(process.Errors(), MatchesRegex("papermint[^\n]*" + reason + "[^\n]*\n"));
  }

  const Testing::TemporaryFolder folder;
  const std::shared_ptr<Platform::DiskStorage> disk =
      std::make_shared<Platform::DiskStorage>(folder / "data");
  /// What the D-Bus library keeps until exit would count as leaked. The game's own leaks
  /// show in the runs without a window.
  const Words noLeakCheck{"ASAN_OPTIONS=detect_leaks=0"};
  const std::string gameFile = Platform::ProgramFolder() / "papermint";
  const Words papermint = noLeakCheck + Words{gameFile, "--data-dir", folder / "data"};
  const Words drive{Platform::ProgramFolder() / "papermint-drive", "--data-dir", folder / "data"};
};

TEST_F(ProgramTest, WhatKeepsAProgramFromStartingIsSaidInOneLineAndNothingIsSaved) {
  const Words noDisplay{"-u", "DISPLAY", "-u", "XDG_RUNTIME_DIR", "-u", "SDL_VIDEODRIVER"};
  const Words noWindow{"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null"};
  fs::create_directory(folder / "empty");
  fs::copy(gameFile, folder / "papermint");
  const Words withoutFont{folder / "papermint", "--data-dir", folder / "data", "--content-dir",
                          Platform::ProgramFolder() / "content"};

  ExpectFailure(papermint + Words{"--fast"}, "--fast");
  ExpectFailure(papermint + Words{"--size", "540x0"}, "540x0");
  ExpectFailure(papermint + Words{"--content-dir", folder / "none"}, "content is missing");
  ExpectFailure(noDisplay + papermint, "no display");
  ExpectFailure(Words{"SDL_VIDEODRIVER=dummy"} + papermint, "OpenGL ES 3");
  ExpectFailure(noWindow + noLeakCheck + withoutFont, "font");
  ExpectFailure(noWindow + papermint + Words{"--content-dir", folder / "empty"}, "\\.(json|svg)");
  ExpectFailure({drive.front()}, "--data-dir");
  ExpectFailure(drive + Words{"--now", "2026-02-30T12:00:00Z"}, "--now");
  EXPECT_TRUE(fs::is_empty(folder / "data"));

  for (const auto& [unfit, reason] :
       {std::pair{"", "--data-dir: it is empty"}, {"/proc/self", "Nothing can be written"}}) {
    ExpectFailure(noWindow + noLeakCheck + Words{gameFile, "--data-dir", unfit}, reason);
    ExpectFailure({drive.front(), "--data-dir", unfit}, reason);
  }

  const Platform::FolderLock firstInstance(folder / "data");
  ExpectFailure(noWindow + papermint, "already running");
  ExpectFailure(drive, "already running");
}

TEST_F(ProgramTest, ASaveThatWithholdsItsBytesStopsTheLaunchAndIsLeftAsItIs) {
  fs::create_symlink("/proc/self/mem", disk->FullPath("Save.dat"));  // An I/O error at offset 0.
  ExpectFailure(Words{"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null"} + papermint,
                "cannot be read");
  ExpectFailure(drive, "cannot be read");
  EXPECT_EQ(fs::read_symlink(disk->FullPath("Save.dat")), "/proc/self/mem");
  EXPECT_EQ(std::distance(fs::directory_iterator(disk->FullPath("")), {}), 1);
}

/// The command, with no file that it writes larger than `bytes`. Its answers and errors reach the
/// test through pipes, which know no such limit.
Words WithFileSizeLimit(int bytes, const Words& command) {
  const std::string limited = fmt::format(
      "set -o pipefail; {{ prlimit --fsize={} \"$@\" 2>&1 1>&3 | cat >&2; }} 3>&1 | cat", bytes);
  return Words{"bash", "-c", limited, "bash"} + command;
}

TEST_F(ProgramTest, ALimitOnTheSizeOfFilesIsTakenForAFullDisk) {
  const Words noWindow{"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null"};
  const Words game{gameFile, "--data-dir", folder / "data"};
  ExpectFailure(noWindow + noLeakCheck + WithFileSizeLimit(0, game),
                "no room for the save in the data directory: .*File too large");
  ExpectFailure(WithFileSizeLimit(0, drive), "no room for the save");
  EXPECT_TRUE(fs::is_empty(folder / "data"));

  // Room for the probe, but not for the save.
  Process driven(WithFileSizeLimit(1024, drive), "run 1\nlook\nquit\n");
  const std::string unsaved = "Your progress could not be saved: no space left";
  EXPECT_EQ(driven.Wait(), 1);
  EXPECT_THAT(driven.Output(), HasSubstr("Your progress cannot be saved:\\nno space left."));
  EXPECT_THAT(driven.Output(), EndsWith("{\"ok\":false,\"error\":\"" + unsaved + "\"}\n"));
  EXPECT_THAT(driven.Errors(), EndsWith("\npapermint-drive: " + unsaved + "\n"));
  for (const char* leftOver : {"write-test.tmp", "Save.dat.tmp", "prefs.json.tmp"}) {
    EXPECT_FALSE(disk->Exists(leftOver)) << leftOver;
  }
}

TEST_F(ProgramTest, ASpecialFileInPlaceOfTheRemoteConfigurationIsIgnored) {
  ASSERT_EQ(mkfifo(disk->FullPath("remote-config.json").c_str(), 0600), 0);
  Process driven(drive, "run 1\nquit\n");
  EXPECT_EQ(driven.Wait(), 0) << driven.Errors();
  EXPECT_EQ(driven.Output(), "{\"ok\":true}\n{\"ok\":true}\n");
}

TEST_F(ProgramTest, ADriverWhoseLastSaveFailsEndsWithAFailureAndSaysSo) {
  // The data directory goes once the driver has answered its first command. The wait ends anyway
  // after two minutes, so that a failed test leaves no shell behind.
  const std::string go = folder / "go";
  const std::string commands = fmt::format(
      "(echo 'run 1'; for i in $(seq 6000); do [ -e '{}' ] && break; sleep 0.02; done; echo quit)",
      go);
  Process driven(Words{"sh", "-c", commands + " | exec \"$@\"", "sh"} + drive);
  ASSERT_TRUE(Eventually([&] { return driven.HasEnded() || !driven.Output().empty(); }));
  fs::remove_all(folder / "data");
  Platform::DiskStorage(folder.Path()).Write("go", "");

  const std::string unsaved = "Your progress could not be saved: the folder is missing";
  EXPECT_EQ(driven.Wait(), 1);
  EXPECT_EQ(driven.Output(), "{\"ok\":true}\n{\"ok\":false,\"error\":\"" + unsaved + "\"}\n");
  EXPECT_THAT(driven.Errors(), EndsWith("\npapermint-drive: " + unsaved + "\n"));
}

TEST_F(ProgramTest, TheDriverPrintsOnlyAnswersAndKeepsToTheClockThatItIsGiven) {
  const std::string ok = "{\"ok\":true}\n";
  const std::string startPlay = "run 3\ndown 10 700\nup 10 700\nrun 2\n";
  Process first(drive + Words{"--now", "2030-06-01T23:50:00Z"}, startPlay + "quit\nlook\n");
  EXPECT_EQ(first.Wait(), 0) << first.Errors();
  EXPECT_EQ(first.Output(), ok + ok + ok + ok + ok);

  const std::string save = disk->Read("Save.dat");
  for (const auto& [now, isAbsence] :
       {std::pair{"2030-06-01T23:51:00Z", false}, {"2030-06-02T01:00:00Z", true}}) {
    Process later(drive + Words{"--now", now}, startPlay + "look\n");
    EXPECT_EQ(later.Wait(), 0) << later.Errors();
    EXPECT_EQ(::testing::Value(later.Output(), HasSubstr("\"Claim\"")), isAbsence) << now;
  }
  EXPECT_EQ(disk->Read("Save.dat"), save);
}

/// The game in a real window on a display of its own, with the price of the first press in hand
/// and no sound device.
class WindowTest : public ProgramTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Eventually([this] { return server.HasEnded() || !server.Output().empty(); }));
    ASSERT_FALSE(server.HasEnded()) << server.Errors();
    display = {"-u", "SDL_VIDEODRIVER", fmt::format("DISPLAY=:{}", std::stoi(server.Output()))};

    // The display is lower than the window would be, which leaves it this size.
    game.device->screen = Engine::Screen::Whole({270, 480});
    game.clock->now = Platform::SystemClock().UtcNow() + std::chrono::hours(1);  // No absence.
    Start();
    button = *game.Look().Find("Press0Unlock");
    game.Grant(*button.price);
    game.Quit();
    disk->Remove("analytics.jsonl");

    player.emplace(launcher + display + Words{"ALSOFT_DRIVERS=none"} + papermint);
    ASSERT_TRUE(Until([this] {
      window = Xdotool({"search", "--onlyvisible", "--name", "Papermint"});
      return !window.empty();
    }));
    window.pop_back();
  }

  std::string Xdotool(const Words& arguments) {
    Process xdotool(display + Words{"xdotool"} + arguments);
    xdotool.Wait();
    return xdotool.Output();
  }

  ::testing::AssertionResult Until(const std::function<bool()>& condition) {
    if (Eventually([&] { return player->HasEnded() || condition(); }) && !player->HasEnded()) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << player->Errors();
  }

  bool Logged(std::string_view text) {
    return disk->Exists("analytics.jsonl") &&
           disk->Read("analytics.jsonl").find(text) != std::string::npos;
  }

  /// Again and again, because the game takes no touch until it has loaded.
  void ClickUntilThePressIsBought() {
    const Engine::IVec2 point(button.center);
    ASSERT_TRUE(Until([&] {
      Xdotool({"mousemove", "--window", window, std::to_string(point.x), std::to_string(point.y),
               "click", "1"});
      return Logged("Unlock_Press");
    }));
  }

  void ExpectThePressToBeSaved() {
    Start();
    EXPECT_TRUE(game.Look().Find("Press0Upgrade"));
  }

  Process server{{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "800x528x24"}};
  Words launcher;  // Options of env for the game.
  Words display;
  std::optional<Process> player;
  std::string window;
  Drive::Button button;
};

/// A terminal that closes or a desktop session that ends sends SIGHUP; a system that shuts down,
/// SIGTERM.
class EndingSignalTest : public WindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(EndingSignalTest, AClickBuysAPressAndTheSignalSavesIt) {
  EXPECT_THAT(Xdotool({"getwindowgeometry", window}), HasSubstr("270x480"));
  ClickUntilThePressIsBought();
  player->Signal(GetParam());
  EXPECT_EQ(player->Wait(), 0) << player->Errors();
  EXPECT_THAT(player->Errors(), HasSubstr("plays silently"));
  ExpectThePressToBeSaved();
}

INSTANTIATE_TEST_SUITE_P(WindowTest, EndingSignalTest, ::testing::Values(SIGTERM, SIGHUP),
                         [](const auto& signal) {
                           return std::string(sigabbrev_np(signal.param));
                         });

TEST_F(WindowTest, AGameWhoseLastSaveFailsEndsWithAFailureAndSaysSo) {
  // What its launch writes last: with a save that fits, nothing follows the banner's first
  // impression until play.
  ASSERT_TRUE(Until([this] { return Logged("custom_ad_impression"); }));
  fs::remove_all(folder / "data");
  player->Signal(SIGTERM);
  EXPECT_EQ(player->Wait(), 1);
  EXPECT_THAT(player->Errors(),
              EndsWith("\npapermint: Your progress could not be saved: the folder is missing\n"));
}

/// As nohup starts a program, so that it outlives the terminal.
class IgnoredHangUpTest : public WindowTest {
 protected:
  IgnoredHangUpTest() { launcher = {"--ignore-signal=HUP"}; }
};

TEST_F(IgnoredHangUpTest, TheGamePlaysOnThroughAHangUp) {
  ASSERT_TRUE(Until([this] { return Logged("app_activated"); }));  // Its frames have begun.
  player->Signal(SIGHUP);
  ClickUntilThePressIsBought();
  player->Signal(SIGTERM);
  EXPECT_EQ(player->Wait(), 0) << player->Errors();
  ExpectThePressToBeSaved();
}

TEST_F(WindowTest, HidingTheWindowSavesShowingItResumesAndSigintEndsAHiddenGame) {
  const auto hide = [this] {
    const std::string before = disk->Read("Save.dat");
    Xdotool({"windowunmap", window});
    return Until([&] { return disk->Read("Save.dat") != before; });
  };
  ASSERT_TRUE(hide());
  Xdotool({"windowmap", window});
  ClickUntilThePressIsBought();
  ASSERT_TRUE(hide());
  player->Signal(SIGINT);
  EXPECT_EQ(player->Wait(), 0) << player->Errors();
  ExpectThePressToBeSaved();
}

}  // namespace
}  // namespace Korvalo::Launcher
