// The match tests' mouse helpers, built into this program too.
#include "../match/match_mouse.cpp"
