// match_flow.h -- the match's own routines: the state resets, the wall and
// the deal, the seating draw and the dice, the player's input,
// the turn loop, the player's turn, the arbitration of a discard and the
// player's calls and own kans.
#pragma once

#include "frame/codes.h"

// ---- Melds (their codes and helpers: frame/codes.h) -------------------------------
// True when no seat has called or declared anything this hand.
bool NoMeldOnTable();
// The first meld of the seat that is a pon of tile k, -1 when none. Only a
// pon can take a fourth tile; an existing kan never gets a fifth.
int PonOf(int seat, int k);
// After `caller`'s pon of t on `discarder`'s tile: its third dragon pon or
// fourth wind pon makes the discarder liable (g_liableSeat[caller] := 4 + discarder).
void MarkHonourPonLiability(int caller, int discarder, int t);

// ---- Player input ----------------------------------------------------------------
// InputPhase: which targets SetActionButtons lights, by what the player is asked.
namespace InputPhase {
inline constexpr int SeatingDraw = -1;  // the five seating lots, slots 8-12
inline constexpr int Idle = 0;          // nothing to choose (before a chi or own-kan choice too)
inline constexpr int OwnTurn = 1;       // the occupied hand slots, Tsumo, Kan and Riichi
inline constexpr int Answer = 2;  // another seat's discard or kan tile: Ron, Pon, Chi, Kan, Cancel
}  // namespace InputPhase

// ChoiceMode: how WaitForPlayerChoice waits and marks the choice.
namespace ChoiceMode {
inline constexpr int TimedAnswer = -1;  // answering a discard or kan tile, under the time limit
inline constexpr int OwnTurn = 0;       // the own turn and the own-kan choice, no limit
inline constexpr int PickOne = 1;       // one target picked (seating lot, chi partner tile)
}  // namespace ChoiceMode

// Screen rectangle (x1, y1, x2, y2), half-open, of a target 0-13 or 20-26.
void TargetRect(int target, int* x1, int* y1, int* x2, int* y2);
// Fills g_uiState for an InputPhase; any other value changes nothing.
void SetActionButtons(int phase);
int HitTestHandAndButtons();
// Runs frames until the player chooses an enabled target and marks it (ChoiceMode).
void WaitForPlayerChoice(int mode);

// ---- Wall, draws, deal and sort ----------------------------------------------------
void BuildWall();
void DrawFromWall(int seat);
void DrawReplacementTile(int seat);
void DealHands();
void SortHand(int seat);

// ---- Seating draw and dice ---------------------------------------------------------
void DecideSeatsAndDealer();
void ArrangeSeatsByWind();
int RollDice(int count);
void MoveSeatLot(int tile, int fromX, int fromY, int toX, int toY);

// ---- The hand ----------------------------------------------------------------------
// One hand after the deal, up to its end. p is the story progress of the
// match; riichiMusicStarted is the hand's riichi-music flag.
void RunTurnLoop(int p, int* riichiMusicStarted);
void RunPlayerTurn();
void ResolveDiscard(int discarder);
int MakePlayerPon(int t);
int MakePlayerChi(int t);
int MakePlayerOpenKan(int t);
int MakePlayerOwnKan();
// The tile k of `maker`'s new concealed or added kan offered to the other
// seats: opens the robbing window (g_kanRobWindow 1, g_testTile k,
// g_tsumoFlag 0, so that a claim is judged as a ron), which the kan maker
// closes again when the kan stands. True when the hand is over: the kan was
// robbed (every win settled and shown, the hand result the last win's) or
// every other seat claimed it (an abortive draw).
bool OfferKanTile(int maker, int k, bool concealed);

#ifdef RAIMEI_TEST_HOOKS
// Test builds only: told at every head of the turn loop, before its test.
extern void (*g_turnLoopObserver)();
// Test builds only: waits for the player that began with every target off.
extern int g_waitsWithNoTarget;
#endif
