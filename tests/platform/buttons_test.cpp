// The mouse buttons as the once-a-frame poll reads them: held now, or pressed
// since the poll before, so that a click shorter than a frame is seen once.
// The headless back-end from its controls; the window back-end from SDL events
// on SDL's dummy video driver.
#include <SDL.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/kit_internal.h"
#include "tests/platform/kit_fixture.h"

namespace {

using kit_test::KitTest;

// A pointer position with a button mask: 1 is left, 2 is right, 4 is middle.
struct MouseState {
  int x, y, buttons;
};

// What happens before one poll and what that poll reads.
struct Poll {
  // May be empty: nothing happened since the poll before, and the state carries over.
  std::vector<MouseState> before;
  int buttons;
  int x, y;
};

struct Case {
  const char* name;
  std::vector<Poll> polls;
};

// The polls of a case run in order and build on each other. In the case with right held, the
// second poll sees 3 at (8, 8), where left went down, although left is already up again; the third
// sees 2 at (9, 9), the latest state.
const std::vector<Case> kCases = {
    {"a press held over three polls is held at each",
     {{{{10, 20, 1}}, 1, 10, 20}, {{}, 1, 10, 20}, {{}, 1, 10, 20}, {{{10, 20, 0}}, 0, 10, 20}}},
    {"a press and release before a poll read as held once",
     {{{{10, 20, 1}, {10, 20, 0}}, 1, 10, 20}, {{}, 0, 10, 20}, {{}, 0, 10, 20}}},
    {"a short click reports where it was pressed",
     {{{{100, 50, 1}, {300, 200, 0}}, 1, 100, 50}, {{}, 0, 300, 200}}},
    {"a short right click",
     {{{{5, 6, 2}, {5, 6, 0}}, 2, 5, 6}, {{}, 0, 5, 6}}},
    {"a short middle click",
     {{{{5, 6, 4}, {5, 6, 0}}, 4, 5, 6}, {{}, 0, 5, 6}}},
    {"two short clicks with a poll between are two",
     {{{{1, 1, 1}, {1, 1, 0}}, 1, 1, 1}, {{}, 0, 1, 1}, {{{2, 2, 1}, {2, 2, 0}}, 1, 2, 2}, {{}, 0, 2, 2}}},
    {"a held press follows the pointer",
     {{{{10, 10, 1}, {50, 60, 1}}, 1, 50, 60}}},
    {"a short left click while right is held",
     {{{{7, 7, 2}}, 2, 7, 7}, {{{8, 8, 3}, {9, 9, 2}}, 3, 8, 8}, {{}, 2, 9, 9}}},
    {"released before the poll with no press since: up",
     {{{{3, 3, 1}}, 1, 3, 3}, {{{3, 3, 0}}, 0, 3, 3}}},
};

class ButtonsTest : public KitTest {};

TEST_F(ButtonsTest, HeadlessPollsReadHeldOrPressedSince) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Keeps a button or position left by one case from leaking into the next.
    headless::Reset();
    for (std::size_t i = 0; i < c.polls.size(); ++i) {
      SCOPED_TRACE("poll " + std::to_string(i));
      const Poll& p = c.polls[i];
      for (const MouseState& m : p.before) headless::SetMouse(m.x, m.y, m.buttons);
      // Starting at -1, which no case expects, makes a position that was never written fail.
      int x = -1, y = -1;
      GetMousePosition(&x, &y);  // the poll's order: position, then buttons
      EXPECT_EQ(GetMouseButtons(), p.buttons);
      EXPECT_EQ(x, p.x);
      EXPECT_EQ(y, p.y);
    }
  }
}

TEST_F(ButtonsTest, ScriptedPressAndReleaseInOneFrameReadOnce) {
  headless::QueueMouse(2, 40, 50, 1);
  headless::QueueMouse(2, 60, 70, 0);
  PresentBackBuffer();
  // Both changes are queued for the second present, so the first one must show nothing. The press
  // and release then arrive together: that frame reads the press at (40, 50), and the next reads
  // the release position.
  EXPECT_EQ(GetMouseButtons(), 0);
  PresentBackBuffer();
  int x = 0, y = 0;
  GetMousePosition(&x, &y);
  EXPECT_EQ(GetMouseButtons(), 1);
  EXPECT_EQ(x, 40);
  EXPECT_EQ(y, 50);
  PresentBackBuffer();
  GetMousePosition(&x, &y);
  EXPECT_EQ(GetMouseButtons(), 0);
  EXPECT_EQ(x, 60);
}

