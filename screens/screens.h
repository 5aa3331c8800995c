// screens.h -- the screens between matches.
#pragma once

void ShowOpening();
int RunMainMenu();
int RunOptions();
int SelectSaveSlotAndMode();
int SelectCharacters();
void RunStoryStep();
