// computer_turn.cpp -- one own turn of a computer seat: the draw, the
// self-draw win, the kan loop, the discard and the riichi decision.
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

// The riichi rule of the seat's riichi level on the best paying wait.
bool RiichiLevelAllows(int seat, int bestValue) {
  const int points = g_points[seat];
  switch (g_seatRiichiLevel[seat]) {
    case 4: return true;
    case 3: return bestValue < 6000 && points < 50000;
    case 2: return bestValue < 4000 && points < 40000;
    case 1: return bestValue >= 1000 && bestValue < 4000 && points < 35000;
    default: return false;
  }
}

// Self-draw test of the tile in slot 13; true when the seat won (settled and shown).
bool TrySelfDrawWin(int seat) {
  g_testTile = g_hand[seat][13];
  g_tsumoFlag = 1;
  if (EvaluateHand(seat, g_testTile) != 1) return false;
  PlaySoundHandle(g_voiceTsumo[seat], 0, 1);
  ApplyUraDoraAbility(seat);
  // A kan made this turn shows its indicator for the win as well.
  g_kanCount += g_kanPending;
  g_kanPending = 0;
  EvaluateHand(seat, g_testTile);
  CheckOnePinHand(seat);
  SettleWin(seat, 0);
  ShowWinResult(seat);
  return true;
}

void Discard(int seat) {
  int* hand = g_hand[seat];
  int& riverSlot = g_river[seat][g_riverCount[seat]];
  if (g_riichi[seat] == 1) {
    riverSlot = hand[13];
    hand[13] = 0;
  } else {
    SortHand(seat);
    int k = ChooseComputerDiscard(seat);
    riverSlot = hand[k];
    hand[k] = 0;
  }
  SortHand(seat);
}

void DecideRiichi(int seat) {
  int bestValue = 0;
  int probeResult = 0;
  g_probeMode = 1;
  g_tsumoFlag = 0;
  for (int kind : kTileKinds) {
    g_testTile = kind;
    int r = EvaluateHand(seat, kind);
    if (probeResult == 0) probeResult = r;
    if (g_dealerShare > bestValue) bestValue = g_dealerShare;
  }
  // The probe's last figures must not look like a finished hand to the
  // deal-in marks that follow the turn.
  g_dealerShare = 0;
  g_chomboFlag = 0;
  if (probeResult == 1 && g_wallRemaining > 3 && g_points[seat] >= 1000 && g_riichi[seat] == 0 &&
      g_callCount[seat] == 0 && RiichiLevelAllows(seat, bestValue)) {
    g_riichiDeclared[seat] = 1;
    PlaySoundHandle(g_seRiichi, 1, 1);
    PlaySoundHandle(g_voiceRiichi[seat], 1, 1);
    g_dealerShare = 0;
  }
}

void EndTurn(int seat) {
  g_probeMode = 0;
  g_tsumoFlag = 1;
  g_kanCount += g_kanPending;
  g_kanPending = 0;
  g_playerCalledThisTurn = 0;
  g_rinshanFlag = 0;
  g_ippatsu[seat] = 0;
  if (g_riichi[seat] != 1) {
    for (int m = 0; m < kMissedSlots; ++m) g_missedTiles[seat][m] = 0;
  }
  // An open-kan responsibility covers only the replacement tile's turn.
  if (g_liableSeat[seat] < 4) g_liableSeat[seat] = -1;
  g_computerAfterCall = 0;
  g_kuikaeTile[0] = 0;
  g_kuikaeTile[1] = 0;
}

}  // namespace

void RunComputerTurn(int seat) {
  if (g_computerAfterCall == 0) {
    DrawFromWall(seat);
  } else {
    for (int i = 0; i < kSeatCount; ++i) g_ippatsu[i] = 0;
  }

  for (;;) {
    if (g_computerAfterCall != 0) {
      WaitMilliseconds(300);
    } else {
      ApplyDrawnTileAbilities(seat);
    }
    if (TrySelfDrawWin(seat)) return;

    if (g_riichi[seat] == 1 && IsRiichiKanIllegal(g_hand[seat][13], seat) == 1) g_computerKanBan = 1;
    if (g_computerKanBan == 0 && (g_riichi[seat] == 1 || g_seatCharacter[seat] == 60) &&
        g_wallRemaining > 0) {
      int r = TryComputerOwnKan(seat);
      if (r == 0) {
        g_ippatsu[seat] = 0;
        continue;
      }
      if (r == 1) return;
    }
    break;
  }

  g_computerKanBan = 0;
  Discard(seat);
  DecideRiichi(seat);
  EndTurn(seat);
}
