// match_state.cpp -- the start of a match and the reset of every hand.
#include "frame/game_state.h"
#include "match/match.h"
#include "match/match_flow.h"
#include "rules/hand_result.h"

// Looking at slot 0 is enough as long as melds fill a seat's slots from the front, as
// FirstEmptySlot does for the player's calls.
bool NoMeldOnTable() {
  for (int s = 0; s < kSeatCount; ++s)
    if (g_melds[s][0] != 0) return false;
  return true;
}

int PonOf(int seat, int k) {
  for (int m = 0; m < kMeldSlots; ++m) {
    const int code = g_melds[seat][m];
    if (IsPonMeld(code) && MeldTile(code) == k) return m;
  }
  return -1;
}

// Call it after the new meld is stored, since the count has to include it. Testing t as well keeps
// a later pon of another kind from moving the liability: with three dragon pons down, a wind pon
// changes nothing unless it is the fourth wind.
void MarkHonourPonLiability(int caller, int discarder, int t) {
  int dragons = 0, winds = 0;
  for (int m = 0; m < kMeldSlots; ++m) {
    const int tile = MeldTile(g_melds[caller][m]);  // an empty slot's is 0
    dragons += IsDragon(tile);
    winds += IsWind(tile);
  }
  if ((IsDragon(t) && dragons == 3) || (IsWind(t) && winds == 4)) g_liableSeat[caller] = discarder + 4;
}

void InitMatch() {
  for (int s = 0; s < kSeatCount; ++s) {
    g_points[s] = 25000;
    g_pendingPoints[s] = 0;
  }
  g_riichiPot = 0;
  g_chomboFlag = 0;
  g_handNumber = 1;
  g_endGamePrompt = 0;
  g_honba = 0;
  g_dealerStreak = 0;
  // With no outcome waiting, the first ResetHand leaves the hand number at 1.
  g_dealerOutcome = 0;
  for (int i = 0; i < kWallSize; ++i) g_wall[i] = -1;
}

// Clears the state of the hand, then applies the outcome the last hand left in g_dealerOutcome.
// Points, pending points and the riichi pot are not touched and carry over.
void ResetHand() {
  g_dealerShare = 0;
  g_nonDealerShare = 0;
  for (int s = 0; s < kSeatCount; ++s) g_liableSeat[s] = -1;
  g_riichiLegality = 0;
  g_computerKanBan = 0;
  g_computerAfterCall = 0;
  g_furitenRon = 0;
  for (int s = 0; s < kSeatCount; ++s)
    for (int m = 0; m < kMeldSlots; ++m) g_melds[s][m] = 0;
  g_fu = 0;
  g_tsumoFlag = 0;
  g_kanCount = 0;
  g_kanPending = 0;
  g_playerAfterCall = 0;
  g_kuikaeTile[0] = 0;
  g_kuikaeTile[1] = 0;
  for (int s = 0; s < kSeatCount; ++s) {
    for (int i = 0; i < kMissedSlots; ++i) g_missedTiles[s][i] = 0;
    g_riichi[s] = 0;
    g_riichiDeclared[s] = 0;
    g_riichiTileIndex[s] = 1000;
    g_claimOption[s] = 0;
  }
  g_playerCalledThisTurn = 0;
  for (int s = 0; s < kSeatCount; ++s) {
    g_riverCount[s] = 0;
    g_manemanTaken[s] = 0;
    for (int i = 0; i < kRiverSlots; ++i) g_river[s][i] = 0;
    for (int i = 0; i < kHandSlots; ++i) g_hand[s][i] = 0;
    for (int i = 0; i < kClaimedSlots; ++i) g_claimedFromRiver[s][i] = 0;
  }
  for (int i = 0; i < kHandSlots; ++i) g_dealInMark[i] = 0;
  g_rinshanFlag = 0;
  g_kanRobWindow = 0;
  for (int i = 0; i < 4; ++i) g_evalSets[i] = 0;
  // The Paarenchan flag is the one yaku flag that survives from hand to hand.
  for (int y = 0; y < YakuId::Count; ++y)
    if (y != YakuId::Paarenchan) g_yakuFlags[y] = 0;
  for (int k = 0; k < LimitKind::Count; ++k) g_limitFlags[k] = 0;
  for (int s = 0; s < kSeatCount; ++s) {
    g_ippatsu[s] = 0;
    g_callCount[s] = 0;
    g_doubleRiichi[s] = 0;
  }
  g_chomboFlag = 0;
  g_doraCount = 0;

  // Outcome 2 passes the deal: every wind drops by one and 0 wraps to 3, so winds 0,1,2,3 become
  // 3,0,1,2. ResolveDrawnHand turns the winds and counts honba itself, so outcome 0 moves nothing
  // here.
  if (g_dealerOutcome == 2) {
    ++g_handNumber;
    g_honba = 0;
    g_dealerStreak = 0;
    for (int s = 0; s < kSeatCount; ++s) {
      --g_seatWind[s];
      if (g_seatWind[s] == -1) g_seatWind[s] = 3;
    }
  }
  if (g_dealerOutcome == 1) {
    ++g_honba;
    ++g_dealerStreak;
  }
  // Cleared once applied, or another reset would advance the match again.
  g_dealerOutcome = 0;
}
