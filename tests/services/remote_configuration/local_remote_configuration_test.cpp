/*
 * Checks how a local file answers for remote configuration, through a fresh
 * `LocalRemoteConfiguration` for each question. One test runs a table of file contents against a
 * single key, the other gives it a file above the size limit. Both write to the fixture's `data`
 * and then take the warnings from its log, since any left there would fail the test.
 */
#include "services/remote_configuration/local_remote_configuration.h"

#include "engine/data/json.h"
#include "support/engine_test.h"
#include "support/failing_storage.h"

namespace Korvalo::Local {
namespace {

using LocalRemoteConfigurationTest = Testing::EngineTest;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

TEST_F(LocalRemoteConfigurationTest, AnswersWithThirtyTwoBitIntegersAndWarnsOfAnythingElse) {
  constexpr int fallback = 7;
  const struct {
    const char* file;
    // The lowest answer is written as -2147483647 - 1 because 2147483648 alone does not fit an
    // int.
    int answer;
    std::size_t warnings;
  } cases[] = {
      {nullptr, fallback, 0},
      {R"({"other": "text"})", fallback, 0},
      {R"({"key": 0, "other": []})", 0, 0},
      {R"({"key": 2147483647})", 2147483647, 0},
      {R"({"key": -2147483648})", -2147483647 - 1, 0},
      {R"({"key": 2147483648})", fallback, 1},
      {R"({"key": -2147483649})", fallback, 1},
      {R"({"key": 18446744073709551615})", fallback, 1},
      {R"({"key": 1.5})", fallback, 1},
      {R"({"key": "3"})", fallback, 1},
      {R"({"key": true})", fallback, 1},
      {R"({"key": 1e999})", fallback, 1},
      {R"({"key": 3)", fallback, 1},
      {"[3]", fallback, 1},
      {"", fallback, 1},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.file ? each.file : "no file");
    // `data` keeps its file from case to case, so the case without a file has to come first.
    if (each.file) data->Write("remote-config.json", each.file);
    EXPECT_EQ(LocalRemoteConfiguration(data).GetInt("key", fallback), each.answer);
    EXPECT_EQ(TakeProblems().size(), each.warnings);
  }
}

TEST_F(LocalRemoteConfigurationTest, AFileTooLargeToBeRealIsIgnoredWithoutBeingRead) {
  // Told to fail nothing, it passes everything on to `data` and only keeps its journal.
  const auto disk = std::make_shared<Testing::FailingStorage>(data);
  data->Write("remote-config.json", std::string(Engine::largestDocument + 1, ' '));
  EXPECT_EQ(LocalRemoteConfiguration(disk).GetInt("key", 7), 7);
  EXPECT_THAT(TakeProblems(), ElementsAre("remote-config.json is ignored: it is too large"));
  EXPECT_THAT(disk->journal, Not(Contains("read remote-config.json")));
}

}  // namespace
}  // namespace Korvalo::Local
