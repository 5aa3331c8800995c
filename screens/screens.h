// screens.h -- the screens between matches.
//
// None takes an argument; they talk to the scene loop through g_scene,
// g_saveSlot, g_storyProgress and the rest of the shared state.
#pragma once

// The opening and the title; loads g_seConfirm; sets g_scene 1 on a press;
// deletes every image it loaded; leaves the default font size at 20.
void ShowOpening();
// Returns 2 at once when g_scene is -1; else 0, leaving 2, 1, 0 or -1 (the
// last hovered row when the left button is pressed, or at the window's close)
// and the menu music playing. Result unused.
int RunMainMenu();
// The options; leaves g_scene 10 and writes "save.bin" while the window is open. 0.
int RunOptions();
// Sets g_saveSlot (and g_abilityMode); 0 when a choice was made, 1 when the
// player backed out (g_scene 0).
int SelectSaveSlotAndMode();
// 1 at once when g_scene < 1 or a never-cleared story slot is below 100;
// else whether g_scene is 10 (the player backed out).
int SelectCharacters();
// The story step of the current slot's progress (0-15).
void RunStoryStep();
