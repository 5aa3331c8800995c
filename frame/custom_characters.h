// custom_characters.h -- the four user-made characters ("chara1" to "chara4").
//
// "charaN\chara.txt" is Shift-JIS text read line by line: line 16 the short
// name, line 17 the display name, numbers on lines 24 (ability), 28 (riichi
// level), 32 (call level) and 36 (defence), lines 42-47 the profile. A line
// that fills its field leaves its rest to the next read, which moves every
// later line down by one read.
#pragma once
#include <cstddef>

struct CustomCharacter {
  char shortName[14];
  char displayName[26];
  int ability;       // SpecialAbility 0-9; 90 no file; 100 unselectable
  int riichiLevel;   // the file's value minus 1
  int callLevel;     // the file's value minus 1
  int defence;       // 0-9
  char profile[6][64];
};

extern CustomCharacter g_customCharacters[4];

// Reads "chara1\chara.txt" .. "chara4\chara.txt" (needs g_clearState).
void LoadCustomCharacters();

// The building blocks under LoadCustomCharacters: no platform, no file, no game text.
// Reads one "chara.txt" held in memory (CR LF read as LF) into `c`, zeroed
// first; a text that ends before the last profile line leaves ability 100.
void ParseCustomCharacterText(const char* bytes, std::size_t size, CustomCharacter* c);
// A character without a file: zeroed, ability 90.
void SetCustomCharacterMissing(CustomCharacter* c);
// Lowers both levels by 1 and turns a character with a bad ability or defence
// (or ability 9 before the True End) into an unselectable one that shows the
// given marker text (no file / bad data).
void FinishCustomCharacter(CustomCharacter* c, int clearState, const char* noDataMarker,
                           const char* badDataMarker);
