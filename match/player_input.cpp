// player_input.cpp -- the player's click targets, the hit test and the wait
// for the player's choice.
#include "board/board.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "match/match_flow.h"
#include "platform/kit.h"

#ifdef RAIMEI_TEST_HOOKS
int g_waitsWithNoTarget;
#endif

namespace {
constexpr int kButtonCount = ActionButton::Cancel - ActionButton::Tsumo + 1;

// x1 of the buttons 20-26; all are 70 wide and span y 550-590. Tsumo and Ron share a place.
constexpr int kButtonX[kButtonCount] = {450, 450, 50, 150, 250, 350, 550};

// The hand slots a phase lights.
enum class HandTargets { None, Occupied, SeatingLots };
constexpr int kFirstLotSlot = 8;  // the five seating lots lie in slots 8-12
constexpr int kLastLotSlot = 12;

// What each phase lights: the hand slots, whether the unused entries 14-19
// are cleared, and the buttons Tsumo, Ron, Pon, Chi, Kan, Riichi, Cancel.
struct PhaseTargets {
  int phase;
  HandTargets hand;
  bool clearsUnused;
  int buttons[kButtonCount];
};
constexpr PhaseTargets kPhaseTargets[] = {
    // phase                  hand slots                14-19   Tsu Ron Pon Chi Kan Rii Can
    {InputPhase::SeatingDraw, HandTargets::SeatingLots, true,  {0,  0,  0,  0,  0,  0,  0}},
    {InputPhase::Idle,        HandTargets::None,        true,  {0,  0,  0,  0,  0,  0,  1}},
    {InputPhase::OwnTurn,     HandTargets::Occupied,    false, {1,  0,  0,  0,  1,  1,  0}},
    {InputPhase::Answer,      HandTargets::None,        false, {0,  1,  1,  1,  1,  0,  1}},
};
}  // namespace

void TargetRect(int target, int* x1, int* y1, int* x2, int* y2) {
  if (target >= 0 && target < kHandSlots) {
    *x1 = 200 + 24 * target;
    *y1 = 500;
    *x2 = *x1 + 24;
    *y2 = 534;
  } else if (target >= ActionButton::Tsumo && target <= ActionButton::Cancel) {
    *x1 = kButtonX[target - ActionButton::Tsumo];
    *y1 = 550;
    *x2 = *x1 + 70;
    *y2 = 590;
  } else {
    *x1 = *y1 = *x2 = *y2 = 0;
  }
}

void SetActionButtons(int phase) {
  const PhaseTargets* row = nullptr;
  for (const PhaseTargets& r : kPhaseTargets)
    if (r.phase == phase) row = &r;
  if (row == nullptr) return;
  for (int i = 0; i < kHandSlots; ++i) {
    int on = 0;
    if (row->hand == HandTargets::Occupied) on = g_hand[0][i] != 0 ? 1 : 0;
    if (row->hand == HandTargets::SeatingLots) on = i >= kFirstLotSlot && i <= kLastLotSlot ? 1 : 0;
    g_uiState[i] = on;
  }
  if (row->clearsUnused)
    for (int i = kHandSlots; i < ActionButton::Tsumo; ++i) g_uiState[i] = 0;
  for (int b = 0; b < kButtonCount; ++b) g_uiState[ActionButton::Tsumo + b] = row->buttons[b];
}

int HitTestHandAndButtons() {
  PollMouse();
  for (int target = 0; target < kUiTargets; ++target) {
    if (target >= kHandSlots && target < ActionButton::Tsumo) continue;
    int x1, y1, x2, y2;
    TargetRect(target, &x1, &y1, &x2, &y2);
    if (IsMouseInRect(x1, y1, x2, y2) && g_uiState[target] != 0) return target;
  }
  return -1;
}

void WaitForPlayerChoice(int mode) {
#ifdef RAIMEI_TEST_HOOKS
  bool anyTarget = false;
  for (int i = 0; i < kUiTargets; ++i)
    if (g_uiState[i] != 0) anyTarget = true;
  if (!anyTarget) ++g_waitsWithNoTarget;
#endif
  g_responseFrames = 0;
  PollMouse();
  int choice = -1;
  while (ProcessMessage() == 0 && choice == -1) {
    DrawBoard();
    PresentBackBuffer();
    ClearDrawTarget();
    choice = HitTestHandAndButtons();
    if (!IsNewPress(kMouseLeft)) choice = -1;
    if (g_uiState[ActionButton::Cancel] != 0 && (g_mouseButtons & kMouseRight) != 0)
      choice = ActionButton::Cancel;
    if (mode == ChoiceMode::TimedAnswer && g_responseFrames >= g_timeLimit) return;
    ++g_responseFrames;
  }
  if (choice == -1) {
    g_scene = Scene::Quit;
    return;
  }
  if (mode == ChoiceMode::PickOne) {
    g_uiState[choice] = UiState::Picked;
  } else {
    if (g_uiState[choice] == UiState::Enabled)
      g_uiState[choice] = UiState::Chosen;
    else if (g_uiState[choice] == UiState::AddedKanEnabled)
      g_uiState[choice] = UiState::AddedKanChosen;
  }
}
