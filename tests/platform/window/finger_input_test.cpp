/*
 * Feeds raw SDL mouse and touch events to the input under test and checks which pointer events
 * come out on a canvas. Events pass through Send, which runs frames afterwards so that they are
 * delivered, and TouchLog writes each press, release and cancel down as a line of text. The tests
 * compare the whole log, so an extra line fails as much as a missing one.
 */
#include "platform/window/finger_input.h"

#include <fmt/core.h>

#include "engine/ui/rect_tree.h"
#include "support/engine_test.h"

namespace Korvalo::Platform {
namespace {

using ::testing::ElementsAre;

struct TouchLog : Engine::Component, Engine::IPointerHandler {
  void OnPointerDown(const Engine::PointerEventData& touch) override { Note("down", touch); }
  void OnPointerUp(const Engine::PointerEventData& touch) override {
    Note(touch.cancelled ? "cancel" : "up", touch);
  }
  void Note(std::string_view what, const Engine::PointerEventData& touch) {
    lines.push_back(fmt::format("{} {} at {:.0f},{:.0f}", what, touch.pointerId, touch.position.x,
                                touch.position.y));
  }

  std::vector<std::string> lines;
};

/// On a display with two pixels to the desktop's unit.
class FingerInputTest : public Testing::EngineTest {
 protected:
  FingerInputTest() {
    // The stretched graphic gives a touch something to hit wherever it lands; the log sits on the
    // canvas above it.
    Engine::MakeScreenCanvas(log.Owner());
    Engine::AddRect(log.Owner(), "All", Engine::Layout::Stretched()).Owner().Add<Engine::Graphic>();
  }

  void Send(const SDL_Event& event) {
    input.Handle(event, device->screen.size / 2, device->screen.size);
    RunFrames();
  }
  void Mouse(Uint32 type, Uint8 button, Uint32 which = 0) {
    Send({.button = {.type = type, .which = which, .button = button, .x = 10, .y = 20}});
  }
  void Touch(Uint32 type, SDL_FingerID finger, float x) {
    Send({.tfinger = {.type = type, .fingerId = finger, .x = x, .y = 0.25F}});
  }

  TouchLog& log = New<TouchLog>();
  FingerInput input{App().Pointers()};
};

TEST_F(FingerInputTest, OnlyTheLeftButtonOfARealMouseIsAFinger) {
  Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
  Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
  // The middle of the desktop unit at 10, 20 on a screen of 540 by 960 pixels: x is 10.5 * 2 = 21,
  // and y, counted from the bottom, is 960 - 20.5 * 2 = 919.
  EXPECT_THAT(log.lines, ElementsAre("down -1 at 21,919", "up -1 at 21,919"));
}

TEST_F(FingerInputTest, TouchesKeepApartAndOneThatWasCancelledStaysEnded) {
  constexpr SDL_FingerID first = -1;  // The mouse's number.
  constexpr SDL_FingerID second = SDL_FingerID{1} << 40;
  Touch(SDL_FINGERDOWN, first, 0.1F);
  Touch(SDL_FINGERDOWN, second, 0.5F);
  Touch(SDL_FINGERUP, first, 0.1F);
  input.CancelAll();
  Touch(SDL_FINGERUP, second, 0.5F);
  EXPECT_THAT(log.lines, ElementsAre("down 0 at 54,720", "down 1 at 270,720", "up 0 at 54,720",
                                     "cancel 1 at 270,720"));
}

}  // namespace
}  // namespace Korvalo::Platform
