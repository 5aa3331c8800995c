// The match tests' wall-stacking and observing helpers, built into this program too.
#include "../match/match_harness.cpp"
