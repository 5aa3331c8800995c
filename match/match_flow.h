// match_flow.h -- the match's own routines: the state resets and meld codes,
// the wall and the deal, the seating draw and the dice, the player's input,
// the turn loop, the player's turn, the arbitration of a discard and the
// player's calls and own kans.
#pragma once

// ---- Meld codes (1000 x T + 100 x K + c) ---------------------------------------
// d is the discarder; a computer seat calling the player's discard passes its own seat.
constexpr int PonMeldCode(int d, int t) { return 3000 * d + t - 1800; }
// c the lowest tile of the run, j the place of the called tile (0 low, 1 middle, 2 high).
constexpr int ChiMeldCode(int d, int c, int j) { return 3000 * d + c - 2000 + 1000 * j; }
constexpr int OpenKanMeldCode(int d, int t) { return 3000 * d + t - 1600; }
constexpr int ConcealedKanMeldCode(int t) { return t + 10500; }
// The pon v with its fourth tile added.
constexpr int AddedKanMeldCode(int v) { return (v / 1000) * 1000 + (v % 100) + 10400; }
constexpr int MeldTile(int v) { return v % 100; }
constexpr int MeldKind(int v) { return (v % 1000) / 100; }
// True when no seat has called or declared anything this hand.
bool NoMeldOnTable();

// ---- Player input ----------------------------------------------------------------
// Screen rectangle (x1, y1, x2, y2), half-open, of a target 0-13 or 20-26.
void TargetRect(int target, int* x1, int* y1, int* x2, int* y2);
void SetActionButtons(int phase);
int HitTestHandAndButtons();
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

#ifdef RAIMEI_TEST_HOOKS
// Test builds only: told at every head of the turn loop, before its test.
extern void (*g_turnLoopObserver)();
// Test builds only: waits for the player that began with every target off.
extern int g_waitsWithNoTarget;
#endif
