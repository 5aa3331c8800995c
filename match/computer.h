// computer.h -- the computer seats (1, 2 and 3): their own turn, their claims
// on other seats' tiles, their own kans with the robbing of a kan, and their
// discard choice. No decision here uses randomness.
#pragma once

// One own turn of computer seat 1..3, from the draw to the discard and the
// riichi decision. On return the seat has won by self-draw, or its kan was
// robbed (river slot g_riverCount[seat] still 0), or its discard lies in
// g_river[seat][g_riverCount[seat]], possibly with g_riichiDeclared[seat] = 1.
void RunComputerTurn(int seat);

// Classifies into g_claimOption[seat] what the seat could do with tile t:
// 0 none, 1 pon, 2 chi, 3 kan, 4 ron. The caller sets g_tsumoFlag and
// g_testTile first; the last evaluation stays in the hand result.
void ScanClaimOptions(int seat, int t);

// Decides by the seat's call level whether it pons, chis or open-kans the
// discard t (g_turn is the discarder) and makes the call: 1 called, 0 not.
int TryComputerCall(int seat, int t);

// The seat's concealed or added kan in its own turn, with the robbing of the
// kan: 0 kan made (replacement tile in slot 13), 1 the hand is over, 2 no kan.
int TryComputerOwnKan(int seat);

// The hand slot (0..13) the seat discards; writes g_discardKeepValue.
int ChooseComputerDiscard(int seat);