// The window back-end on SDL's dummy video driver, fed with pushed events.
class SdlButtonsTest : public testing::Test {
 protected:
  // The old value is copied because setenv may invalidate the pointer from getenv, and hadDriver_
  // tells an unset variable from an empty one. The driver name must be in place before startup, as
  // SDL reads it when video starts.
  void SetUp() override {
    const char* old = std::getenv("SDL_VIDEODRIVER");
    oldDriver_ = old ? old : "";
    hadDriver_ = old != nullptr;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    title_ = "raimei buttons test " + std::to_string(getpid());
    std::string why;
    if (kit::Sdl().startup(title_, &why) != kit::StartupFailure::None)
      GTEST_SKIP() << "SDL's dummy video driver is not available";
    started_ = true;
  }
  // Also runs after a skipped SetUp, where started_ is still false and there is nothing to shut
  // down; the environment is put back either way.
  void TearDown() override {
    if (started_) kit::Sdl().shutdown();
    if (hadDriver_) setenv("SDL_VIDEODRIVER", oldDriver_.c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
  }
  // Pushing an event does not change SDL's own idea of the mouse, so the place and state must be
  // taken from the event itself. SDL_PushEvent returns 1 only when the event was queued.
  static void PushButton(bool down, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  static void PushMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  // One poll: the position first, then the buttons.
  static int Poll(int* x, int* y) {
    kit::Sdl().mouse(x, y);
    return kit::Sdl().buttons();
  }
  std::string title_, oldDriver_;
  bool hadDriver_ = false, started_ = false;
};

TEST_F(SdlButtonsTest, AClickShorterThanAFrameIsReadOnceWherePressed) {
  int x = 0, y = 0;
  PushButton(true, SDL_BUTTON_LEFT, 120, 80);
  PushButton(false, SDL_BUTTON_LEFT, 120, 80);
  // The pointer moves on before the first poll, which must still report the press position; only
  // the second poll gets (300, 310).
  PushMotion(300, 310);
  EXPECT_EQ(Poll(&x, &y), 1);
  EXPECT_EQ(x, 120);
  EXPECT_EQ(y, 80);
  EXPECT_EQ(Poll(&x, &y), 0);
  EXPECT_EQ(x, 300);
  EXPECT_EQ(y, 310);
  // The right button alike.
  PushButton(true, SDL_BUTTON_RIGHT, 10, 10);
  PushButton(false, SDL_BUTTON_RIGHT, 10, 10);
  EXPECT_EQ(Poll(&x, &y), 2);
  EXPECT_EQ(Poll(&x, &y), 0);
}

TEST_F(SdlButtonsTest, AHeldButtonReadsHeldUntilReleased) {
  int x = 0, y = 0;
  PushButton(true, SDL_BUTTON_LEFT, 50, 60);
  // Only the first of these polls finds a new event; the other two must remember that the button
  // is down.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Poll(&x, &y), 1) << i;
  PushMotion(70, 80);
  EXPECT_EQ(Poll(&x, &y), 1);
  EXPECT_EQ(x, 70);  // held: the pointer where it is now
  PushButton(false, SDL_BUTTON_LEFT, 70, 80);
  // The press was already reported by earlier polls, so the release reads as up at once and not as
  // one more click.
  EXPECT_EQ(Poll(&x, &y), 0);
}

TEST_F(SdlButtonsTest, APressDuringAWaitIsSeenByTheNextPoll) {
  PushButton(true, SDL_BUTTON_LEFT, 200, 210);
  PushButton(false, SDL_BUTTON_LEFT, 200, 210);
  // The click is taken off SDL's queue here, before any poll, and must survive both the wait and
  // the pump that follows.
  kit::Sdl().wait(20);  // pumps and takes the events in
  EXPECT_TRUE(kit::Sdl().pump());
  int x = 0, y = 0;
  EXPECT_EQ(Poll(&x, &y), 1);
  EXPECT_EQ(x, 200);
  EXPECT_EQ(Poll(&x, &y), 0);
}

TEST_F(SdlButtonsTest, ACloseMetWhileReadingTheMouseEndsTheNextPump) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  int x = 0, y = 0;
  // Reading the mouse takes in the quit event too, so the close has to be remembered until pump
  // can report it by returning false.
  Poll(&x, &y);
  EXPECT_FALSE(kit::Sdl().pump());
}

}  // namespace
