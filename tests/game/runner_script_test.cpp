// The script language of raimei-headless: what each line means, and that every
// malformed line is refused with a message naming its line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/runner_script.h"

namespace {

using runner::Action;
using runner::Event;

// An empty event list means that the line is accepted and does nothing, as for blank lines and
// comments.
struct GoodLine {
  const char* line;
  // The expected events as "frame:action:x:y:button:file", one per event.
  std::vector<std::string> events;
};

std::string Describe(const Event& e) {
  // The action's numeric value is the index here, so the names must keep the order of the
  // enumerators, and a new action needs a name at its place. Fields an event does not use appear
  // as 0 or as an empty file name, so the tables pin those too.
  static const char* kNames[] = {"move", "press", "release", "shot", "close"};
  return std::to_string(e.frame) + ":" + kNames[static_cast<int>(e.action)] + ":" +
         std::to_string(e.x) + ":" + std::to_string(e.y) + ":" + std::to_string(e.button) + ":" +
         e.file;
}

// A click becomes three events: at frame 200 a move and a press, at frame 202 the release, all
// with the click's position. The largest position is 799, 599, the last pixel of the 800 by 600
// window. The last row mixes tabs, repeated spaces and a carriage return, which a script with
// Windows line ends would carry.
const GoodLine kGoodLines[] = {
    {"", {}},
    {"   ", {}},
    {"# a comment", {}},
    {"   # an indented comment", {}},
    {"at 120 move 400 300", {"120:move:400:300:0:"}},
    {"at 0 move 0 0", {"0:move:0:0:0:"}},
    {"at 5 move 799 599", {"5:move:799:599:0:"}},
    {"at 121 press left", {"121:press:0:0:1:"}},
    {"at 121 press right", {"121:press:0:0:2:"}},
    {"at 130 release left", {"130:release:0:0:1:"}},
    {"at 130 release right", {"130:release:0:0:2:"}},
    {"at 200 click 420 560", {"200:move:420:560:0:", "200:press:420:560:1:", "202:release:420:560:1:"}},
    {"at 200 click 420 560 right",
     {"200:move:420:560:0:", "200:press:420:560:2:", "202:release:420:560:2:"}},
    {"at 240 shot title.png", {"240:shot:0:0:0:title.png"}},
    {"at 240 shot Title.PNG", {"240:shot:0:0:0:Title.PNG"}},
    {"at 900 close", {"900:close:0:0:0:"}},
    {"at 900 close   # then the game ends", {"900:close:0:0:0:"}},
    {"\tat   7\tmove  1  2 \r", {"7:move:1:2:0:"}},
};

TEST(RunnerScript, EachGoodLineGivesItsEvents) {
  for (const GoodLine& g : kGoodLines) {
    SCOPED_TRACE(g.line);
    // The vector and the message are new for each row, so nothing from one line can leak into the
    // next one's result.
    std::vector<Event> events;
    std::string error;
    // A refused line ends the whole test here, while a wrong event list below only marks its row
    // and lets the loop go on.
    ASSERT_TRUE(runner::ParseLine(g.line, 1, &events, &error)) << error;
    std::vector<std::string> got;
    for (const Event& e : events) got.push_back(Describe(e));
    EXPECT_EQ(got, g.events);
  }
}

struct BadLine {
  const char* line;
  const char* message;  // a part of the error message
};

// A wrong number of words gives the event's usage text, while a bad value in the right place gives
// a message of its own: "click 1" is a usage error, "click 900 2" a bad x. 800 and 600 are the
// first positions outside the window. 99999999999 does not fit a 32-bit int and must be refused,
// not wrapped.
const BadLine kBadLines[] = {
    {"move 400 300", "expected \"at <frame> <event>\""},
    {"at", "expected \"at <frame> <event>\""},
    {"at 12", "expected \"at <frame> <event>\""},
    {"at x move 1 2", "bad frame number"},
    {"at -1 move 1 2", "bad frame number"},
    {"at 1.5 move 1 2", "bad frame number"},
    {"at 99999999999 move 1 2", "bad frame number"},
    {"at 12 move 400", "usage: at <frame> move"},
    {"at 12 move 400 300 5", "usage: at <frame> move"},
    {"at 12 move 800 300", "bad x"},
    {"at 12 move -1 300", "bad x"},
    {"at 12 move 10 600", "bad y"},
    {"at 12 move ten 20", "bad x"},
    {"at 12 press", "usage: at <frame> press left|right"},
    {"at 12 press middle", "usage: at <frame> press left|right"},
    {"at 12 release left right", "usage: at <frame> release left|right"},
    {"at 12 click 1", "usage: at <frame> click"},
    {"at 12 click 1 2 middle", "usage: at <frame> click"},
    {"at 12 click 1 2 right 3", "usage: at <frame> click"},
    {"at 12 click 900 2", "bad x"},
    {"at 12 shot", "usage: at <frame> shot"},
    {"at 12 shot a.png b.png", "usage: at <frame> shot"},
    {"at 12 shot title.bmp", "bad screenshot name"},
    {"at 12 shot ../title.png", "bad screenshot name"},
    {"at 12 shot /tmp/title.png", "bad screenshot name"},
    {"at 12 shot .png", "bad screenshot name"},
    {"at 12 close now", "usage: at <frame> close"},
    {"at 12 jump 1 2", "unknown event \"jump\""},
};

TEST(RunnerScript, EachMalformedLineIsRefused) {
  for (const BadLine& b : kBadLines) {
    SCOPED_TRACE(b.line);
    std::vector<Event> events;
    std::string error;
    EXPECT_FALSE(runner::ParseLine(b.line, 1, &events, &error));
    // Only a part of the message is compared; the line number in front of it is checked in the
    // next test.
    EXPECT_NE(error.find(b.message), std::string::npos) << "message: " << error;
  }
}

TEST(RunnerScript, AnErrorNamesItsLineAndDropsTheEvents) {
  const runner::ParseResult r = runner::ParseScript("# ok\nat 1 move 2 3\n\nat 4 wiggle\nat 5 close\n");
  EXPECT_FALSE(r.ok);
  // Searching backwards from position 0 can match only at the very start, so this is a test for a
  // prefix.
  EXPECT_EQ(r.error.rfind("line 4: ", 0), 0u) << r.error;
  EXPECT_TRUE(r.events.empty());
}

TEST(RunnerScript, EventsAreOrderedByFrameKeepingTheScriptOrderWithinAFrame) {
  // The click's release (frame 12) comes after the move at frame 11; the shot
  // written before the close at frame 20 stays before it.
  const runner::ParseResult r = runner::ParseScript(
      "at 10 click 5 6\nat 11 move 7 8\nat 20 shot a.png\nat 20 close\nat 3 press right\n");
  // The line for frame 3 is written last and has to come out first. Within frame 10 the move must
  // stay ahead of its press, so events of equal frame may not change places.
  ASSERT_TRUE(r.ok) << r.error;
  std::vector<std::string> got;
  for (const Event& e : r.events) got.push_back(Describe(e));
  const std::vector<std::string> want = {"3:press:0:0:2:",      "10:move:5:6:0:",
                                         "10:press:5:6:1:",     "11:move:7:8:0:",
                                         "12:release:5:6:1:",   "20:shot:0:0:0:a.png",
                                         "20:close:0:0:0:"};
  EXPECT_EQ(got, want);
}

TEST(RunnerScript, MouseStateFollowsTheEvents) {
  const runner::ParseResult r =
      runner::ParseScript("at 1 move 10 20\nat 2 press left\nat 3 press right\nat 4 release left\n");
  ASSERT_TRUE(r.ok);
  int x = 0, y = 0, buttons = 0;
  // One entry for the state after each of the four events. The buttons are bits, so the right
  // press adds to the left one and the left release clears only its own bit. The script must keep
  // to four events, or the loop reads past this array.
  const int wantButtons[] = {0, runner::kLeft, runner::kLeft | runner::kRight, runner::kRight};
  for (size_t i = 0; i < r.events.size(); ++i) {
    runner::ApplyMouse(r.events[i], &x, &y, &buttons);
    EXPECT_EQ(buttons, wantButtons[i]) << "after event " << i;
  }
  // A press or release without a position holds 0, 0 in its event, as the first table shows. The
  // pointer still being at 10, 20 proves that such events leave it alone.
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 20);
}

}  // namespace
