// codes.h -- the small integer codes the whole game speaks in.
//
// Tiles, seats, winds, scenes, buttons and abilities are plain ints; the names
// below are the values, grouped in namespaces so that `Seat::Player` reads as
// the game's own texts say it.
#pragma once

inline constexpr int kSeatCount = 4;
inline constexpr int kWallSize = 136;
inline constexpr int kHandSlots = 14;
inline constexpr int kRiverSlots = 50;
inline constexpr int kMeldSlots = 4;
inline constexpr int kClaimedSlots = 12;
inline constexpr int kMissedSlots = 100;
inline constexpr int kUiTargets = 27;
inline constexpr int kTileKindCount = 34;

// TileCode: 11-19 characters, 21-29 circles, 31-39 bamboo, 41 white, 49 green,
// 51 red, 59 East, 61 South, 69 West, 71 North; 0 an empty slot.
// The 34 kinds in the order every loop over all kinds uses.
inline constexpr int kTileKinds[kTileKindCount] = {
    11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28,
    29, 31, 32, 33, 34, 35, 36, 37, 38, 39, 41, 49, 51, 59, 61, 69, 71};

// True for the 34 tile kinds only (not 0, not the seating lots 72-76).
constexpr bool IsTileCode(int c) {
  if (c >= 11 && c <= 39) return c % 10 != 0;
  return c == 41 || c == 49 || c == 51 || c == 59 || c == 61 || c == 69 || c == 71;
}

// The successor for dora and for the other tiles of a chi: 9 goes back to 1,
// 41 -> 49 -> 51 -> 41, 59 -> 61 -> 69 -> 71 -> 59.
constexpr int NextTile(int c) {
  switch (c) {
    case 19: return 11;
    case 29: return 21;
    case 39: return 31;
    case 41: return 49;
    case 49: return 51;
    case 51: return 41;
    case 59: return 61;
    case 61: return 69;
    case 69: return 71;
    case 71: return 59;
    default: return c + 1;
  }
}

// Wind tile of a Wind 0-3.
inline constexpr int kWindTile[4] = {59, 61, 69, 71};

// A terminal (1 or 9 of a suit) or an honour: every code that ends in 1 or 9.
// An empty slot (0) is neither.
constexpr bool IsTerminalOrHonour(int c) { return c % 10 == 1 || c % 10 == 9; }
constexpr bool IsDragon(int c) { return c == 41 || c == 49 || c == 51; }
constexpr bool IsWind(int c) { return c == 59 || c == 61 || c == 69 || c == 71; }
// The thirteen terminal and honour kinds, in kind order.
inline constexpr int kTerminalAndHonourKinds[13] = {11, 19, 21, 29, 31, 39, 41,
                                                    49, 51, 59, 61, 69, 71};

// ---- Tile slots -------------------------------------------------------------
// Hands, missed lists and claimed lists are runs of slots in which 0 is empty.

// Sorts n slots ascending with the empty slots last.
// The order they sort by: an empty slot counts above every code.
constexpr int SlotSortKey(int v) { return v == 0 ? 10000 : v; }

inline void SortSlotsEmptiesLast(int* slots, int n) {
  for (int i = 1; i < n; ++i) {
    const int v = slots[i];
    const int key = SlotSortKey(v);
    int j = i - 1;
    while (j >= 0 && SlotSortKey(slots[j]) > key) {
      slots[j + 1] = slots[j];
      --j;
    }
    slots[j + 1] = v;
  }
}

// The first empty slot of n, -1 when all are taken.
inline int FirstEmptySlot(const int* slots, int n) {
  for (int i = 0; i < n; ++i) {
    if (slots[i] == 0) return i;
  }
  return -1;
}

// Whether any of the n slots holds v.
inline bool SlotsHold(const int* slots, int n, int v) {
  for (int i = 0; i < n; ++i) {
    if (slots[i] == v) return true;
  }
  return false;
}

// Writes v into the first empty slot; a full list stays as it is.
inline void AppendToFirstEmpty(int* slots, int n, int v) {
  const int i = FirstEmptySlot(slots, n);
  if (i >= 0) slots[i] = v;
}

// ---- Meld codes ---------------------------------------------------------------
// MeldCode v = 1000 x T + 100 x K + c: c the tile (the lowest of a chi), K the
// kind below, T the group: 1-9 a called meld (3 x (g - 1) + 1 + j, g the seat
// the tile came from, j the place of the called tile in a chi), 10 a concealed
// kan, 11, 14, 17 a kan added to the pon of group T - 10. 0 is an empty slot.
namespace Meld {
inline constexpr int Chi = 0;
inline constexpr int Pon = 2;
inline constexpr int OpenKan = 4;  // on a discard, or added to a pon
inline constexpr int ConcealedKan = 5;
}  // namespace Meld
inline constexpr int kConcealedKanGroup = 10;

