// evaluator_internal.h -- the steps of one EvaluateHand call and the state
// they share for the length of that call (seat winds, the sorted copy, the
// wait class). Only the rules/ files that make up the evaluator include it.
#pragma once

#include "frame/codes.h"  // IsTerminalOrHonour, IsDragon, IsWind

namespace eval {

// Per-call state, set up by EvaluateHand before the readings are tried.
extern int g_seat;            // the seat under evaluation
extern int g_seatWindTile;    // 59/61/69/71, 0 when the wind is out of range
extern int g_roundWindTile;   // from the hand number; 0 outside 1-16
extern int g_onePinFlag;      // five or more 1-circles in the real hand slots
extern int g_saved[14];       // the sorted work copy, kept for the whole call
extern int g_work[14];        // the work copy of the reading under test
extern int g_nineGatesShape;  // the saved copy is one suit 1112345678999 + one; -1 not yet known

// Pairs that cannot complete a four-set reading are passed over without the
// greedy reading (the same results; off only to compare the two).
extern bool g_passHopelessPairs;

// Per-reading state.
extern int g_setFlags[46];    // the yaku ids the reading has set, in order
extern int g_setFlagCount;
extern int g_waitClass;       // 0-4, set by the fu count
extern int g_closed;          // all four sets concealed (seven pairs: 1)

// Wait class values of the fu count.
inline constexpr int kWaitNone = 0;
inline constexpr int kWaitClosed = 1;
inline constexpr int kWaitTwoSided = 2;
inline constexpr int kWaitClosedThenTwoSided = 3;
inline constexpr int kWaitRonTriplet = 4;

// dora.cpp: dora of the sorted copy and the seat's melds.
int CountDora(int seat, const int sorted[14]);

// fu.cpp: fu of the four-set reading in g_evalSets / g_evalPair (build
// order), steps up to the called-set-0 rule; sets g_waitClass. The pinfu and
// re-reading fu and the rounding come later.
int CountFourSetFu(int seat);
inline int RoundFuUp(int fu) { return (fu + 9) / 10 * 10; }

// readings.cpp: the seven-pairs and thirteen-orphans tests on the saved copy.
int FormSevenPairs(const int saved[14]);     // fills g_evalSets[0..6] (only read on success)
int IsThirteenOrphans(const int copy[14]);

// yaku.cpp: yaku flags of a reading into g_yakuFlags.
void SortSetList();                           // g_evalSets[0..3] by tile
void TestFourSetYaku(int seat);               // may change g_fu (pinfu, re-reading)
void TestSevenPairsYaku(int seat);
void TestThirteenOrphansYaku();               // kokushi, then tenhou and chiihou again
void ApplyChanceYakuSwitch();
int IsNineGatesShape(const int copy[14]);

// limits.cpp: han, value and limit of one reading; the false-win decision.
struct ReadingValue {
  int han;
  int dealerShare;     // A
  int nonDealerShare;  // B
  int limit;           // LimitKind, -1 none
  int doraAdded;       // dora that entered the han
};
ReadingValue ScoreReading(int seat, int sevenPairs, int fu);
// 1 when the best reading (han, dora added) is a false win for the seat.
int IsFalseWin(int seat, int dealerShare, int han, int doraAdded);

}  // namespace eval
