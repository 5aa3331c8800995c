// kan_robbing.cpp -- the tile of a new concealed or added kan offered to the
// other seats, whoever made the kan: the player through the action buttons,
// the computers through their claim scans. A concealed kan is robbed only by
// thirteen orphans.
#include "frame/assets.h"
#include "frame/codes.h"
#include "frame/game_state.h"
#include "match/abilities.h"
#include "match/computer.h"
#include "match/match_flow.h"
#include "match/results.h"
#include "platform/kit.h"
#include "rules/hand_result.h"

namespace {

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

// A computer seat's claim on the kan tile: a ron, on a concealed kan only
// with thirteen orphans (as that scan's evaluation found it).
bool ComputerMayRob(int s, int k, bool concealed) {
  g_tsumoFlag = 0;
  g_testTile = k;
  ScanClaimOptions(s, k);
  if (g_claimOption[s] != ClaimOption::Ron) return false;
  return !concealed || g_yakuFlags[YakuId::Kokushi] == 1;
}

// The robber's ron, paid by the kan maker. The one-pin check counts the
// robber's 14 slots with the kan tile laid in (a thirteen-orphans hand never
// holds five 1-pins, so a concealed kan's robber is never caught by it).
void SettleComputerRobbing(int s, int maker, int k) {
  PlaySoundHandle(g_voiceRon[s], 0, 1);
  g_hand[s][13] = k;
  g_testTile = k;
  CheckOnePinHand(s);
  SettleWin(s, maker);
  ShowWinResult(s);
}

// The player's chance at a computer's kan tile: only Ron and Cancel are lit.
bool PlayerChoosesRon() {
  SetActionButtons(InputPhase::Answer);
  g_uiState[ActionButton::Pon] = UiState::Off;
  g_uiState[ActionButton::Chi] = UiState::Off;
  g_uiState[ActionButton::Kan] = UiState::Off;
  WaitForPlayerChoice(ChoiceMode::TimedAnswer);
  return g_uiState[ActionButton::Ron] == UiState::Chosen;
}

void SetChomboFigures() {
  g_furitenRon = 1;
  g_chomboFlag = 1;
  g_dealerShare = -4000;
  g_nonDealerShare = -2000;
}

// The player's ron on a computer's concealed kan, settled at once: a win
// with thirteen orphans, any other ron (or one in furiten) a chombo.
void SettlePlayersRonOnConcealedKan(int maker, int k) {
  PlaySoundHandle(g_voiceRon[0], 0, 1);
  bool furiten = IsFuriten(0) == 1;
  EvaluateHand(0, k);
  if (g_yakuFlags[YakuId::Kokushi] != 1) furiten = true;
  if (furiten) SetChomboFigures();
  CheckOnePinHand(0);
  SettleWin(0, maker);
  ShowWinResult(0);
}

// The player's ron on a computer's added kan at its place in turn order:
// settled when it is a valid win or, as a chombo, when no computer claims
// the tile; a false ron beside a computer's claim is dropped. True when settled.
bool SettlePlayersRonOnAddedKan(int maker, int k, int computerClaims) {
  PlaySoundHandle(g_voiceRon[0], 0, 1);
  const bool furiten = IsFuriten(0) == 1;
  g_testTile = k;
  EvaluateHand(0, k);
  if (furiten) SetChomboFigures();
  const bool valid = !furiten && g_chomboFlag == 0;
  if (!valid && computerClaims != 0) return false;
  CheckOnePinHand(0);
  SettleWin(0, maker);
  ShowWinResult(0);
  return true;
}

void AbortAsTripleRon(int openHandsMask) {
  g_openHandsMask = openHandsMask;
  ResolveDrawnHand(DrawKind::TripleRon);
  g_dealerShare = 1;
}

}  // namespace

bool OfferKanTile(int maker, int k, bool concealed) {
  // The window opens: a claim on the kan tile is judged as a ron on it.
  g_kanRobWindow = 1;
  g_testTile = k;
  g_tsumoFlag = 0;
  // The computers' first answers and the player's, for an added kan.
  bool claims[kSeatCount] = {};
  bool playerRon = false;
  int computerClaims = 0;

  if (concealed) {
    if (maker != Seat::Player) {
      // The player is asked first, and only about a terminal or an honour.
      if (IsTerminalOrHonour(k) && PlayerChoosesRon()) {
        SettlePlayersRonOnConcealedKan(maker, k);
        return true;
      }
    } else if (ComputerMayRob(1, k, true) && ComputerMayRob(2, k, true) && ComputerMayRob(3, k, true)) {
      AbortAsTripleRon(7);
      return true;
    }
  } else {
    int othersMask = 0, others = 0;
    for (int c = 1; c < kSeatCount; ++c) {
      if (c == maker) continue;
      othersMask |= 1 << (c - 1);
      ++others;
      claims[c] = ComputerMayRob(c, k, false);
      if (claims[c]) ++computerClaims;
    }
    if (maker != Seat::Player) playerRon = PlayerChoosesRon();
    // Every other seat claims (the player with a valid ron, not in furiten):
    // the hand is aborted.
    bool allClaim = computerClaims == others;
    if (allClaim && maker != Seat::Player) {
      allClaim = playerRon && IsFuriten(0) == 0;
      if (allClaim) {
        EvaluateHand(0, k);
        allClaim = g_chomboFlag == 0;
      }
    }
    if (allClaim) {
      AbortAsTripleRon(othersMask);
      return true;
    }
  }

  // The robbing: a concealed kan asks the computers in seat order, an added
  // kan every seat in turn order from the maker.
  int order[3];
  int n = 0;
  for (int i = 1; i < kSeatCount; ++i) {
    const int c = concealed ? i : (maker + i) % kSeatCount;
    if (c != maker) order[n++] = c;
  }
  bool anyWin = false;
  SettledFigures settled;
  for (int i = 0; i < n; ++i) {
    const int c = order[i];
    if (concealed && anyWin && g_ruleDoubleRon != 1) break;
    bool won = false;
    if (c != Seat::Player) {
      if (ComputerMayRob(c, k, concealed)) {
        SettleComputerRobbing(c, maker, k);
        won = true;
      }
    } else if (playerRon) {
      won = SettlePlayersRonOnAddedKan(maker, k, computerClaims);
    }
    if (won) {
      anyWin = true;
      settled.Keep();
      if (!concealed) {
        // An added kan goes on only to a later claimant, with the double-ron rule.
        bool laterClaim = false;
        for (int l = i + 1; l < n; ++l) laterClaim |= order[l] == Seat::Player ? playerRon : claims[order[l]];
        if (g_ruleDoubleRon != 1 || !laterClaim) break;
      }
    }
    // Every seat the added kan's robbing goes on past lets the tile pass: it
    // counts for that seat's furiten.
    if (!concealed) AppendToFirstEmpty(g_missedTiles[c], kMissedSlots, k);
  }
  if (anyWin) settled.Restore();
  return anyWin;
}
