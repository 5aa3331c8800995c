// game_main.h -- the whole life of the process: start-up, scene loop, shut-down.
#pragma once

int GameMain();
