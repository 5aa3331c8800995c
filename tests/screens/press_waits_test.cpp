// press_waits_test.cpp -- the waits for a click that begin after a stretch in
// which nothing reads the mouse (a line typing at text wait 0, loading, a
// blocking voice, a cut-in, the last frame of a preview line): a short click
// made in that stretch is not the wait's click.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match/abilities.h"
#include "match/match_flow.h"
#include "match/results.h"
#include "screens/screens.h"
#include "screens/screens_internal.h"
#include "screens_support.h"

namespace {

using namespace screens_test;

using FrameCalls = std::vector<headless::KitCall>;

// The calls of the frame just presented.
FrameCalls LastFrameCalls() {
  const std::vector<headless::KitCall>& log = headless::CallLog();
  size_t end = log.size();
  while (end > 0 && log[end - 1].op != "PresentBackBuffer") --end;
  size_t begin = end > 0 ? end - 1 : 0;
  while (begin > 0 && log[begin - 1].op != "PresentBackBuffer") --begin;
  return FrameCalls(log.begin() + static_cast<long>(begin), log.begin() + static_cast<long>(end));
}

bool Draws(const FrameCalls& calls, const std::function<bool(const headless::KitCall&)>& test) {
  for (const headless::KitCall& c : calls)
    if (test(c)) return true;
  return false;
}

// The dialogue's click wait draws its continue marker at x 750.
bool DialogueClickWaitFrame(const FrameCalls& calls) {
  return Draws(calls, [](const headless::KitCall& c) { return c.op == "DrawImage" && c.args[0] == 750; });
}

// A story card wait draws the title at (0, 100) untinted (the fade tints it).
bool CardWaitFrame(const FrameCalls& calls) {
  return Draws(calls, [](const headless::KitCall& c) {
    return c.op == "DrawImage" && c.args[0] == 0 && c.args[1] == 100 && c.tintR == 255;
  });
}

bool TitleFrame(const FrameCalls& calls) {
  return Draws(calls, [](const headless::KitCall& c) {
    return c.op == "DrawTextAt" && c.detail == screens::kRightsNotice;
  });
}

// The True End's picture alone: one picture, no credits, no logo, no text.
bool EndingPictureFrame(const FrameCalls& calls) {
  int images = 0;
  for (const headless::KitCall& c : calls) {
    if (c.op == "DrawImage") ++images;
    if (c.op == "DrawTextAt" || c.op == "DrawTextWithFont") return false;
  }
  return images == 1;
}

bool AnyFrame(const FrameCalls&) { return true; }

constexpr int kLotX = 200 + 24 * 8 + 5, kLotY = 510;  // the first lot of the seating draw
constexpr int kSlotX = 205, kSlotY = 510;              // the player's hand slot 0

struct PressWaitCase {
  const char* name;
  int button;  // the short click: 1 left, 2 right
  int x, y;    // where it is made
  // Sets up what the screen meets; true when the short click is made before
  // the screen starts (the stretch lies before it).
  std::function<bool()> arrange;
  // With the stretch inside the screen: whether to click after the frame just
  // presented.
  std::function<bool(int frame, const FrameCalls&)> clickAfter;
  std::function<void()> run;
  std::function<bool(const FrameCalls&)> waitFrame;  // a frame of the wait itself
};

// A player who closes every dialogue line two frames into its click wait.
struct LineClicker {
  int releaseAt = -1;
  void OnFrame(int frame, const FrameCalls& calls) {
    if (frame == releaseAt) headless::SetMouse(400, 300, 0);
    if (releaseAt < frame && DialogueClickWaitFrame(calls)) {
      headless::SetMouse(400, 300, 1);
      releaseAt = frame + 1;
    }
  }
};

class PressWaitsTest : public ::testing::Test {
 protected:
  void SetUp() override { EnterTestFolder(folder_, "press_waits", false); }
  void TearDown() override {
    headless::SetFrameHook({});
    folder_.reset();
  }
  std::unique_ptr<WorkFolder> folder_;
};

TEST_F(PressWaitsTest, AShortClickBeforeTheWaitIsNotItsClick) {
  LineClicker lines;
  const PressWaitCase cases[] = {
      {"a left click while a line types at text wait 0", 1, 400, 300,
       [] {
         g_textWait = 0;
         return false;
       },
       [](int frame, const FrameCalls&) { return frame == 2; },
       [] { screens::ShowDialogue("あいうえ", 3, 0); }, DialogueClickWaitFrame},
      {"a right click while a line types at text wait 0", 2, 400, 300,
       [] {
         g_textWait = 0;
         return false;
       },
       [](int frame, const FrameCalls&) { return frame == 2; },
       [] { screens::ShowDialogue("あいうえ", 3, 0); }, DialogueClickWaitFrame},
      {"the title after the movie", 1, 400, 300, [] { return true; }, nullptr, [] { ShowOpening(); },
       TitleFrame},
      {"a chapter card after the step's loading", 1, 400, 300,
       [] {
         g_saveSlot = 0;
         g_storyProgress[0] = 2;
         return true;
       },
       nullptr, [] { RunStoryStep(); }, CardWaitFrame},
      {"the next chapter's card after the last frame of the preview line", 1, 400, 300,
       [] {
         g_saveSlot = 0;
         g_storyProgress[0] = 1;
         g_textWait = 0;
         return false;
       },
       [&lines](int frame, const FrameCalls& calls) {
         // The preview line types at 80; the talk before it is clicked through.
         if (g_textWait == 80) return DialogueClickWaitFrame(calls);
         lines.OnFrame(frame, calls);
         return false;
       },
       [] { RunStoryStep(); }, CardWaitFrame},
      {"the True End's picture after the closing line", 1, 400, 300,
       [] {
         g_saveSlot = 0;
         return true;
       },
       nullptr, [] { screens::RunEnding(1); }, EndingPictureFrame},
      {"the win screen after the winner's voices", 1, 400, 300,
       [] {
         g_testTile = 11;
         return true;
       },
       nullptr, [] { ShowWinResult(1); }, AnyFrame},
      {"the match result after the last hand", 1, 400, 300,
       [] {
         for (int s = 0; s < kSeatCount; ++s) {
           g_points[s] = 40000 - 10000 * s;
           g_startWind[s] = s;
         }
         return true;
       },
       nullptr, [] { ShowMatchResult(); }, AnyFrame},
      {"the game over after the match", 1, 400, 300, [] { return true; }, nullptr, [] { ShowGameOver(); },
       AnyFrame},
      {"the seating draw after the match's loading, on a lot", 1, kLotX, kLotY,
       [] { return true; },
       nullptr, [] { DecideSeatsAndDealer(); },
       [](const FrameCalls&) { return g_uiState[8] == 1 && g_seatWind[0] == -1; }},
      {"the player's choice after a cut-in, on an enabled tile", 1, kSlotX, kSlotY,
       [] {
         g_hand[0][0] = 11;
         g_uiState[0] = 1;
         g_responseFrames = -1000;
         return false;
       },
       [](int frame, const FrameCalls&) { return frame == 60; },
       [] {
         PlayAbilityCutIn(1);
         WaitForPlayerChoice(ChoiceMode::OwnTurn);
       },
       [](const FrameCalls&) { return g_responseFrames >= 0 && g_uiState[0] == 1; }},
  };
  for (const PressWaitCase& c : cases) {
    SCOPED_TRACE(c.name);
    EnterTestFolder(folder_, "press_waits", false);
    ResetStoryScene();
    lines = LineClicker{};
    headless::SetMouse(c.x, c.y, 0);
    bool clicked = c.arrange();
    // Pressed and let go before the next read of the buttons.
    const auto shortClick = [&c] {
      headless::SetMouse(c.x, c.y, c.button);
      headless::SetMouse(c.x, c.y, 0);
    };
    if (clicked) shortClick();
    int waitFrames = 0;   // frames of the wait since the click
    bool ended = false;   // the wait gave way to something else
    headless::SetAutoCloseFrame(0);
    headless::SetFrameHook([&](int frame) {
      if (headless::IsWindowClosed()) return;
      const FrameCalls calls = LastFrameCalls();
      if (clicked && !ended) {
        if (c.waitFrame(calls)) ++waitFrames;
        else if (waitFrames > 0) ended = true;
      }
      if (!clicked && c.clickAfter(frame, calls)) {
        shortClick();
        clicked = true;
      }
      // 30 frames into the wait, or long past any click.
      if (waitFrames > 30 || ended || frame > 2000) headless::CloseWindow();
    });
    c.run();
    headless::SetFrameHook({});
    EXPECT_TRUE(clicked);
    EXPECT_FALSE(ended);
    EXPECT_GT(waitFrames, 30);
  }
}

}  // namespace
