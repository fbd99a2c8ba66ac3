/*
 * Loads a JSON table from in-memory content to check sharing, unloading and error texts. Loading
 * calls Table::Read, which reads its rows through Row::Read, and the errors carry the path taken
 * down to the field.
 */
#include "engine/data/asset_library.h"

#include "support/engine_test.h"

namespace Korvalo::Engine {
namespace {

using ::testing::StartsWith;
using ::testing::ThrowsMessage;

struct Row {
  // Only the prices are required. Without the other fields a row keeps its initial values: a count
  // of 1, white, and no icon.
  void Read(const DataReader& reader) {
    reader.Read("prices", prices);
    reader.ReadOptional("count", count);
    reader.ReadOptional("color", color);
    if (reader.Has("icon")) icon = reader.Assets().LoadSprite(reader["icon"]);
  }

  std::vector<float> prices;
  int count = 1;
  Color color = white;
  SpriteRef icon;
};

struct Table final : DataAsset {
  void Read(const DataReader& reader) override { reader.Read("rows", rows); }

  std::vector<Row> rows;
};

using AssetLibraryTest = Testing::EngineTest;

TEST_F(AssetLibraryTest, LoadsEachFileOnceAndForgetsWhatNothingHolds) {
  content->files["a.svg"] =
      R"(<svg stroke-width="9" width="64" height="32" data-border="1 2 3 4"></svg>)";
  content->files["t.json"] =
      R"({"rows": [{"prices": [1, 2.5], "color": "#ff0000", "icon": "a.svg"}]})";
  AssetLibrary& assets = App().Assets();
  auto table = assets.Load<Table>("t.json");
  const Row& row = table->rows.at(0);
  EXPECT_THAT(row.prices, ::testing::ElementsAre(1, 2.5));
  EXPECT_EQ(row.color, Color(1, 0, 0, 1));
  EXPECT_EQ(row.icon->size, Vec2(64, 32));
  EXPECT_EQ(row.icon->border, Vec4(1, 2, 3, 4));

  // The local reference still holds the table, so this must leave it loaded, and the next Load
  // gives back the same object.
  assets.UnloadUnused();
  EXPECT_EQ(assets.Load<Table>("t.json"), table);
  // This ends the last hold on the table and, through its row, on the icon. A single unload has to
  // clear both. The reference row is dead from here on.
  table.reset();
  assets.UnloadUnused();
  EXPECT_EQ(assets.Count(), 0);
}

TEST_F(AssetLibraryTest, ABadAssetGivesOneErrorThatNamesTheFileAndTheField) {
  // 1e39 is a valid JSON number but lies beyond the largest float, about 3.4e38, so it is refused
  // rather than read as infinity.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"{", "t.json: "},
      {"{}", "t.json: rows: is missing"},
      {R"({"rows": [{"prices": [1, "2"]}]})", "t.json: rows[0].prices[1]: must be a number"},
      {R"({"rows": [{"prices": [1e39]}]})", "t.json: rows[0].prices[0]: must be finite"},
      {R"({"rows": [{"prices": [], "count": 1.5}]})", "t.json: rows[0].count: must be a whole"},
      {R"({"rows": [{"prices": [], "color": "#ff00zz"}]})", "t.json: rows[0].color: "},
      {R"({"rows": [{"prices": [], "icon": "../a.svg"}]})", "t.json: rows[0].icon: '../a.svg'"},
  };
  const auto load = [&] { App().Assets().Load<Table>("t.json"); };
  EXPECT_THAT(load, ThrowsMessage<DataError>(StartsWith("t.json: is not in")));
  for (const auto& [text, message] : cases) {
    // The same name is loaded again after every failure, so a failed load must leave nothing
    // behind that would hide the new text.
    content->files["t.json"] = text;
    EXPECT_THAT(load, ThrowsMessage<DataError>(StartsWith(message)));
  }
}

}  // namespace
}  // namespace Korvalo::Engine
