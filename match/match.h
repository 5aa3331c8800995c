// match.h -- what the scene loop and the other subsystems call of the match.
#pragma once

// One whole match with the characters in g_seatCharacter: 0 when it was a
// free match or the player finished strictly first, else 1.
int RunMatch();
void ShowGameOver();
void InitMatch();
void ResetHand();
void ShowWinResult(int winner);
void ResolveDrawnHand(int kind);
void CheckOnePinHand(int seat);
