// game_main.h -- the whole life of the process: start-up, scene loop, shut-down.
#pragma once

// Reads "save.bin" and the user characters, sets the platform up, shows the
// opening, loads the common assets, runs the scene loop until the window is
// closed or the player quits, and shuts down. 0, or 1 when the platform could
// not be set up (the kit has printed why; the shut-down still runs).
int GameMain();
// The scene loop's inner loop: story steps and matches while g_scene is 1
// (free play) or 2 (the story) and the window is open.
void RunMatchLoop();
