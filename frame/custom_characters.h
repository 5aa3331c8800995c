// custom_characters.h -- the four user-made characters ("chara1" to "chara4").
#pragma once

struct CustomCharacter {
  char shortName[14];
  char displayName[26];
  int ability;       // SpecialAbility 0-9; 90 no file; 100 unselectable
  int riichiLevel;
  int callLevel;
  int defence;       // 0-9
  char profile[6][64];
};

extern CustomCharacter g_customCharacters[4];

// Reads "chara1\chara.txt" .. "chara4\chara.txt" (needs g_clearState).
void LoadCustomCharacters();
