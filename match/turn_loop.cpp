// turn_loop.cpp -- one hand after the deal: the turns, the discards and their
// arbitration, riichi in force, the riichi music and the abortive draws.
#include "board/board.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "match/abilities.h"
#include "match/computer.h"
#include "match/match_flow.h"
#include "match/results.h"
#include "platform/kit.h"
#include "rules/hand_result.h"

#ifdef RAIMEI_TEST_HOOKS
void (*g_turnLoopObserver)();
#endif

namespace {

bool SeatHasFourKans(int s) {
  for (int m = 0; m < kMeldSlots; ++m)
    if (MeldKind(g_melds[s][m]) <= 3) return false;
  return true;
}

// Mane-man: a seat whose first five discards copy another's, slot by slot,
// receives 8000 from it once a hand.
void ApplyManeman() {
  static const int kPairs[6][2] = {{0, 1}, {0, 2}, {0, 3}, {2, 1}, {3, 1}, {2, 3}};
  for (const auto& pair : kPairs) {
    int a = pair[0], b = pair[1];
    bool same = g_river[a][4] != 0;
    for (int i = 0; i < 5 && same; ++i)
      if (g_river[a][i] != g_river[b][i]) same = false;
    if (!same) continue;
    if (g_seatWind[a] > g_seatWind[b] && g_manemanTaken[a] == 0) {
      g_manemanTaken[a] = 1;
      g_pendingPoints[a] += 8000;
      g_pendingPoints[b] -= 8000;
    }
    if (g_seatWind[a] < g_seatWind[b] && g_manemanTaken[b] == 0) {
      g_manemanTaken[b] = 1;
      g_pendingPoints[b] += 8000;
      g_pendingPoints[a] -= 8000;
    }
  }
}

void StartRiichiMusic(int p, int* started) {
  if (*started != 0) return;
  static const int kOrder[4] = {1, 2, 3, 0};
  for (int s : kOrder) {
    if (g_seatCharacter[s] / 10 == 4 && g_riichi[s] == 1) {
      ReplaceMusic("image\\akb.ogg", g_bgmVolume, 3);
      *started = 1;
      return;
    }
  }
  if (p == StoryProgress::HiddenChapter || (p == StoryProgress::FreePlay && g_battleMusic != 0)) return;
  if (g_riichi[0] == 1) {
    ReplaceMusic("image\\preach.ogg", g_bgmVolume, 3);
    *started = 1;
  } else if (g_riichi[1] == 1 || g_riichi[2] == 1 || g_riichi[3] == 1) {
    ReplaceMusic("image\\battle2.ogg", g_bgmVolume, 3);
    *started = 1;
  }
}

// One pass: the seat in g_turn plays its turn and its discard is resolved.
// False when the hand ended inside it: by a win, a robbed kan or an abortive
// draw, or (with *seatBelowZero set) by a seat's points falling below 0.
bool PlayPass(int p, int* riichiMusicStarted, bool* seatBelowZero) {
  g_tsumoFlag = 1;
  for (int s = 0; s < kSeatCount; ++s) {
    if (g_turn != s) continue;
    if (s == 0)
      RunPlayerTurn();
    else
      RunComputerTurn(s);
    MarkDealInTiles(0);
    g_tsumoFlag = 0;
    if (g_riichiDeclared[s] > 0 && g_riichi[s] == 0) g_riichiTileIndex[s] = g_riverCount[s];
    if (g_riverCount[s] >= 0 && g_riverCount[s] < kRiverSlots && g_river[s][g_riverCount[s]] != 0) {
      if (s == 0) {
        SetActionButtons(InputPhase::Idle);
        g_uiState[ActionButton::Cancel] = 0;
      }
      DrawBoard();
      PresentBackBuffer();
      ClearDrawTarget();
      PlaySoundHandle(g_seDiscard, 0, 1);
      ResolveDiscard(s);
    }
    if (g_dealerShare != 0) return false;
    g_ippatsu[s] = 0;
    if (g_riichi[s] < g_riichiDeclared[s]) {
      if (g_wallRemaining == 69 - g_seatWind[s] && NoMeldOnTable()) g_doubleRiichi[s] = 1;
      g_riichi[s] = g_riichiDeclared[s];
      g_riichiPot += 1000;
      g_points[s] -= 1000;
      g_ippatsu[s] = 1;
    }
  }

  SetActionButtons(InputPhase::Idle);
  g_uiState[ActionButton::Cancel] = 0;
  if (g_ruleKuikae == 1) g_kuikaeTile[0] = g_kuikaeTile[1] = 0;
  if (g_kanCount > 4) {
    ResolveDrawnHand(DrawKind::FourKans);
    return false;
  }
  if (g_kanCount == 4) {
    bool oneSeat = false;
    for (int s = 0; s < kSeatCount; ++s)
      if (SeatHasFourKans(s)) oneSeat = true;
    if (!oneSeat) {
      ResolveDrawnHand(DrawKind::FourKans);
      return false;
    }
  }
  g_turn += 1;
  StartRiichiMusic(p, riichiMusicStarted);
  if (g_turn > 3) g_turn %= 4;
  for (int s = 0; s < kSeatCount; ++s) {
    if (g_points[s] < 0) {
      *seatBelowZero = true;
      return false;
    }
  }
  if (NoMeldOnTable()) {
    if (g_riichi[0] == 1 && g_riichi[1] == 1 && g_riichi[2] == 1 && g_riichi[3] == 1) {
      ResolveDrawnHand(DrawKind::Exhaustive);
      return false;
    }
    int first = g_river[0][0];
    if (IsWind(first) && g_river[1][0] == first &&
        g_river[2][0] == first && g_river[3][0] == first) {
      ResolveDrawnHand(DrawKind::FourWinds);
      return false;
    }
    if (g_ruleManeman == 1) ApplyManeman();
  }
  return true;
}

}  // namespace

void RunTurnLoop(int p, int* riichiMusicStarted) {
  bool skipHead = false;
  // The hand stops without a result of its own: the wall is used up, the
  // window closed, a result was found at the head, or a seat fell below 0.
  // The turn is handed over and the live count steps past the last tile, so
  // that a used-up wall ends as the exhaustive draw.
  bool stoppedWithoutResult = false;
  for (;;) {
    if (!skipHead) {
#ifdef RAIMEI_TEST_HOOKS
      if (g_turnLoopObserver != nullptr) g_turnLoopObserver();
#endif
      if (g_wallRemaining <= 0 || g_dealerShare != 0 || ProcessMessage() != 0) {
        stoppedWithoutResult = true;
        break;
      }
    }
    skipHead = false;
    if (!PlayPass(p, riichiMusicStarted, &stoppedWithoutResult)) break;
    if ((g_playerAfterCall > 0 || g_computerAfterCall > 0) && g_wallRemaining == 0 &&
        ProcessMessage() == 0)
      skipHead = true;
  }
  if (stoppedWithoutResult) {
    g_turn = kTurnHandOver;
    g_wallRemaining -= 1;
  }
  if (g_wallRemaining == -1) {
    g_wallRemaining = 0;
    ResolveDrawnHand(DrawKind::Exhaustive);
  }
}
