/*
 * Writes a snapshot in each data format, reads it back, and feeds the reader damaged or ill-formed
 * input. The parameterised tests run once per form and share one sample. Serialize and Deserialize
 * are tested as a pair, while Seal wraps a hand-written body with a valid checksum, so that the
 * body itself has to be judged. Base64 is tested apart, on fixed pairs.
 */
#include "engine/serializer/serializer.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include <gmock/gmock.h>

#include "engine/data/json.h"
#include "engine/serializer/base64.h"

namespace Korvalo::Engine {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::Pair;

// The values sit where a format is likely to lose something: limits, neighbours of round decimals,
// empty containers, and text with quotes, tabs and line breaks. The two whole numbers are equal
// but differ in type, so a form that wrote just 3 for both would fail.
const Snapshot sample{
    {
        {"bool", true},
        {"int", std::numeric_limits<int>::min()},
        {"whole float", 3.0F},
        {"whole double", 3.0},
        {"float", 0.1F},
        {"tiny float", std::numeric_limits<float>::denorm_min()},
        {"double", std::nextafter(0.1, 1.0)},
        {"huge", std::numeric_limits<double>::max()},
        {"infinite", std::numeric_limits<float>::infinity()},
        {"never", minimumDateTime},
        {"tab\tand\n\"秒\"", "inf"s},
        {"no history", TextList{}},
        {"history", TextList{"A.B", "C"}},
        {"no scores", Record{}},
        {"scores", Record{{"Best", 5}, {"Final", -std::numeric_limits<double>::infinity()}}},
    },
    7};

/// A form of the save, by the name that the settings give it.
struct Form {
  DataFormat format;
  const char* name;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failures instead of
// the raw bytes of the struct.
void PrintTo(const Form& form, std::ostream* out) { *out << form.name; }

class SerializerTest : public ::testing::TestWithParam<Form> {};

INSTANTIATE_TEST_SUITE_P(EveryForm, SerializerTest,
                         ::testing::Values(Form{DataFormat::Binary, "Binary"},
                                           Form{DataFormat::JSON, "JSON"},
                                           Form{DataFormat::Nodes, "Nodes"}),
                         [](const auto& each) { return std::string(each.param.name); });

TEST_P(SerializerTest, RestoresEveryValueExactlyAndWithItsOwnType) {
  const Snapshot restored = Deserialize(Serialize(sample, GetParam().format));
  EXPECT_EQ(restored.values, sample.values);
  EXPECT_EQ(restored.revision, 7);

  // These two need their own checks: NaN never equals itself, and -0.0 equals 0.0, so a comparison
  // would miss a lost sign.
  auto odd = Deserialize(Serialize({{{"nan", NAN}, {"zero", -0.0}}}, GetParam().format)).values;
  EXPECT_TRUE(std::isnan(std::get<float>(odd["nan"])));
  EXPECT_TRUE(std::signbit(std::get<double>(odd["zero"])));
}

TEST_P(SerializerTest, RefusesEveryTruncationAndEveryFlippedBit) {
  const std::string bytes = Serialize(sample, GetParam().format);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    EXPECT_THROW(Deserialize(bytes.substr(0, i)), SerializationError) << i;
    for (int bit = 0; bit < 8; ++bit) {
      std::string flipped = bytes;
      // The shift binds tighter than `^`, so exactly one bit changes in each round.
      flipped[i] = static_cast<char>(flipped[i] ^ 1 << bit);
      EXPECT_THROW(Deserialize(flipped), SerializationError) << i;
    }
  }
}

TEST_P(SerializerTest, RefusesHostileBodiesThatCarryAValidChecksum) {
  const std::size_t many = 200'000;
  const std::vector<std::string> bodies{
      "",
      std::string(many, '[') + "\n",
      std::string(many, '\x81'),
      std::string(many, '\x7f'),
      "\x9b\xff\xff\xff\xff\xff\xff\xff\xf0",
      "\x7b\xff\xff\xff\xff\xff\xff\xff\xf0",
      std::string(largestDocument, ' '),
      R"({"revision": 4611686018427387905, "values": {}})",
      R"({"revision": 1, "values": {"a": {"int": 1.5}}})",
      R"({"revision": 1, "values": {"a": {"colour": 1}}})",
      "1\nbool\t\"a\"\t3\n",
  };
  // Each body goes through each form, so one written with a single format in mind must be refused
  // by the others too.
  for (const std::string& body : bodies) {
    EXPECT_THROW(Deserialize(Seal(body, GetParam().format)), SerializationError)
        << body.substr(0, 60);
  }
}

TEST(SerializerRangeTest, LeavesOutOnlyWhatItsTypeCannotHoldAndWritesNothingSuch) {
  // The first two bad integers lie one step outside a 32-bit int, and -1e39 is beyond the float
  // range of about 3.4e38. Reading drops such values and reports name and type, yet keeps the
  // rest.
  const std::string body = R"({"revision": 1, "values": {"kept": {"int": 3},
      "a": {"int": 2147483648}, "b": {"int": -2147483649}, "c": {"int": 18446744073709551615},
      "d": {"float": -1e39}, "e": {"time": 4611686018427387904}}})";
  const Snapshot read = Deserialize(Seal(body, DataFormat::JSON));
  EXPECT_EQ(read.values, (ValueMap{{"kept", 3}}));
  EXPECT_THAT(read.outOfRange, ElementsAre(Pair("a", "int"), Pair("b", "int"), Pair("c", "int"),
                                           Pair("d", "float"), Pair("e", "time")));

  // This is the tick count of "e" above. Writing it throws, where reading merely leaves it out.
  const DateTime far(DateTime::duration(std::int64_t{1} << 62));
  EXPECT_THROW(Serialize({{{"far", far}}}, DataFormat::JSON), SerializationError);
}

TEST(Base64Test, FollowsTheStandardAndRefusesAnythingElse) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff\0"s, "+/8A"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
  // In turn: padding left out, a character after padding, one outside the alphabet, and a trailing
  // line break.
  for (const char* text : {"Zg", "Zg=a", "Z!==", "Zm9v\n"}) {
    EXPECT_THROW(FromBase64(text), SerializationError) << text;
  }
}

}  // namespace
}  // namespace Korvalo::Engine
