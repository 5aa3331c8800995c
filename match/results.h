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

// The win screen of `winner`, right after its SettleWin (g_testTile the
// winning tile, 0 for a nagashi mangan): the hand face up, the result panel
// until a click, then every pending point committed and, in hands 8 and 12,
// the end prompt or the computer dealer's stop. With the NagashiMangan flag
// set the panel shows only the nagashi line, the honba and the points (not
// the han, fu, limit, ura row or yaku of the last evaluation). A Ron chosen
// on entry is chosen again on exit (a double ron shows two screens).
void ShowWinResult(int winner);
// A hand that ends without a winner: tenpai, nagashi, payments, the draw screen.
void ResolveDrawnHand(int kind);
// The ranking at the end of a match (scores already raised by 3 - start wind;
// level raised scores rank the lower seat first): the pot to the top seat,
// the raise taken back, the result table until a click, the player's result
// added to the running total of the rule mode.
void ShowMatchResult();
// After a lost match, called by the scene loop.
void ShowGameOver();
