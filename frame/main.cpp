// The program's entry: the game takes no command line.
#include "frame/game_main.h"

int main() { return GameMain(); }
