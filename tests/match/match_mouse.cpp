// match_mouse.cpp -- the match tests' mouse helpers: the player's targets,
// scripted steps and the policies that play the player's seat. They read only
// the game state, so programs that link the plain match library use them too.
#include <cstdlib>
#include <random>
#include <vector>

#include "frame/game_state.h"
#include "match/match_flow.h"
#include "match_harness.h"
#include "platform/headless.h"

namespace match_test {

void TargetCentre(int target, int* x, int* y) {
  int x1, y1, x2, y2;
  TargetRect(target, &x1, &y1, &x2, &y2);
  *x = (x1 + x2) / 2;
  *y = (y1 + y2) / 2;
}

void QueueMouseSteps(const std::vector<MouseStep>& steps) {
  for (const MouseStep& s : steps) {
    int x = 700, y = 100;
    if (s.target >= 0) TargetCentre(s.target, &x, &y);
    headless::QueueMouse(s.frame, x, y, s.buttons);
  }
}

MouseAction ClickOn(int target) {
  MouseAction a;
  TargetCentre(target, &a.x, &a.y);
  a.buttons = 1;
  return a;
}

MouseAction TsumogiriAction() {
  // The seating draw enables only the lots in slots 8..12.
  bool seating = g_uiState[0] == 0 && g_uiState[13] == 0;
  for (int b = ActionButton::Tsumo; b <= ActionButton::Cancel; ++b)
    if (g_uiState[b] != 0) seating = false;
  if (seating) {
    for (int i = 8; i <= 12; ++i)
      if (g_uiState[i] != 0) return ClickOn(i);  // the seating lot
  }
  if (g_uiState[ActionButton::Ron] != 0) return {};  // a question: let it pass
  for (int i = kHandSlots - 1; i >= 0; --i)
    if (g_uiState[i] == 1 && g_hand[0][i] != 0) return ClickOn(i);  // the drawn tile
  MouseAction a;
  a.buttons = 1;  // any other wait: a click on the empty table
  return a;
}

void InstallPolicy(Policy policy) {
  headless::SetFrameHook([policy](int frame) {
    MouseAction a = policy(frame);
    if (frame % 2 == 1) a.buttons &= ~1;  // release every other frame
    headless::SetMouse(a.x, a.y, a.buttons);
  });
}

bool ClickOnOffered(std::mt19937& rng, MouseAction* click) {
  std::vector<int> offered;
  for (int t = 0; t < kUiTargets; ++t) {
    if (t >= kHandSlots && t < ActionButton::Tsumo) continue;
    if (g_uiState[t] == 0) continue;
    if ((t == ActionButton::Tsumo || t == ActionButton::Ron) && rng() % 100 < 85) continue;
    offered.push_back(t);
  }
  if (offered.empty()) return false;
  *click = ClickOn(offered[rng() % offered.size()]);
  return true;
}

MouseAction RandomMatchAction(std::mt19937& rng, int wild) {
  MouseAction a;
  const int r = static_cast<int>(rng() % 100);
  if (wild == 0) return TsumogiriAction();  // a calm match: the drawn tile every turn
  if (r < wild) {  // the right button held anywhere: cancels or passes where it can
    a.x = static_cast<int>(rng() % 800);
    a.y = static_cast<int>(rng() % 600);
    a.buttons = 2;
    return a;
  }
  if (r < 2 * wild) {  // any target that is offered, mostly not Tsumo or Ron
    if (ClickOnOffered(rng, &a)) return a;
  }
  if (r < 90) return TsumogiriAction();
  a.x = static_cast<int>(rng() % 800);  // a click anywhere
  a.y = static_cast<int>(rng() % 600);
  a.buttons = 1;
  return a;
}

}  // namespace match_test
