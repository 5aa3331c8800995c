// game_main.cpp -- start-up, scene loop and shut-down.
#include "frame/game_main.h"

int GameMain() { return 0; }
