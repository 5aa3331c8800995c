// buttons_timer_test.cpp -- the action buttons lit by the player's targets,
// the shared tsumo/ron place with nine terminals, and the answer timer.
#include <climits>
#include <string>
#include <vector>

#include "board/board.h"
#include "case_names.h"
#include "frame/codes.h"
#include "frame/game_state.h"
#include "frame/system.h"
#include "platform/headless.h"
#include "probe_board.h"

namespace board_test {
namespace {

// The texts the board drew this frame with DrawFormattedText at (600, 520).
std::vector<std::string> TimerTexts() {
  std::vector<std::string> texts;
  for (const headless::KitCall& call : headless::CallLog()) {
    // The size check comes before the reads of args[0] to args[2], so a logged call with fewer
    // arguments is skipped and never indexed out of range.
    if (call.op != "DrawFormattedText" || call.args.size() < 3) continue;
    if (call.args[0] == 600 && call.args[1] == 520) {
      // The colour is checked while collecting, so each test that reads the timer texts also
      // checks the colour. A wrong colour fails the test but still keeps the text in the result.
      EXPECT_EQ(call.args[2], g_colorWhite);
      texts.push_back(call.detail);
    }
  }
  return texts;
}

// One input state and the exact text expected for it. `limit` and `frames` are both counted in
// frames; the shown time comes from their difference.
struct TimerCase {
  int limit;
  int frames;
  int turn;
  const char* text;  // nullptr: nothing shown
};

// The expected figure is (limit - frames) / 3 in whole numbers, times 50 ms, padded with blanks to
// four places. With limit 300 and 4 frames gone, 296 / 3 = 98 gives 4900. At 295 frames, 5 / 3 = 1
// gives 50 with two blanks. A limit of 120000000 gives 2000000000, which still fits an int, while
// 130000000 would give 2166666650, which does not.
const TimerCase kTimerCases[] = {
    {300, 0, 1, "残り5000 ms"},
    {300, 1, 1, "残り4950 ms"},
    {300, 2, 1, "残り4950 ms"},
    {300, 3, 1, "残り4950 ms"},
    {300, 4, 1, "残り4900 ms"},
    {300, 150, 2, "残り2500 ms"},
    {300, 240, 3, "残り1000 ms"},   // 60 frames left
    {300, 243, 3, "残り 950 ms"},   // 57 frames left: one blank
    {300, 282, 3, "残り 300 ms"},
    {300, 291, 3, "残り 150 ms"},
    {300, 292, 3, "残り 100 ms"},
    {300, 294, 3, "残り 100 ms"},
    {300, 295, 3, "残り  50 ms"},   // two blanks
    {300, 297, 3, "残り  50 ms"},
    {300, 298, 3, nullptr},          // (300 - 298) / 3 = 0
    {300, 299, 3, nullptr},
    {300, 500, 3, nullptr},          // a wait past its limit
    {0, 0, 1, nullptr},              // no time allowed
    {570, 0, 4, "残り9500 ms"},
    {300, 0, kTurnHandOver, "残り5000 ms"},  // also behind the result screens
    {300, 0, 0, nullptr},            // never in the player's own turn
    // "save.bin" values reach the game unchecked: no overflow, nothing shown
    // for a figure beyond an int.
    {120000000, 0, 1, "残り2000000000 ms"},
    {130000000, 0, 1, nullptr},
    {INT_MAX, 0, 1, nullptr},
    {INT_MAX, INT_MIN, 1, nullptr},
    {INT_MIN, INT_MAX, 1, nullptr},
    {INT_MIN, 0, 1, nullptr},
};

// Names the case in failure output by its inputs, and tells only whether a text is expected, not
// which one.
void PrintTo(const TimerCase& c, std::ostream* os) {
  *os << "limit " << c.limit << ", frames " << c.frames << ", turn " << c.turn
      << (c.text != nullptr ? ": a time shown" : ": nothing shown");
}

class TimerTest : public BoardTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerTest, ShowsTheTimeLeftInItsFormat) {
  const TimerCase& c = GetParam();
  g_timeLimit = c.limit;
  g_responseFrames = c.frames;
  g_turn = c.turn;
  // Logging must be on before DrawBoard, because TimerTexts sees nothing but the call log.
  // Otherwise the nullptr cases, which expect an empty list, would prove nothing.
  headless::SetCallLogging(true, true);
  DrawBoard();
  std::vector<std::string> expected;
  if (c.text != nullptr) expected.push_back(c.text);
  // Comparing whole lists also catches a text drawn twice, or one drawn where none is expected.
  EXPECT_EQ(TimerTexts(), expected) << "limit " << c.limit << ", frames " << c.frames;
}

// Test names must be unique within the suite, so a new row needs a combination of limit, frames
// and turn that no other row has.
INSTANTIATE_TEST_SUITE_P(Table, TimerTest, ::testing::ValuesIn(kTimerCases),
                         [](const ::testing::TestParamInfo<TimerCase>& info) {
                           const TimerCase& c = info.param;
                           return "limit" + case_names::Number(c.limit) + "_frames" +
                                  case_names::Number(c.frames) + "_turn" +
                                  case_names::Number(c.turn);
                         });

// ---- Buttons -----------------------------------------------------------------

// "co<k>.png" lit and "co<k>2.png" unlit, k by the asset list's order.
std::string ButtonFile(int button, bool lit) {
  // The unlit name puts a 2 after k: Pon is "co1.png" lit and "co12.png" unlit. Cancel takes the
  // default branch, k = 7.
  int k = 0;
  switch (button) {
    case ActionButton::Pon: k = 1; break;
    case ActionButton::Chi: k = 2; break;
    case ActionButton::Kan: k = 3; break;
    case ActionButton::Riichi: k = 4; break;
    case ActionButton::Tsumo: k = 5; break;
    case ActionButton::Ron: k = 6; break;
    default: k = 7; break;
  }
  return "co" + std::to_string(k) + (lit ? "" : "2") + ".png";
}

TEST_F(BoardTest, ButtonsAreLitOnlyWhileEnabled) {
  const int kStates[] = {UiState::Picked, UiState::Off, UiState::Enabled, UiState::Chosen,
                         UiState::AddedKanEnabled, UiState::AddedKanChosen};
  // The place at x 450 is left out of this row because its picture also depends on the turn and
  // the nine-terminals offer.
  struct { int x; int button; } const kRow[] = {{50, ActionButton::Pon},     {150, ActionButton::Chi},
                                                {250, ActionButton::Kan},    {350, ActionButton::Riichi},
                                                {550, ActionButton::Cancel}};
  for (int state : kStates) {
    for (int nine : {0, 1, 2}) {
      for (int turn : {0, 3, 5}) {
        SCOPED_TRACE(testing::Message() << "state " << state << ", nine " << nine << ", turn " << turn);
        // All seven entries get the same state, so this test cannot tell which entry a button
        // reads; EachButtonFollowsItsOwnEntry covers that.
        for (int b = 20; b <= 26; ++b) g_uiState[b] = state;
        g_nineTerminalsOffer = nine;
        g_turn = turn;
        g_responseFrames = 1000;  // keep the timer quiet
        Frame f = DrawFrame();
        const bool lit = state == UiState::Enabled;
        for (const auto& b : kRow) {
          EXPECT_TRUE(Shows(f, {ProbeId(ButtonFile(b.button, lit).c_str()), b.x, 550}))
              << "button " << b.button;
        }
        // Any turn but 0 shows Ron, whatever the offer. In turn 0 a non-zero offer, 2 as well as
        // 1, shows "co8.png" in every state, and only an offer of 0 leaves Tsumo lit or unlit by
        // its entry.
        std::string shared = turn != 0   ? ButtonFile(ActionButton::Ron, lit)
                             : nine != 0 ? std::string("co8.png")
                                         : ButtonFile(ActionButton::Tsumo, lit);
        EXPECT_TRUE(Shows(f, {ProbeId(shared.c_str()), 450, 550}));
      }
    }
  }
}

TEST_F(BoardTest, EachButtonFollowsItsOwnEntry) {
  const int kButtons[] = {ActionButton::Pon, ActionButton::Chi, ActionButton::Kan,
                          ActionButton::Riichi, ActionButton::Cancel};
  const int kX[] = {50, 150, 250, 350, 550};
  g_turn = 1;
  g_responseFrames = 1000;
  for (int lit = 0; lit < 5; ++lit) {
    // Clearing every entry first keeps the button lit in the previous round from staying lit in
    // this one.
    for (int b = 20; b <= 26; ++b) g_uiState[b] = UiState::Off;
    g_uiState[kButtons[lit]] = UiState::Enabled;
    Frame f = DrawFrame();
    // All five are checked each round, so a button that reads a neighbour's entry fails as well as
    // one that ignores its own.
    for (int k = 0; k < 5; ++k) {
      EXPECT_TRUE(Shows(f, {ProbeId(ButtonFile(kButtons[k], k == lit).c_str()), kX[k], 550}));
    }
    EXPECT_TRUE(Shows(f, {ProbeId(ButtonFile(ActionButton::Ron, false).c_str()), 450, 550}));
  }
  // Ron lit by entry 21 alone, Tsumo by 20 alone.
  for (int b = 20; b <= 26; ++b) g_uiState[b] = UiState::Off;
  // The turn is still 1 here, so the shared place shows Ron and must stay unlit although Tsumo is
  // enabled.
  g_uiState[ActionButton::Tsumo] = UiState::Enabled;
  EXPECT_TRUE(Shows(DrawFrame(), {ProbeId(ButtonFile(ActionButton::Ron, false).c_str()), 450, 550}));
  // Only the turn changes, and the same entries now give a lit Tsumo. This relies on
  // g_nineTerminalsOffer being 0, since an offer would put "co8.png" there.
  g_turn = 0;
  EXPECT_TRUE(Shows(DrawFrame(), {ProbeId(ButtonFile(ActionButton::Tsumo, true).c_str()), 450, 550}));
  // The reverse case, still in turn 0: an enabled Ron must not light Tsumo.
  g_uiState[ActionButton::Tsumo] = UiState::Off;
  g_uiState[ActionButton::Ron] = UiState::Enabled;
  EXPECT_TRUE(Shows(DrawFrame(), {ProbeId(ButtonFile(ActionButton::Tsumo, false).c_str()), 450, 550}));
}

}  // namespace
}  // namespace board_test
