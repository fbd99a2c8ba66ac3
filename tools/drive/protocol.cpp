/*
 * Serves a text protocol: a line is split into words, matched to a driver call, and answered with
 * a JSON object. Arguments are read and checked before the driver is called, so a malformed line
 * changes nothing in the game. Failures travel as exceptions up to Answer, which turns them into
 * an answer with an error, so the session survives a bad command. The loop ends with the input or
 * with the game.
 */
#include "drive/protocol.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "drive/driver.h"

namespace Korvalo::Drive {
namespace {

using Json = nlohmann::ordered_json;

/// The words of one line, taken from left to right.
class Words {
 public:
  explicit Words(const std::string& line) : stream(line) {}

  std::string Line() const { return stream.str(); }
  // Skips blanks first, so trailing spaces count as the end of the line.
  bool AtEnd() { return (stream >> std::ws).eof(); }

  std::string Word(std::string_view what) {
    std::string word;
    if (!(stream >> word)) throw Refusal(fmt::format("{} is missing", what));
    return word;
  }

  template <class T = double>
  T Number(std::string_view what) {
    const std::string word = Word(what);
    const char* end = word.data() + word.size();
    T number = 0;
    const std::from_chars_result result = std::from_chars(word.data(), end, number);
    // The whole word must be used up, which refuses "12x". The finiteness test refuses "inf" and
    // "nan", which from_chars accepts for floating point.
    if (result.ec == std::errc() && result.ptr == end && std::isfinite(number)) return number;
    throw Refusal(fmt::format("{} must be a number, not \"{}\"", what, word));
  }

  /// With the spaces inside it.
  std::string Rest(std::string_view what) {
    std::string text = Word(what);
    std::string more;
    std::getline(stream, more);
    // If only blanks follow, find_last_not_of gives npos, and adding 1 wraps to 0, so nothing is
    // appended. Inner spaces stay: "my file.png  " becomes "my file.png".
    return text + more.substr(0, more.find_last_not_of(" \t\r") + 1);
  }

  /// For the last argument: a line with words to spare is refused before it has any effect.
  template <class T>
  T Last(T argument) {
    // The argument was read before this call, so whatever remains is surplus: "skip 5 6" is
    // refused for its "6".
    if (!AtEnd()) throw Refusal(fmt::format("\"{}\" is one word too many", Word("")));
    return argument;
  }

 private:
  std::istringstream stream;
};

// Braces evaluate from left to right, so X is read before Y; the arguments of an ordinary call
// would have no such order.
Engine::Vec2 Point(Words& words) { return {words.Number<float>("X"), words.Number<float>("Y")}; }

Json ToJson(const Button& button) {
  Json json{{"name", button.name},
            {"x", std::lround(button.center.x)},
            {"y", std::lround(button.center.y)},
            {"width", std::lround(button.size.x)},
            {"height", std::lround(button.size.y)}};
  // A button without a price has no such key, rather than a null or a zero.
  if (button.price) json["price"] = *button.price;
  return json;
}

const char* NameOf(Local::AdvertKind kind) {
  if (kind == Local::AdvertKind::Interstitial) return "interstitial";
  return kind == Local::AdvertKind::Rewarded ? "rewarded" : "none";
}

void Describe(const Sight& sight, Json& answer) {
  answer["state"] = sight.state;
  answer["gameTime"] = sight.gameTime;
  answer["currency"] = sight.currency;
  answer["incomePerSecond"] = sight.incomePerSecond;
  answer["ad"] = NameOf(sight.ad);
  answer["camera"] = {sight.camera.x, sight.camera.y, sight.camera.z};
  answer["texts"] = sight.texts;
  // Filled before "saved" is added, because ordered_json keeps its members in a vector, and a new
  // key may invalidate this reference.
  Json& buttons = answer["buttons"] = Json::array();
  for (const Button& button : sight.buttons) buttons.push_back(ToJson(button));
  Json& saved = answer["saved"] = Json::object();
  for (const auto& entry : sight.saved) {
    // The visit keeps the held type, so a boolean is written as true or false and not as a number.
    std::visit([&](auto value) { saved[entry.first] = value; }, entry.second);
  }
}

void Run(Driver& driver, Words& words) {
  // Read in a statement of its own, since the order in which call arguments are evaluated is
  // unspecified. "run 2" then uses the default rate, and "run 2 30" runs at 30 frames per second.
  const double seconds = words.Number("SECONDS");
  driver.Run(seconds, words.AtEnd() ? Driver::defaultFrameRate : words.Last(words.Number("FPS")));
}

void Shoot(Driver& driver, Words& words, Json& answer) {
  answer["drawCalls"] = driver.Shot(words.Rest("FILE"));
}

void Execute(Driver& driver, Words& words, Json& answer) {
  const std::string command = words.Word("The command");
  if (command == "run") return Run(driver, words);
  if (command == "down") return driver.Down(words.Last(Point(words)));
  if (command == "move") return driver.Move(words.Last(Point(words)));
  if (command == "up") return driver.Up(words.Last(Point(words)));
  if (command == "press") return driver.Press(words.Rest("NAME"));
  if (command == "grant") return driver.Grant(words.Last(words.Number("AMOUNT")));
  if (command == "skip") return driver.Skip(words.Last(words.Number("SECONDS")));
  if (command == "shot") return Shoot(driver, words, answer);
  // With words to spare these commands fall through to the refusal, which quotes the whole line:
  // "quit now" is reported as an unknown command.
  if (words.AtEnd()) {
    if (command == "pause") return driver.Pause();
    if (command == "resume") return driver.Resume();
    if (command == "look") return Describe(driver.Look(), answer);
    if (command == "quit") return driver.Quit();
  }
  throw Refusal(fmt::format("There is no command \"{}\"", words.Line()));
}

Json Answer(Driver& driver, const std::string& line) {
  // The answer is built inside the try, so one that was half filled when something threw is
  // dropped in favour of the error.
  try {
    Json answer{{"ok", true}};
    Words words(line);
    Execute(driver, words, answer);
    return answer;
  } catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace

void Serve(Driver& driver, std::istream& commands, std::ostream& answers) {
  // IsRunning is tested before the read, so after a quit the loop ends without waiting for another
  // line.
  for (std::string line; driver.IsRunning() && std::getline(commands, line);) {
    // An error may quote input that is not UTF-8.
    answers << Answer(driver, line).dump(-1, ' ', false, Json::error_handler_t::replace)
            << std::endl;
  }
}

}  // namespace Korvalo::Drive
