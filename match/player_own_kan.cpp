// player_own_kan.cpp -- the player's concealed and added kans, with the
// robbing of the kan tile by the computer seats.
#include "frame/assets.h"
#include "frame/game_state.h"
#include "match/abilities.h"
#include "match/computer.h"
#include "match/match_flow.h"
#include "match/results.h"
#include "platform/kit.h"
#include "rules/hand_result.h"

namespace {


// Seat s's claim on the kan tile c; a concealed kan only to thirteen orphans.
bool MayRob(int s, int c, bool concealed) {
  g_tsumoFlag = 0;
  g_testTile = c;
  ScanClaimOptions(s, c);
  if (g_claimOption[s] != ClaimOption::Ron) return false;
  return !concealed || g_yakuFlags[YakuId::Kokushi] == 1;
}

// The robber's ron, paid by the player. The one-pin check counts the robber's
// 14 slots: it comes before the kan tile is laid in for a concealed kan and
// after it for an added kan.
void SettleRobbingWin(int s, int c, bool concealed) {
  PlaySoundHandle(g_voiceRon[s], 0, 1);
  if (concealed) CheckOnePinHand(s);
  g_hand[s][13] = c;
  g_testTile = c;
  if (!concealed) CheckOnePinHand(s);
  SettleWin(s, 0);
  ShowWinResult(s);
}

int ConcealedKan(int slot) {
  const int c = g_hand[0][slot];
  AppendToFirstEmpty(g_melds[0], kMeldSlots, ConcealedKanMeldCode(c));
  for (int i = slot; i < slot + 4; ++i) g_hand[0][i] = 0;
  g_kanRobWindow = 1;
  g_testTile = c;
  g_tsumoFlag = 0;

  if (MayRob(1, c, true) && MayRob(2, c, true) && MayRob(3, c, true)) {
    g_openHandsMask = 7;
    ResolveDrawnHand(DrawKind::TripleRon);
    g_dealerShare = 1;
    return 1;
  }
  bool robbed = false;
  for (int s = 1; s <= 3; ++s) {
    if (!MayRob(s, c, true)) continue;
    SettleRobbingWin(s, c, true);
    robbed = true;
    // Asking the later seats must not undo the settled win: a seat that
    // cannot rob leaves an empty hand result behind.
    const int share = g_dealerShare, nonDealerShare = g_nonDealerShare, chombo = g_chomboFlag;
    bool later = false;
    for (int o = s + 1; o <= 3 && !later; ++o) later = MayRob(o, c, true);
    g_dealerShare = share;
    g_nonDealerShare = nonDealerShare;
    g_chomboFlag = chombo;
    if (!(later && g_ruleDoubleRon == 1)) return 1;
  }
  if (robbed) return 1;

  g_kanRobWindow = 0;
  g_tsumoFlag = 1;
  if (g_riichiLegality == 1) g_riichiLegality = 2;
  for (int s = 0; s < kSeatCount; ++s) g_ippatsu[s] = 0;
  g_rinshanFlag = 1;
  SortHand(0);
  DrawReplacementTile(0);
  g_playerAfterCall = 1;
  g_kanCount += 1;
  return 0;
}

int AddedKan(int slot) {
  const int c = g_hand[0][slot];
  for (int m = 0; m < kMeldSlots; ++m) {
    if (IsPonMeld(g_melds[0][m]) && MeldTile(g_melds[0][m]) == c) {
      g_melds[0][m] = AddedKanMeldCode(g_melds[0][m]);
      break;
    }
  }
  g_hand[0][slot] = 0;
  g_kanRobWindow = 1;
  g_testTile = c;
  g_tsumoFlag = 0;

  int option[4] = {};
  for (int s = 1; s <= 3; ++s) option[s] = MayRob(s, c, false) ? ClaimOption::Ron : ClaimOption::None;
  if (option[1] == ClaimOption::Ron && option[2] == ClaimOption::Ron && option[3] == ClaimOption::Ron) {
    g_openHandsMask = 7;
    ResolveDrawnHand(DrawKind::TripleRon);
    g_dealerShare = 1;
    return 1;
  }
  bool robbed = false;
  for (int s = 1; s <= 3; ++s) {
    if (MayRob(s, c, false)) {
      SettleRobbingWin(s, c, false);
      robbed = true;
      bool later = false;
      for (int o = s + 1; o <= 3; ++o)
        if (option[o] == ClaimOption::Ron) later = true;
      if (!(later && g_ruleDoubleRon == 1)) return 1;
    }
    AppendToFirstEmpty(g_missedTiles[s], kMissedSlots, c);
  }
  if (robbed) return 1;

  g_tsumoFlag = 1;
  for (int s = 0; s < kSeatCount; ++s) g_ippatsu[s] = 0;
  SortHand(0);
  g_rinshanFlag = 1;
  g_kanRobWindow = 0;
  DrawReplacementTile(0);
  g_kanPending += 1;
  g_playerAfterCall = 1;
  return 0;
}

}  // namespace

int MakePlayerOwnKan() {
  SetActionButtons(0);
  int drawn = 0;
  for (int i = kHandSlots - 1; i >= 0 && drawn == 0; --i) drawn = g_hand[0][i];
  SortHand(0);
  for (int i = 0; i <= 10; ++i) {
    int t = g_hand[0][i];
    if (t != 0 && g_hand[0][i + 1] == t && g_hand[0][i + 2] == t && g_hand[0][i + 3] == t)
      g_uiState[i] = UiState::Enabled;
  }
  for (int i = 0; i < kHandSlots; ++i) {
    for (int m = 0; m < kMeldSlots; ++m) {
      int v = g_melds[0][m];
      if (g_hand[0][i] != 0 && IsPonMeld(v) && MeldTile(v) == g_hand[0][i]) g_uiState[i] = UiState::AddedKanEnabled;
    }
  }
  WaitForPlayerChoice(0);

  if (g_uiState[ActionButton::Cancel] == UiState::Chosen) {
    PlaySoundHandle(g_seCancel, 1, 1);
    PlaySoundHandle(g_voiceCancel, 1, 1);
    g_points[0] -= 1000;
    g_riichiPot += 1000;
    for (int i = 0; i < kHandSlots; ++i) {
      if (g_hand[0][i] == drawn) {
        g_hand[0][i] = g_hand[0][13];
        g_hand[0][13] = drawn;
        break;
      }
    }
    SortSlotsEmptiesLast(g_hand[0], 13);
    return 2;
  }
  for (int i = 0; i <= 10; ++i)
    if (g_uiState[i] == UiState::Chosen) return ConcealedKan(i);
  for (int i = 0; i < kHandSlots; ++i)
    if (g_uiState[i] == UiState::AddedKanChosen) return AddedKan(i);
  return 0;  // the window closed
}
