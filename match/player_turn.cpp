// player_turn.cpp -- the player's own turn: the draw, the nine-terminals
// offer, tsumo, own kans, riichi with its cancel, the discard and the riichi
// tenpai check.
#include "frame/assets.h"
#include "frame/game_state.h"
#include "match/abilities.h"
#include "match/match_flow.h"
#include "match/results.h"
#include "platform/kit.h"
#include "rules/hand_result.h"

namespace {

int LastOccupiedSlot() {
  for (int i = kHandSlots - 1; i >= 0; --i)
    if (g_hand[0][i] != 0) return i;
  return -1;
}

// Distinct terminal and honour kinds in the 14 slots, one more when every
// slot holds a terminal or honour.
int NineTerminalsCount() {
  int k = 0;
  for (int kind : kTerminalAndHonourKinds) {
    for (int i = 0; i < kHandSlots; ++i) {
      if (g_hand[0][i] == kind) {
        ++k;
        break;
      }
    }
  }
  bool all = true;
  for (int i = 0; i < kHandSlots; ++i)
    if (!IsTerminalOrHonour(g_hand[0][i])) all = false;
  return all ? k + 1 : k;
}

void MoveDrawnTileDown() {
  for (int j = 12; j >= 0; --j) {
    if (g_hand[0][j] == 0) {
      g_hand[0][j] = g_hand[0][j + 1];
      g_hand[0][j + 1] = 0;
    }
  }
}

// The kan check reads the waiting hand, slots 0-12 without the drawn tile.
// The drawn tile stands in slot 13 only while there is no meld; beside a meld
// it sits inside the hand row, so it is taken out for the check and put back.
bool RiichiKanWouldBeIllegal(int drawnSlot) {
  const int drawn = g_hand[0][drawnSlot];
  g_hand[0][drawnSlot] = 0;
  const bool illegal = IsRiichiKanIllegal(drawn, 0) == 1;
  g_hand[0][drawnSlot] = drawn;
  return illegal;
}

// The targets of one choice cycle. `rebuild` also builds them while a riichi
// is pending (after a kan choice), keeping Cancel so the riichi can still be
// taken back.
void SetTurnTargets(bool rebuild) {
  const bool riichiPending = g_riichiDeclared[0] == 1 && g_riichi[0] == 0;
  if (!riichiPending || rebuild) SetActionButtons(InputPhase::OwnTurn);
  const int drawn = LastOccupiedSlot();
  if (g_playerAfterCall == 2) g_uiState[ActionButton::Tsumo] = 0;
  if (g_kanCount == 4) g_uiState[ActionButton::Kan] = 0;
  if (g_riichi[0] == 1) {
    for (int i = 0; i < kHandSlots; ++i)
      if (i != drawn) g_uiState[i] = 0;
    g_uiState[ActionButton::Riichi] = 0;
  }
  if (g_wallRemaining < 4 || g_points[0] < 1000 || g_callCount[0] != 0) g_uiState[ActionButton::Riichi] = 0;
  if (g_playerCalledThisTurn == 1 || g_wallRemaining == 0) g_uiState[ActionButton::Kan] = 0;
  // A 2 (an illegal riichi or kan already made) stays for the rest of the hand.
  if (g_riichi[0] == 1 && drawn >= 0 && RiichiKanWouldBeIllegal(drawn) && g_riichiLegality == 0)
    g_riichiLegality = 1;
  MarkDealInTiles(0);
  // The tiles barred right after a call; should they be all the hand holds,
  // the hand stays discardable rather than leaving nothing to click.
  int before[kHandSlots];
  bool anyLeft = false;
  for (int i = 0; i < kHandSlots; ++i) {
    before[i] = g_uiState[i];
    int t = g_hand[0][i];
    if (t != 0 && (t == g_kuikaeTile[0] || t == g_kuikaeTile[1])) g_uiState[i] = 0;
    if (g_uiState[i] != 0) anyLeft = true;
  }
  if (!anyLeft) {
    for (int i = 0; i < kHandSlots; ++i) g_uiState[i] = before[i];
  }
  if (rebuild && riichiPending) {
    g_uiState[ActionButton::Riichi] = 0;
    g_uiState[ActionButton::Cancel] = 1;
  }
}

// The target the last wait marked (its entry changed), or -1.
int WaitForTurnChoice() {
  int before[kUiTargets];
  for (int i = 0; i < kUiTargets; ++i) before[i] = g_uiState[i];
  WaitForPlayerChoice(ChoiceMode::OwnTurn);
  for (int i = 0; i < kUiTargets; ++i)
    if (g_uiState[i] != before[i]) return i;
  return -1;
}

void DeclareTsumo() {
  PlaySoundHandle(g_voiceTsumo[0], 0, 1);
  g_tsumoFlag = 1;
  const int drawn = LastOccupiedSlot();
  g_testTile = drawn >= 0 ? g_hand[0][drawn] : 0;
  if (drawn >= 0) g_hand[0][drawn] = 0;
  SortHand(0);
  g_kanCount += g_kanPending;
  g_kanPending = 0;
  EvaluateHand(0, g_testTile);
  if (g_chomboFlag == 0) {
    ApplyUraDoraAbility(0);
    EvaluateHand(0, g_testTile);
  }
  CheckOnePinHand(0);
  SettleWin(0, 0);
  ShowWinResult(0);
}

// A declared riichi must wait on some tile: one kind that completes the hand.
void CheckRiichiTenpai() {
  g_probeMode = 1;
  bool found = false;
  for (int kind : kTileKinds) {
    g_testTile = kind;
    if (found) continue;
    EvaluateHand(0, kind);
    if (g_chomboFlag == 0) found = true;
  }
  if (!found) g_riichiLegality = 2;
  g_probeMode = 0;
}

// The turn's draw (none after a call) and the offer of the nine-terminals draw.
void BeginPlayerTurn() {
  g_nineTerminalsOffer = 0;
  if (g_playerAfterCall == 0) {
    DrawFromWall(0);
    ApplyDrawnTileAbilities(0);
  } else {
    for (int s = 1; s < kSeatCount; ++s) g_ippatsu[s] = 0;
  }
  if (g_wallRemaining > 65 && NoMeldOnTable()) {
    int k = NineTerminalsCount();
    if (k >= 9 && k != 14) g_nineTerminalsOffer = 1;
  }
}

void DeclarePlayerRiichi() {
  g_riichiDeclared[0] = 1;
  g_uiState[ActionButton::Cancel] = 1;
  g_uiState[ActionButton::Riichi] = 0;
  PlaySoundHandle(g_seRiichi, 1, 1);
  PlaySoundHandle(g_voiceRiichi[0], 1, 1);
}

// A declared riichi taken back before its discard: 1000 points to the pot.
void TakeBackPlayerRiichi() {
  PlaySoundHandle(g_seCancel, 1, 1);
  PlaySoundHandle(g_voiceCancel, 1, 1);
  g_riichiLegality = 0;
  g_riichiDeclared[0] = 0;
  g_uiState[ActionButton::Cancel] = 0;
  g_uiState[ActionButton::Riichi] = 1;
  g_points[0] -= 1000;
  g_riichiPot += 1000;
}

// The player's choices of the turn, until one ends it: the hand slot to
// discard, or -1 when the turn ended without a discard (a self-draw, the
// nine-terminals draw, a kan that ended the hand, the window closed).
int RunTurnChoices() {
  bool rebuild = false;
  for (;;) {
    MoveDrawnTileDown();
    SetTurnTargets(rebuild);
    rebuild = false;
    const int choice = WaitForTurnChoice();
    if (choice == ActionButton::Tsumo) {
      if (g_nineTerminalsOffer == 1) {
        g_dealerShare = 1;
        ResolveDrawnHand(DrawKind::NineTerminals);
      } else {
        DeclareTsumo();
      }
      return -1;
    }
    if (choice == ActionButton::Kan) {
      PlaySoundHandle(g_voiceKan[0], 1, 1);
      const int r = MakePlayerOwnKan();
      if (r == 1) {
        SetActionButtons(InputPhase::OwnTurn);
        return -1;
      }
      if (r == 0) {
        PlaySoundHandle(g_seCall, 1, 1);
        g_ippatsu[0] = 0;
      }
      if (g_scene == Scene::Quit && ProcessMessage() != 0) return -1;
      rebuild = g_riichiDeclared[0] == 1 && g_riichi[0] == 0;
      continue;
    }
    if (choice == ActionButton::Riichi) {
      DeclarePlayerRiichi();
      continue;
    }
    if (choice == ActionButton::Cancel) {
      TakeBackPlayerRiichi();
      continue;
    }
    if (choice >= 0 && choice < kHandSlots) return choice;
    if (ProcessMessage() != 0) return -1;  // the window closed: no discard
  }
}

// The discard (when there is one) goes to the river, the turn's marks are
// cleared, and a declared riichi is checked for a wait.
void EndPlayerTurn(int discardSlot) {
  bool discarded = false;
  if (discardSlot >= 0 && g_hand[0][discardSlot] != 0 && g_riverCount[0] >= 0 &&
      g_riverCount[0] < kRiverSlots) {
    g_river[0][g_riverCount[0]] = g_hand[0][discardSlot];
    g_hand[0][discardSlot] = 0;
    discarded = true;
  }
  SortHand(0);
  g_kanCount += g_kanPending;
  g_kanPending = 0;
  g_playerCalledThisTurn = 0;
  g_rinshanFlag = 0;
  g_ippatsu[0] = 0;
  g_playerAfterCall = 0;
  if (g_riichiLegality == 1) g_riichiLegality = 0;
  // The check must neither end the hand nor leave a penalty behind, and it
  // has nothing to check when the turn already ended the hand.
  if (g_riichiDeclared[0] == 1 && discarded && g_dealerShare == 0) {
    CheckRiichiTenpai();
    g_dealerShare = 0;
    g_chomboFlag = 0;
  }
  if (g_liableSeat[0] < 4) g_liableSeat[0] = -1;
  if (g_riichi[0] == 0) {
    for (int i = 0; i < kMissedSlots; ++i) g_missedTiles[0][i] = 0;
  }
  g_kuikaeTile[0] = 0;
  g_kuikaeTile[1] = 0;
}

}  // namespace

void RunPlayerTurn() {
  BeginPlayerTurn();
  EndPlayerTurn(RunTurnChoices());
}
