// seat_support.cpp -- the quiet table and the click script of the human seat's tests.
#include "seat_support.h"

#include <memory>

#include "frame/game_state.h"
#include "frame/random.h"
#include "match/match.h"
#include "match/match_flow.h"
#include "match_harness.h"
#include "platform/headless.h"
#include "rules/hand_result.h"

namespace seat_test {

void QuietTable(int live) {
  match_test::FreshMatchState(5);
  InitMatch();
  ResetHand();
  // Cleared after ResetHand, so the wall holds only what a test puts there; SetDraws has to come
  // after this call.
  for (int i = 0; i < kWallSize; ++i) g_wall[i] = 0;
  match_support::QuietSeats(live, 4, 4);
  g_timeLimit = 0;
  g_turn = 0;
  g_tsumoFlag = 1;
  headless::SetAutoCloseFrame(20000);  // a test that never gets its click fails, not hangs
}

void SetDraws(std::initializer_list<int> tiles) {
  int i = 0;
  for (int t : tiles) g_wall[i++] = t;
}

// Melds are not counted, and asking for tile 0 counts the empty slots.
int CopiesInHand(int seat, int tile) {
  int n = 0;
  for (int i = 0; i < kHandSlots; ++i)
    if (g_hand[seat][i] == tile) ++n;
  return n;
}

int TilesInHand(int seat) {
  int n = 0;
  for (int i = 0; i < kHandSlots; ++i)
    if (g_hand[seat][i] != 0) ++n;
  return n;
}

namespace {
// Shared with the frame hook, which keeps its own reference; the next Clicks call puts a new
// script here.
std::shared_ptr<Script> g_script;
}

Script& Clicks(std::vector<int> steps, std::function<void(int frame)> probe) {
  g_script = std::make_shared<Script>();
  g_script->steps = std::move(steps);
  std::shared_ptr<Script> script = g_script;
  // Matches no step index, so step 0 gets its snapshot too.
  size_t seenFor = static_cast<size_t>(-1);
  headless::SetFrameHook([script, probe, seenFor](int frame) mutable {
    ++script->frames;
    if (probe) probe(frame);
    int x = 700, y = 100, buttons = 0;
    if (script->next < script->steps.size()) {
      // Runs on odd frames as well and before the step's click, so seenAtStep[i] belongs to step
      // i.
      if (seenFor != script->next) {
        seenFor = script->next;
        script->seenAtStep.emplace_back(g_uiState, g_uiState + kUiTargets);
      }
      const int step = script->steps[script->next];
      // Odd frames send no button, which separates two presses.
      if (frame % 2 == 0) {
        if (step == kHoldRight && g_uiState[ActionButton::Cancel] != 0) {
          buttons = 2;
          ++script->next;
        } else if (step >= 1000) {
          // Searched from the top, so of equal tiles the highest enabled slot is clicked: with 59
          // in slots 12 and 13, step 1059 takes 13.
          for (int i = kHandSlots - 1; i >= 0; --i) {
            if (g_hand[0][i] == step - 1000 && g_uiState[i] != 0) {
              match_test::TargetCentre(i, &x, &y);
              buttons = 1;
              ++script->next;
              break;
            }
          }
        } else if (step >= 0 && step < kUiTargets && g_uiState[step] != 0) {
          match_test::TargetCentre(step, &x, &y);
          buttons = 1;
          ++script->next;
        }
      }
    }
    if (buttons == 0 && frame % 4 == 0) buttons = 1;  // the empty table
    headless::SetMouse(x, y, buttons);
  });
  return *g_script;
}

// False before the first Clicks; a step counts as used once its press is sent.
bool ScriptDone() { return g_script && g_script->next == g_script->steps.size(); }

}  // namespace seat_test
