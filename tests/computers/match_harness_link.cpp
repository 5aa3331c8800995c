// The match tests' wall-stacking and mouse helpers, built into this program too.
#include "../match/match_harness.cpp"
