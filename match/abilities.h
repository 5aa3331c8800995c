// abilities.h -- the characters' special abilities in special-ability mahjong.
#pragma once

// A seat's cut-in over the live board (120 frames).
void PlayAbilityCutIn(int seat);
// The seat's abilities on the tile just drawn into g_hand[seat][13].
void ApplyDrawnTileAbilities(int seat);
// Ability 5: marks in g_dealInMark the player's slots that would deal in.
void MarkDealInTiles(int seat);
// Ability 4 right after the deal.
void ApplyOnePinDeal();
// Ability 2 at a self-draw win, before the final evaluation.
void ApplyUraDoraAbility(int seat);
// The one-pin check on every win by a hand, before SettleWin.
void CheckOnePinHand(int seat);
