// character_select_internal.h -- what the character select shares with its
// word tables, its tests and its benchmark: the profile texts, the screen's
// handles and local state, and the drawing of one frame.
#pragma once

namespace screens {

inline constexpr int kBuiltInCharacters = 12;
inline constexpr int kGridCells = 16;         // characters 1-16, k = CharacterCode / 10
inline constexpr int kProfileLines = 6;
inline constexpr int kBattleMusicChoices = 7; // g_battleMusic 0-6

struct CharacterProfile {
  const char* heading;                 // the display name
  const char* lines[kProfileLines];    // the role word, then the description ("" empty)
  const char* abilityLabel;
};
// Characters 1-12, index k - 1.
extern const CharacterProfile kBuiltInProfiles[kBuiltInCharacters];
// The label of a user character by its SpecialAbility; any value outside 1-9
// (0, and 100 for a character that cannot be chosen) reads "なし".
const char* UserAbilityLabel(int ability);
// The label of a g_battleMusic value 0-6; nullptr for any other value.
const char* BattleMusicLabel(int value);

// The grid cell of character k (1-16): its top-left corner; 30 x 30.
inline int CellLeft(int k) { return 280 + 30 * ((k - 1) % 8); }
inline int CellTop(int k) { return 500 + 30 * ((k - 1) / 8); }

// The screen's handles and its local state.
struct CharacterSelectScreen {
  int background = -1;
  int portrait[kGridCells + 1] = {};  // by k; entry 0 (a seat not chosen) stays -1
  int icon[kGridCells + 1] = {};      // by k; a user icon that does not load holds the fallback
  int lockCover = -1;
  int fallbackIcon = -1;
  int seatFrame[4] = {-1, -1, -1, -1};
  int musicButton = -1;
  int font12 = -1, font20 = -1, font30 = -1;

  int hovered = 10;   // CharacterCode of the cell last under the pointer
  int shown = 0;      // CharacterCode in the centre; 0 nothing
  int turn = 0;       // 0 at rest, 1-7 while the centre portrait turns
  int nextSeat = 0;   // the seat the next choice fills; 4 ends the screen
  bool freePlay = false;
};

// Makes the three fonts and loads every picture (the fallback icon before
// the user icons); the state is left as on entry.
void OpenCharacterSelect(CharacterSelectScreen* screen);
// Deletes the fonts and each loaded picture once.
void CloseCharacterSelect(CharacterSelectScreen* screen);
// Draws one frame from the screen and g_seatCharacter, g_clearState and
// g_battleMusic; presents nothing.
void DrawCharacterSelect(const CharacterSelectScreen& screen);

}  // namespace screens
