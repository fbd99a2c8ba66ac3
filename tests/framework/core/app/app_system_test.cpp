/*
 * Launches the app on a pretend device and checks what the app system sets up: the frame rate,
 * number formatting that ignores the device's locale, and the quality level and log filter from a
 * settings asset. The device, the locale or the content is prepared before the launch, and the
 * results are read from the running app.
 */
#include <locale>

#include "engine/data/asset_library.h"
#include "framework/core/numbers/abbreviation.h"
#include "support/core_systems.h"

namespace Korvalo::Systems::App {
namespace {

using AppSystemTest = Testing::CoreSystemsTest;

TEST_F(AppSystemTest, OnlyANarrowScreenOnOneProcessorGetsThirtyFramesASecond) {
  // Both limits are tested at their edge: 600 still counts as narrow and 601 does not, and a
  // second processor lifts the limit on the same width.
  for (const auto& [processors, width, rate] :
       {std::array{1, 600, 30}, std::array{1, 601, 60}, std::array{2, 600, 60}}) {
    device->processorCount = processors;
    device->screen.size.x = width;
    Launch();
    EXPECT_EQ(App().Settings().targetFrameRate, rate);
  }
}

TEST_F(AppSystemTest, NumbersAreWrittenWithAPointWhateverTheDevicesLanguage) {
  struct Comma final : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits, so 1234 would be written as 1.234 under this locale.
    std::string do_grouping() const override { return "\3"; }
  };
  // The locale takes ownership of the facet, so it is not deleted here.
  std::locale::global(std::locale(std::locale::classic(), new Comma));
  Launch();
  // As money, prices and the income are shown.
  namespace Numbers = Utility::Extentions;
  // 1234.5 is 1.2345 thousands, shown with two decimals. Under the locale above the point would be
  // a comma.
  EXPECT_EQ(Numbers::DoubleExtentions::AbbrivateNum(1234.5), "1.23千");
  EXPECT_EQ(Numbers::FloatExtentions::AbbrivateNum(2.5F), "2.5");
}

TEST_F(AppSystemTest, AppliesTheQualityAndTheLogFilterOfItsAsset) {
  content->files["app.json"] = R"({"qualityLevel": "Medium", "engineLogType": "Warning"})";
  const auto settings = App().Assets().Load<AppSettings>("app.json");
  LoadScene([&](Engine::SceneObject& root) {
    root.AddChild("").Add<AppSystem>().appSettings = settings;
  });
  EXPECT_EQ(App().Settings().qualityLevel, 1);

  const auto logEverything = [] {
    Engine::Log::Info("info");
    Engine::Log::Warning("warning");
    Engine::Log::Error("error");
    // Passes the exception through the logger, which keeps it from ending the test.
    Engine::LogExceptions([] { throw std::runtime_error("exception"); });
  };
  logEverything();
  EXPECT_THAT(TakeProblems(), ::testing::ElementsAre("warning", "error", "exception"));
  // Changing the asset takes effect at once in the running app, with no new launch.
  settings->SetEngineLogType(Engine::LogType::Exception);
  logEverything();
  EXPECT_THAT(TakeProblems(), ::testing::ElementsAre("exception"));
  EXPECT_TRUE(TakeInfos().empty());
}

}  // namespace
}  // namespace Korvalo::Systems::App
