// discard_arbitration.cpp -- what becomes of a discard: the player's answer,
// a triple ron, the rons in turn order, then the calls in their fixed order.
#include "frame/assets.h"
#include "frame/game_state.h"
#include "match/abilities.h"
#include "match/computer.h"
#include "match/match_flow.h"
#include "match/results.h"
#include "platform/kit.h"
#include "rules/hand_result.h"

namespace {

void ScanSeat(int s, int t) {
  g_tsumoFlag = 0;
  g_testTile = t;
  ScanClaimOptions(s, t);
}

struct PlayerAnswer {
  bool ron = false, pon = false, chi = false, kan = false;
};

PlayerAnswer AskPlayer(int d) {
  SetActionButtons(2);
  if (d != 3) g_uiState[ActionButton::Chi] = 0;
  if (g_riichi[0] == 1 || g_wallRemaining == 0) {
    g_uiState[ActionButton::Pon] = 0;
    g_uiState[ActionButton::Chi] = 0;
    g_uiState[ActionButton::Kan] = 0;
  }
  if (g_kanCount == 4) g_uiState[ActionButton::Kan] = 0;
  WaitForPlayerChoice(-1);
  PlayerAnswer a;
  a.ron = g_uiState[ActionButton::Ron] == UiState::Chosen;
  a.pon = g_uiState[ActionButton::Pon] == UiState::Chosen;
  a.chi = g_uiState[ActionButton::Chi] == UiState::Chosen;
  a.kan = g_uiState[ActionButton::Kan] == UiState::Chosen;
  return a;
}

// A valid ron of the player on t, not in furiten.
bool PlayerRonIsValid(int t) {
  g_tsumoFlag = 0;
  g_testTile = t;
  EvaluateHand(0, t);
  if (g_chomboFlag != 0) return false;
  return IsFuriten(0) == 0;
}

void CallSucceeded(int d, int caller, int t, bool openKan) {
  AppendToFirstEmpty(g_claimedFromRiver[d], kClaimedSlots, t);
  if (openKan && g_liableSeat[caller] == -1) g_liableSeat[caller] = d;
  g_river[d][g_riverCount[d]] = 0;
}

}  // namespace

void ResolveDiscard(int d) {
  if (d < 0 || d > 3 || g_riverCount[d] < 0 || g_riverCount[d] >= kRiverSlots) return;
  const int t = g_river[d][g_riverCount[d]];
  g_testTile = t;

  PlayerAnswer player;
  if (d != 0) player = AskPlayer(d);
  for (int s = 1; s < kSeatCount; ++s)
    if (s != d) ScanSeat(s, t);

  auto computerRon = [d](int s) { return s != 0 && s != d && g_claimOption[s] == ClaimOption::Ron; };
  auto claimsRon = [&](int s) { return s == 0 ? player.ron : computerRon(s); };

  // Three rons on one discard: an abortive draw.
  bool allComputers = true;
  for (int s = 1; s < kSeatCount; ++s)
    if (s != d && !computerRon(s)) allComputers = false;
  if (allComputers && (d == 0 || (player.ron && PlayerRonIsValid(t)))) {
    g_tsumoFlag = 0;
    static const int kMask[4] = {7, 6, 5, 3};
    g_openHandsMask = kMask[d];
    ResolveDrawnHand(DrawKind::TripleRon);
    g_dealerShare = 1;
    return;
  }

  // Rons in turn order from the discarder.
  for (int k = 1; k <= 3; ++k) {
    const int s = (d + k) % 4;
    bool ronned = false;
    if (s != 0) {
      ScanSeat(s, t);
      if (g_claimOption[s] == ClaimOption::Ron) {
        g_tsumoFlag = 0;
        PlaySoundHandle(g_voiceRon[s], 0, 1);
        CheckOnePinHand(s);
        SettleWin(s, d);
        ShowWinResult(s);
        ronned = true;
      }
    } else if (player.ron) {
      g_tsumoFlag = 0;
      PlaySoundHandle(g_voiceRon[0], 0, 1);
      const int furiten = IsFuriten(0);
      g_testTile = t;
      EvaluateHand(0, t);
      if (furiten == 1) {
        g_chomboFlag = 1;
        g_dealerShare = -4000;
        g_nonDealerShare = -2000;
        g_furitenRon = 1;
      }
      bool computerAlsoRons = false;
      for (int o = 1; o < kSeatCount; ++o)
        if (computerRon(o)) computerAlsoRons = true;
      if (g_chomboFlag == 0 || !computerAlsoRons) {
        CheckOnePinHand(0);
        SettleWin(0, d);
        ShowWinResult(0);
      } else {
        g_dealerShare = 0;  // shown with no points, paid by nobody
        ShowWinResult(0);
        g_dealerShare = 1;
      }
      ronned = true;
    }
    if (ronned) {
      bool later = false;
      for (int j = k + 1; j <= 3; ++j)
        if (claimsRon((d + j) % 4)) later = true;
      if (!(later && g_ruleDoubleRon == 1)) return;
    }
    AppendToFirstEmpty(g_missedTiles[s], kMissedSlots, t);
  }

  // Calls while live tiles are left.
  if (g_wallRemaining > 0) {
    auto tryComputer = [&](int s, int option) {
      if (s == 0 || s == d || g_claimOption[s] != option) return false;
      if (TryComputerCall(s, t) != 1) return false;
      CallSucceeded(d, s, t, option == ClaimOption::Kan);
      return true;
    };
    if (d == 0) {
      for (int s = 1; s <= 3; ++s)
        if (tryComputer(s, ClaimOption::Pon)) return;
      for (int s = 1; s <= 3; ++s)
        if (tryComputer(s, ClaimOption::Kan)) return;
      if (tryComputer(1, ClaimOption::Chi)) return;
    } else {
      if (player.kan) {
        PlaySoundHandle(g_voiceKan[0], 1, 1);
        if (MakePlayerOpenKan(t) == 1) {
          PlaySoundHandle(g_seCall, 1, 1);
          CallSucceeded(d, 0, t, true);
          return;
        }
      }
      for (int s = 1; s <= 3; ++s)
        if (tryComputer(s, ClaimOption::Kan)) return;
      if (player.pon) {
        PlaySoundHandle(g_voicePon[0], 1, 1);
        if (MakePlayerPon(t) == 1) {
          PlaySoundHandle(g_seCall, 1, 1);
          CallSucceeded(d, 0, t, false);
          return;
        }
      }
      for (int s = 1; s <= 3; ++s)
        if (tryComputer(s, ClaimOption::Pon)) return;
      const int next = (d + 1) % 4;
      if (next == 0) {
        if (player.chi) {
          PlaySoundHandle(g_voiceChi[0], 1, 1);
          if (MakePlayerChi(t) == 1) {
            PlaySoundHandle(g_seCall, 1, 1);
            CallSucceeded(d, 0, t, false);
            return;
          }
        }
      } else if (tryComputer(next, ClaimOption::Chi)) {
        return;
      }
    }
  }
  ++g_riverCount[d];
}
