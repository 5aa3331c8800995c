// results.h -- the screens that end a hand and a match.
#pragma once

// Argument of ResolveDrawnHand.
namespace DrawKind {
inline constexpr int Exhaustive = 0;
inline constexpr int NineTerminals = 1;
inline constexpr int FourWinds = 2;
inline constexpr int FourKans = 3;
inline constexpr int TripleRon = 4;
}  // namespace DrawKind

// The win screen of `winner`, right after its SettleWin; commits the pending points.
void ShowWinResult(int winner);
// A hand that ends without a winner: tenpai, nagashi, payments, the draw screen.
void ResolveDrawnHand(int kind);
// The ranking at the end of a match (scores already raised by 3 - start wind).
void ShowMatchResult();
// After a lost match, called by the scene loop.
void ShowGameOver();
