// match_harness.h -- stacking walls through the random queue, scripted mouse
// policies and the turn-loop observer for the match tests.
#pragma once
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace match_test {

// The raw 15-bit value that makes GetRandomBelow(n) return r.
int RawFor(int r, int n);
// The 2 dice and 136 shuffle values that BuildWall turns into exactly `kinds`
// (a TileCode per wall slot, each kind four times).
std::vector<int> WallRandoms(const std::vector<int>& kinds, int die1 = 1, int die2 = 1);
// The seating draw's values: the lots lie East, South, West, North, extra in
// slots 8..12; the computer seats take the first lot left each; both dealer
// rolls keep the dealer (sum 5) unless `dealerShift` moves every wind by the
// second roll: 0 none, 1..3 = + 3 (next seat deals), + 2, + 1.
std::vector<int> SeatingRandoms(int dealerShift = 0);

// A wall with the dealer-relative hands and draws given; every other slot is
// filled with the tiles left, in kind order. hands[k] goes to the seat k
// places after the dealer; draws[i] is the i-th live draw after the deal
// (slot 52 + i); deadWall[j] is slot 135 - j (replacement tiles first).
struct WallLayout {
  std::vector<int> hands[4];
  std::vector<int> draws;
  std::vector<int> deadWall;
  int doraIndicator = 0;  // slot 131 when non-zero
};
std::vector<int> BuildWallKinds(const WallLayout& layout);
// The wall slots of the deal that reach the seat k places after the dealer.
std::vector<int> DealSlots(int k);

// Game-state start for a test: headless back-end reset, state at start-up
// values, empty random queue seeded with `seed`, free match, normal mahjong,
// time limit 0, every observer removed.
void FreshMatchState(unsigned seed = 1);

// ---- Mouse (match_mouse.cpp) ---------------------------------------------------
void TargetCentre(int target, int* x, int* y);
// A policy decides once a frame (after each PresentBackBuffer) where the mouse
// is and which buttons are held.
struct MouseAction {
  int x = 700, y = 100, buttons = 0;
};
using Policy = std::function<MouseAction(int frame)>;
// Installs the policy; it is given a press only every other frame, so each
// press is followed by a release.
void InstallPolicy(Policy policy);
// The player's lot, then its drawn tile every turn; passes every question by
// the time limit; clicks empty table elsewhere.
MouseAction TsumogiriAction();
// A left click on `target` this frame.
MouseAction ClickOn(int target);
// The mouse taking a state at a presented-frame count: the pointer on a
// target's centre (-1: the empty table at (700, 100)) and the buttons held.
struct MouseStep {
  int frame;
  int target;
  int buttons;
};
// Queues the steps on the headless back-end, in their order.
void QueueMouseSteps(const std::vector<MouseStep>& steps);
// A random player: `wild` in 100 of its calls hold the right button anywhere
// and as many click any target offered (Tsumo and Ron seldom); most of the
// rest are TsumogiriAction, a few a left click anywhere. With `wild` 0 always
// TsumogiriAction.
MouseAction RandomMatchAction(std::mt19937& rng, int wild);
// A click on one of the targets the player is offered now (Tsumo and Ron
// mostly passed over); false, with `click` untouched, when none is.
bool ClickOnOffered(std::mt19937& rng, MouseAction* click);

// ---- Observation ---------------------------------------------------------------
struct Invariants {
  int heads = 0;
  std::vector<std::string> failures;
};
// Every turn-loop head checks the tile count per kind (normal mahjong), the
// points total, the wall count and that no settled win (dealer outcome, kan
// robbing) is left over from the hand; then calls `extra` when set.
Invariants& Observed();
void ObserveInvariants(std::function<void()> extra = {});
// The failures of one check now ("" when all hold).
std::string CheckInvariantsNow();

}  // namespace match_test