constexpr int MeldTile(int v) { return v % 100; }
constexpr int MeldKind(int v) { return (v % 1000) / 100; }
constexpr int MeldGroup(int v) { return v / 1000; }
// The meld as one of the evaluator's SetCodes (100 x K + c).
constexpr int MeldSetCode(int v) { return v % 1000; }
constexpr bool IsPonMeld(int v) { return v != 0 && MeldKind(v) == Meld::Pon; }
constexpr bool IsKanMeld(int v) { return v != 0 && MeldKind(v) >= Meld::OpenKan; }

// d is the discarder; a computer seat calling the player's discard passes its own seat.
constexpr int PonMeldCode(int d, int t) { return 3000 * d + t - 1800; }
// c the lowest tile of the run, j the place of the called tile (0 low, 1 middle, 2 high).
constexpr int ChiMeldCode(int d, int c, int j) { return 3000 * d + c - 2000 + 1000 * j; }
constexpr int OpenKanMeldCode(int d, int t) { return 3000 * d + t - 1600; }
constexpr int ConcealedKanMeldCode(int t) { return t + 10500; }
// The pon v with its fourth tile added.
constexpr int AddedKanMeldCode(int v) { return MeldGroup(v) * 1000 + MeldTile(v) + 10400; }

// ClaimOption: what a computer seat could do with another seat's tile
// (g_claimOption).
namespace ClaimOption {
inline constexpr int None = 0;
inline constexpr int Pon = 1;
inline constexpr int Chi = 2;
inline constexpr int Kan = 3;
inline constexpr int Ron = 4;
}  // namespace ClaimOption

namespace Seat {
inline constexpr int Player = 0;
inline constexpr int Com1 = 1;  // right
inline constexpr int Com2 = 2;  // top
inline constexpr int Com3 = 3;  // left
}  // namespace Seat

namespace Wind {
inline constexpr int East = 0;
inline constexpr int South = 1;
inline constexpr int West = 2;
inline constexpr int North = 3;
}  // namespace Wind

namespace Scene {
inline constexpr int Quit = -1;
inline constexpr int Options = 0;
inline constexpr int FreePlay = 1;
inline constexpr int Story = 2;
inline constexpr int BackToMenu = 10;
// The same 0 as Options, set by a screen that hands back to the main menu.
inline constexpr int Menu = 0;
}  // namespace Scene

// StoryProgress: the values of a save slot's g_storyProgress. 0 to 11 step
// through the prologue, the chapter openings (even) and the after-match talks
// (odd); both endings put the slot back at the final chapter.
namespace StoryProgress {
inline constexpr int Prologue = 0;
inline constexpr int FinalChapter = 12;
inline constexpr int NormalEnd = 13;
inline constexpr int HiddenChapter = 14;
inline constexpr int TrueEnd = 15;
inline constexpr int FreePlay = 100;  // the free-play slot's value
}  // namespace StoryProgress

// ActionButton: the player's action targets after the hand slots 0-13.
namespace ActionButton {
inline constexpr int Tsumo = 20;
inline constexpr int Ron = 21;
inline constexpr int Pon = 22;
inline constexpr int Chi = 23;
inline constexpr int Kan = 24;
inline constexpr int Riichi = 25;
inline constexpr int Cancel = 26;
}  // namespace ActionButton

// UiState of one target in g_uiState.
namespace UiState {
inline constexpr int Off = 0;
inline constexpr int Enabled = 1;
inline constexpr int Chosen = 2;
inline constexpr int AddedKanEnabled = 3;
inline constexpr int AddedKanChosen = 4;
inline constexpr int Picked = -1;
}  // namespace UiState

namespace SpecialAbility {
inline constexpr int None = 0;
inline constexpr int RiichiIppatsuTsumo = 1;
inline constexpr int UraDoraUp = 2;
inline constexpr int RinshanTsumo = 3;
inline constexpr int OnePinDeal = 4;
inline constexpr int IronDefence = 5;
inline constexpr int AbilityCancel = 6;
inline constexpr int RiichiIppatsuPenchan = 7;
inline constexpr int SouDye = 8;
inline constexpr int OniDraw = 9;
}  // namespace SpecialAbility

// TurnValue: 0-3 the seat to act, 4-7 seat 1, 2, 3, 0 has just called, 10 over.
inline constexpr int kTurnHandOver = 10;
