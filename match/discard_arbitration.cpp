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

// The player's answer to a computer seat's discard, under the time limit;
// Pon, Chi and Kan are offered only where the table allows them at all.
PlayerAnswer AskPlayer(int d) {
  SetActionButtons(InputPhase::Answer);
  if (d != 3) g_uiState[ActionButton::Chi] = 0;
  if (g_riichi[0] == 1 || g_wallRemaining == 0) {
    g_uiState[ActionButton::Pon] = 0;
    g_uiState[ActionButton::Chi] = 0;
    g_uiState[ActionButton::Kan] = 0;
  }
  if (g_kanCount == 4) g_uiState[ActionButton::Kan] = 0;
  WaitForPlayerChoice(ChoiceMode::TimedAnswer);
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

// A computer seat other than the discarder d that claims ron on the discard.
bool ComputerClaimsRon(int d, int s) {
  return s != 0 && s != d && g_claimOption[s] == ClaimOption::Ron;
}

bool ClaimsRon(int d, int s, const PlayerAnswer& player) {
  return s == 0 ? player.ron : ComputerClaimsRon(d, s);
}

// ---- Triple ron ---------------------------------------------------------------

// Every seat but the discarder claims ron; the player's ron counts only when it is valid.
bool IsTripleRon(int d, int t, const PlayerAnswer& player) {
  for (int s = 1; s < kSeatCount; ++s)
    if (s != d && !ComputerClaimsRon(d, s)) return false;
  return d == 0 || (player.ron && PlayerRonIsValid(t));
}

// An abortive draw with the ronning computer hands shown.
void EndInTripleRon(int d) {
  g_tsumoFlag = 0;
  static const int kMask[4] = {7, 6, 5, 3};
  g_openHandsMask = kMask[d];
  ResolveDrawnHand(DrawKind::TripleRon);
  g_dealerShare = 1;
}

// ---- Rons -----------------------------------------------------------------------

// Computer seat s on d's discard t: true when it ronned (settled and shown).
bool SettleComputerRon(int s, int d, int t) {
  ScanSeat(s, t);
  if (g_claimOption[s] != ClaimOption::Ron) return false;
  g_tsumoFlag = 0;
  PlaySoundHandle(g_voiceRon[s], 0, 1);
  CheckOnePinHand(s);
  SettleWin(s, d);
  ShowWinResult(s);
  return true;
}

// The player's ron on d's discard t. In furiten it is a chombo whatever the
// hand; an invalid ron while a computer seat also rons is shown with no
// points and paid by nobody.
void SettlePlayerRon(int d, int t) {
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
    if (ComputerClaimsRon(d, o)) computerAlsoRons = true;
  if (g_chomboFlag == 0 || !computerAlsoRons) {
    CheckOnePinHand(0);
    SettleWin(0, d);
    ShowWinResult(0);
  } else {
    g_dealerShare = 0;  // shown with no points, paid by nobody
    ShowWinResult(0);
    g_dealerShare = 1;
  }
}

// The rons in turn order from the discarder; a seat the order passes has t
// in its missed list. True when the hand is over.
bool ResolveRons(int d, int t, const PlayerAnswer& player) {
  for (int k = 1; k <= 3; ++k) {
    const int s = (d + k) % 4;
    bool ronned = false;
    if (s != 0) {
      ronned = SettleComputerRon(s, d, t);
    } else if (player.ron) {
      SettlePlayerRon(d, t);
      ronned = true;
    }
    if (ronned) {
      bool later = false;
      for (int j = k + 1; j <= 3; ++j)
        if (ClaimsRon(d, (d + j) % 4, player)) later = true;
      if (!(later && g_ruleDoubleRon == 1)) return true;
    }
    AppendToFirstEmpty(g_missedTiles[s], kMissedSlots, t);
  }
  return false;
}

// ---- Calls ----------------------------------------------------------------------

void CallSucceeded(int d, int caller, int t, bool openKan) {
  AppendToFirstEmpty(g_claimedFromRiver[d], kClaimedSlots, t);
  if (openKan && g_liableSeat[caller] == -1) g_liableSeat[caller] = d;
  g_river[d][g_riverCount[d]] = 0;
}

// The player's kan, pon or chi when chosen: the voice plays even when the
// call then fails; a call made sounds the call.
bool TryPlayerCall(int d, int t, bool chosen, int voice, int (*make)(int), bool openKan) {
  if (!chosen) return false;
  PlaySoundHandle(voice, 1, 1);
  if (make(t) != 1) return false;
  PlaySoundHandle(g_seCall, 1, 1);
  CallSucceeded(d, 0, t, openKan);
  return true;
}

// Computer seat s's call of d's discard t when it found that option.
bool TryComputerClaim(int d, int s, int t, int option) {
  if (s == 0 || s == d || g_claimOption[s] != option) return false;
  if (TryComputerCall(s, t) != 1) return false;
  CallSucceeded(d, s, t, option == ClaimOption::Kan);
  return true;
}

// The computer seats' calls of one option, in seat order.
bool TryComputerClaims(int d, int t, int option) {
  for (int s = 1; s <= 3; ++s)
    if (TryComputerClaim(d, s, t, option)) return true;
  return false;
}

// The calls in their fixed order: on the player's discard pons before open
// kans, otherwise the open kans first and the player before the computer
// seats; only the next seat may chi. True when a call was made.
bool ResolveCalls(int d, int t, const PlayerAnswer& player) {
  if (d == 0) {
    return TryComputerClaims(d, t, ClaimOption::Pon) || TryComputerClaims(d, t, ClaimOption::Kan) ||
           TryComputerClaim(d, 1, t, ClaimOption::Chi);
  }
  if (TryPlayerCall(d, t, player.kan, g_voiceKan[0], MakePlayerOpenKan, true)) return true;
  if (TryComputerClaims(d, t, ClaimOption::Kan)) return true;
  if (TryPlayerCall(d, t, player.pon, g_voicePon[0], MakePlayerPon, false)) return true;
  if (TryComputerClaims(d, t, ClaimOption::Pon)) return true;
  const int next = (d + 1) % 4;
  if (next == 0) return TryPlayerCall(d, t, player.chi, g_voiceChi[0], MakePlayerChi, false);
  return TryComputerClaim(d, next, t, ClaimOption::Chi);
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

  // The answer and the scans are in; then a triple ron, the rons, the calls.
  if (IsTripleRon(d, t, player)) {
    EndInTripleRon(d);
    return;
  }
  if (ResolveRons(d, t, player)) return;
  if (g_wallRemaining > 0 && ResolveCalls(d, t, player)) return;
  ++g_riverCount[d];
}
