// computer_kan.cpp -- a computer seat's concealed or added kan in its own
// turn. The kan tile is first offered to the other seats for robbing: the
// player through the action buttons, the computers through their claim scans.
#include "match/computer.h"

#include "frame/assets.h"
#include "frame/codes.h"
#include "frame/game_state.h"
#include "match/abilities.h"
#include "match/match_flow.h"
#include "match/results.h"
#include "platform/kit.h"
#include "rules/hand_result.h"

namespace {

constexpr int kNoCandidate = -1;

// The first meld of the seat that is a pon of tile k, -1 when none. Only a
// pon can take a fourth tile; an existing kan never gets a fifth.
int PonOf(int seat, int k) {
  for (int m = 0; m < kMeldSlots; ++m) {
    const int code = g_melds[seat][m];
    if (IsPonMeld(code) && MeldTile(code) == k) return m;
  }
  return -1;
}

// Empties `count` slots holding k, the drawn tile in slot 13 first. A tile
// made by an ability can leave a fifth copy in the hand; it stays there.
void RemoveCopies(int seat, int k, int count) {
  int* H = g_hand[seat];
  if (count > 0 && H[13] == k) {
    H[13] = 0;
    --count;
  }
  for (int i = 0; i < 13 && count > 0; ++i) {
    if (H[i] == k) {
      H[i] = 0;
      --count;
    }
  }
}

int FindCandidate(int seat) {
  const int* hand = g_hand[seat];
  for (int i = 0; i + 4 < kHandSlots; ++i) {
    int t = hand[i];
    if (t != 0 && hand[i + 1] == t && hand[i + 2] == t && hand[i + 3] == t && hand[i + 4] == t) {
      return kNoCandidate;
    }
  }
  int copy[kHandSlots];
  for (int i = 0; i < kHandSlots; ++i) copy[i] = hand[i];
  SortSlotsEmptiesLast(copy, kHandSlots);
  int candidate = kNoCandidate;
  for (int i = 0; i <= 10; ++i) {
    int k = copy[i];
    if (k != 0 && copy[i + 1] == k && copy[i + 2] == k && copy[i + 3] == k) candidate = k + 2000;
  }
  for (int i = 0; i < kHandSlots; ++i) {
    int k = copy[i];
    if (k != 0 && PonOf(seat, k) >= 0) candidate = k + 1000;
  }
  return candidate;
}

// The player's chance at the kan tile: only Ron and Cancel are lit.
bool PlayerChoosesRon() {
  SetActionButtons(2);
  g_uiState[ActionButton::Pon] = UiState::Off;
  g_uiState[ActionButton::Chi] = UiState::Off;
  g_uiState[ActionButton::Kan] = UiState::Off;
  WaitForPlayerChoice(-1);
  return g_uiState[ActionButton::Ron] == UiState::Chosen;
}

// The figures of the last settled robbing win. The robbing goes on asking
// later seats, and each question evaluates that seat's hand; a seat that
// cannot rob, or a false ron that is dropped, must not leave its empty or
// penalty figures in place of the win the hand ended with.
struct SettledFigures {
  int dealerShare = 0, nonDealerShare = 0, chombo = 0, furitenRon = 0;
  void Keep() {
    dealerShare = g_dealerShare;
    nonDealerShare = g_nonDealerShare;
    chombo = g_chomboFlag;
    furitenRon = g_furitenRon;
  }
  void Restore() const {
    g_dealerShare = dealerShare;
    g_nonDealerShare = nonDealerShare;
    g_chomboFlag = chombo;
    g_furitenRon = furitenRon;
  }
};

void SetChomboFigures() {
  g_furitenRon = 1;
  g_chomboFlag = 1;
  g_dealerShare = -4000;
  g_nonDealerShare = -2000;
}

int ConcealedKan(int seat, int k) {
  int m = FirstEmptySlot(g_melds[seat], kMeldSlots);
  if (m < 0) return 2;
  g_melds[seat][m] = ConcealedKanMeldCode(k);
  RemoveCopies(seat, k, 4);
  PlaySoundHandle(g_seCall, 1, 1);
  PlaySoundHandle(g_voiceKan[seat], 1, 1);
  g_kanRobWindow = 1;
  g_testTile = k;

  // The player may rob a concealed kan only with thirteen orphans; any other
  // ron on it is a chombo.
  if (IsTerminalOrHonour(k) && PlayerChoosesRon()) {
    PlaySoundHandle(g_voiceRon[0], 0, 1);
    bool furiten = IsFuriten(0) == 1;
    EvaluateHand(0, k);
    if (g_yakuFlags[YakuId::Kokushi] != 1) furiten = true;
    if (furiten) SetChomboFigures();
    CheckOnePinHand(0);
    SettleWin(0, seat);
    ShowWinResult(0);
    return 1;
  }

  bool robbed = false;
  SettledFigures settled;
  for (int c = 1; c <= 3; ++c) {
    if (c == seat) continue;
    if (robbed && g_ruleDoubleRon != 1) break;
    ScanClaimOptions(c, k);
    if (g_claimOption[c] == ClaimOption::Ron && g_yakuFlags[YakuId::Kokushi] == 1) {
      PlaySoundHandle(g_voiceRon[c], 0, 1);
      g_hand[c][13] = k;
      SettleWin(c, seat);
      ShowWinResult(c);
      robbed = true;
      settled.Keep();
    }
  }
  if (robbed) {
    settled.Restore();
    return 1;
  }

  g_kanRobWindow = 0;
  g_computerAfterCall = 1;
  g_rinshanFlag = 1;
  for (int i = 0; i < kSeatCount; ++i) g_ippatsu[i] = 0;
  SortHand(seat);
  DrawReplacementTile(seat);
  g_kanCount += 1;
  return 0;
}

int AddedKan(int seat, int k) {
  int m = PonOf(seat, k);
  if (m < 0) return 2;
  g_melds[seat][m] = AddedKanMeldCode(g_melds[seat][m]);
  RemoveCopies(seat, k, 1);
  PlaySoundHandle(g_seCall, 1, 1);
  PlaySoundHandle(g_voiceKan[seat], 1, 1);
  g_kanRobWindow = 1;
  g_testTile = k;

  for (int c = 1; c <= 3; ++c) {
    if (c != seat) ScanClaimOptions(c, k);
  }
  const bool playerRon = PlayerChoosesRon();

  // Claims of the two other computers, as scanned above.
  int otherMask = 0;
  int otherClaims = 0;
  for (int c = 1; c <= 3; ++c) {
    if (c == seat) continue;
    otherMask |= 1 << (c - 1);
    if (g_claimOption[c] == ClaimOption::Ron) ++otherClaims;
  }
  if (otherClaims == 2 && playerRon && IsFuriten(0) == 0) {
    EvaluateHand(0, k);
    if (g_chomboFlag == 0) {
      g_openHandsMask = otherMask;
      ResolveDrawnHand(4);
      g_dealerShare = 1;
      return 1;
    }
  }

  // The robbing goes round from the seat after the kan maker.
  int order[3] = {(seat + 1) % 4, (seat + 2) % 4, (seat + 3) % 4};
  bool anyWin = false;
  SettledFigures settled;
  for (int n = 0; n < 3; ++n) {
    const int c = order[n];
    bool won = false;
    if (c != 0) {
      ScanClaimOptions(c, k);
      if (g_claimOption[c] == ClaimOption::Ron) {
        PlaySoundHandle(g_voiceRon[c], 0, 1);
        g_hand[c][13] = k;
        g_testTile = k;
        CheckOnePinHand(c);
        SettleWin(c, seat);
        ShowWinResult(c);
        won = true;
      }
    } else if (playerRon) {
      PlaySoundHandle(g_voiceRon[0], 0, 1);
      bool furiten = IsFuriten(0) == 1;
      g_testTile = k;
      EvaluateHand(0, k);
      if (furiten) SetChomboFigures();
      bool valid = !furiten && g_chomboFlag == 0;
      if (valid || otherClaims == 0) {
        CheckOnePinHand(0);
        SettleWin(0, seat);
        ShowWinResult(0);
        won = true;
      }
    }
    if (won) {
      anyWin = true;
      settled.Keep();
      bool laterClaim = false;
      for (int l = n + 1; l < 3; ++l) {
        int later = order[l];
        if (later == 0 ? playerRon : g_claimOption[later] == ClaimOption::Ron) laterClaim = true;
      }
      if (g_ruleDoubleRon != 1 || !laterClaim) return 1;
    }
    AppendToFirstEmpty(g_missedTiles[c], kMissedSlots, k);
  }
  if (anyWin) {
    settled.Restore();
    return 1;
  }

  g_rinshanFlag = 1;
  SortHand(seat);
  DrawReplacementTile(seat);
  g_kanPending += 1;
  for (int i = 0; i < kSeatCount; ++i) g_ippatsu[i] = 0;
  g_kanRobWindow = 0;
  g_computerAfterCall = 1;
  return 0;
}

}  // namespace

int TryComputerOwnKan(int seat) {
  int candidate = FindCandidate(seat);
  if (g_riichi[seat] == 1 && candidate % 100 != g_hand[seat][13]) return 2;
  const int k = candidate % 100;
  // The claims on the kan tile are judged and scored as rons.
  if (candidate > 2000) {
    g_tsumoFlag = 0;
    return ConcealedKan(seat, k);
  }
  if (candidate > 1000 && candidate < 2000) {
    g_tsumoFlag = 0;
    return AddedKan(seat, k);
  }
  return 2;
}
