// game_state.cpp -- storage and start values of the shared game state.
#include "frame/game_state.h"

#include <cstring>

// Every variable of the shared state with its start value, written once: the
// definitions and ResetGameStateForTest are both made from this list, so the
// two cannot drift apart. VALUE(name, start) is an int; TABLE(type, name,
// extents, start) an array, {} for all zeros.
#define RAIMEI_GAME_STATE(VALUE, TABLE)                                 \
  VALUE(g_clearState, 0)                                                \
  VALUE(g_seVolume, 80)                                                 \
  VALUE(g_bgmVolume, 80)                                                \
  VALUE(g_textWait, 10)                                                 \
  TABLE(int, g_storyProgress, [3], {0, 0, StoryProgress::FreePlay})    \
  VALUE(g_totalPointsNormal, 0)                                         \
  VALUE(g_totalPointsAbility, 0)                                        \
  VALUE(g_ruleKuitan, 1)                                                \
  VALUE(g_ruleManeman, 1)                                               \
  VALUE(g_ruleRenkou, 1)                                                \
  VALUE(g_ruleDaiminkanPao, 1)                                          \
  VALUE(g_ruleUraDora, 1)                                               \
  VALUE(g_ruleKanDora, 1)                                               \
  VALUE(g_ruleKanUraDora, 1)                                            \
  VALUE(g_ruleDoubleRon, 1)                                             \
  VALUE(g_ruleKuikae, 0)                                                \
  VALUE(g_ruleChanceYaku, 1)                                            \
  VALUE(g_ruleTwoHanMinimum, 1)                                         \
  VALUE(g_timeLimit, 300)                                               \
  VALUE(g_scene, 0)                                                     \
  VALUE(g_saveSlot, 1)                                                  \
  VALUE(g_abilityMode, 0)                                               \
  VALUE(g_battleMusic, 0)                                               \
  TABLE(int, g_seatCharacter, [kSeatCount], {10, 20, 30, 40})           \
  VALUE(g_bgmHandle, 0)                                                 \
  TABLE(int, g_points, [kSeatCount], {25000, 25000, 25000, 25000})      \
  TABLE(int, g_pendingPoints, [kSeatCount], {})                         \
  TABLE(int, g_seatWind, [kSeatCount], {0, 1, 2, 3})                    \
  TABLE(int, g_startWind, [kSeatCount], {})                             \
  TABLE(int, g_seatAbility, [kSeatCount], {})                           \
  TABLE(int, g_seatCallLevel, [kSeatCount], {})                         \
  TABLE(int, g_seatRiichiLevel, [kSeatCount], {})                       \
  TABLE(char, g_seatName, [kSeatCount][16], {})                         \
  TABLE(int, g_hand, [kSeatCount][kHandSlots], {})                      \
  TABLE(int, g_melds, [kSeatCount][kMeldSlots], {})                     \
  TABLE(int, g_river, [kSeatCount][kRiverSlots], {})                    \
  TABLE(int, g_riverCount, [kSeatCount], {})                            \
  TABLE(int, g_riichiTileIndex, [kSeatCount], {1000, 1000, 1000, 1000}) \
  TABLE(int, g_claimedFromRiver, [kSeatCount][kClaimedSlots], {})       \
  TABLE(int, g_missedTiles, [kSeatCount][kMissedSlots], {})             \
  TABLE(int, g_riichi, [kSeatCount], {})                                \
  TABLE(int, g_riichiDeclared, [kSeatCount], {})                        \
  TABLE(int, g_ippatsu, [kSeatCount], {})                               \
  TABLE(int, g_doubleRiichi, [kSeatCount], {})                          \
  TABLE(int, g_callCount, [kSeatCount], {})                             \
  TABLE(int, g_liableSeat, [kSeatCount], {-1, -1, -1, -1})              \
  TABLE(int, g_manemanTaken, [kSeatCount], {})                          \
  TABLE(int, g_claimOption, [kSeatCount], {})                           \
  TABLE(int, g_wall, [kWallSize], {})                                   \
  VALUE(g_wallRemaining, 0)                                             \
  VALUE(g_turn, 0)                                                      \
  VALUE(g_handNumber, 1)                                                \
  VALUE(g_honba, 0)                                                     \
  VALUE(g_dealerStreak, 0)                                              \
  VALUE(g_dealerOutcome, 0)                                             \
  VALUE(g_riichiPot, 0)                                                 \
  VALUE(g_doraIndicator, 0)                                             \
  VALUE(g_uraIndicator, 0)                                              \
  TABLE(int, g_kanDoraIndicator, [4], {})                               \
  TABLE(int, g_kanUraIndicator, [4], {})                                \
  VALUE(g_kanCount, 0)                                                  \
  VALUE(g_kanPending, 0)                                                \
  TABLE(int, g_dice, [3], {})                                           \
  VALUE(g_endGamePrompt, 0)                                             \
  VALUE(g_playerAfterCall, 0)                                           \
  VALUE(g_computerAfterCall, 0)                                         \
  VALUE(g_playerCalledThisTurn, 0)                                      \
  TABLE(int, g_kuikaeTile, [2], {})                                     \
  VALUE(g_computerKanBan, 0)                                            \
  VALUE(g_nineTerminalsOffer, 0)                                        \
  VALUE(g_openHandsMask, 0)                                             \
  TABLE(int, g_uiState, [kUiTargets], {})                               \
  VALUE(g_responseFrames, 0)                                            \
  TABLE(int, g_dealInMark, [kHandSlots], {})                            \
  TABLE(int, g_discardKeepValue, [kHandSlots], {})                      \
  VALUE(g_testTile, 0)                                                  \
  VALUE(g_tsumoFlag, 0)                                                 \
  VALUE(g_rinshanFlag, 0)                                               \
  VALUE(g_kanRobWindow, 0)                                              \
  VALUE(g_probeMode, 0)                                                 \
  VALUE(g_riichiLegality, 0)                                            \
  VALUE(g_furitenRon, 0)

// Turns one VALUE entry into a definition, so VALUE(g_seVolume, 80) becomes `int g_seVolume =
// 80;`. The semicolon is supplied here because the entries in the list carry none.
#define RAIMEI_DEFINE_VALUE(name, start) int name = start;
// The extents are pasted straight after the name, giving for example `int g_points [kSeatCount] =
// {25000, 25000, 25000, 25000};`. Braces do not shield commas from the preprocessor, so that start
// list arrives as four arguments; taking it as `...` and writing __VA_ARGS__ joins it up again.
// The extents are a single argument and so must not contain a comma.
#define RAIMEI_DEFINE_TABLE(type, name, extents, ...) type name extents = __VA_ARGS__;
// The two macros are passed by bare name and expand only once the list applies them to its
// entries. An entry added to the list is thereby defined here, reset below and visited by
// ForEachGameStateVariable.
RAIMEI_GAME_STATE(RAIMEI_DEFINE_VALUE, RAIMEI_DEFINE_TABLE)
#undef RAIMEI_DEFINE_VALUE
#undef RAIMEI_DEFINE_TABLE

void ResetGameStateForTest() {
// A plain assignment, with no `int` in front: a type here would declare a local of the same name
// and leave the global as it was.
#define RAIMEI_RESET_VALUE(name, start) name = start;
// An array cannot be assigned, so the start values are built as a constant array of the same type
// and extents and copied over the global. `{}` makes that array all zeros. In this macro `start`
// is a local name, not a parameter, and the braces give each table a scope of its own so the name
// can be used again. `sizeof name` is the whole array, since `name` is the global itself and not a
// pointer.
#define RAIMEI_RESET_TABLE(type, name, extents, ...)                    \
  {                                                                     \
    static const type start extents = __VA_ARGS__;                      \
    std::memcpy(name, start, sizeof name);                              \
  }
  // Runs one statement per entry, in list order. Only memory changes: g_bgmHandle goes to 0
  // without its music being deleted, and state held outside the list, such as g_customCharacters,
  // keeps its values.
  RAIMEI_GAME_STATE(RAIMEI_RESET_VALUE, RAIMEI_RESET_TABLE)
#undef RAIMEI_RESET_VALUE
#undef RAIMEI_RESET_TABLE
}

// Calls `visit` once per entry, in list order from g_clearState to g_furitenRon, and hands
// `context` through unchanged. `at` points at the live variable, so the callback sees its present
// value, and `size` is in bytes. The element type is not passed: everything is int except
// g_seatName, which is char. `visit` is called without a check and must not be null.
void ForEachGameStateVariable(void (*visit)(const char* name, const void* at, std::size_t size,
                                            void* context),
                              void* context) {
// `#name` makes the text of the variable's own name, such as "g_turn"; being a literal, it stays
// valid after the call.
#define RAIMEI_VISIT_VALUE(name, start) visit(#name, &name, sizeof name, context);
// No `&` is needed, as the array converts to its address, while `sizeof` still counts all of it:
// g_seatName gives 4 x 16 = 64 bytes. The extents and start values both fall into `...` and are
// dropped.
#define RAIMEI_VISIT_TABLE(type, name, ...) visit(#name, name, sizeof name, context);
  // The list is expanded a third time, now into calls that change nothing themselves.
  RAIMEI_GAME_STATE(RAIMEI_VISIT_VALUE, RAIMEI_VISIT_TABLE)
#undef RAIMEI_VISIT_VALUE
#undef RAIMEI_VISIT_TABLE
}

// The progress value of the save slot in use, with a slot outside 0-2 read as free play instead of
// indexing past the table.
int CurrentStoryProgress() {
  // The range test is decided before the table is read. With the start values, slot 1 gives 0 and
  // slot 2 gives 100; a slot of -1 or 3 gives 100 as well. Slot 2 can also give more than 100,
  // because RunMatchLoop adds 1 after a match that ends with result 0, so an equality test against
  // FreePlay does not cover every free-play value.
  return g_saveSlot >= 0 && g_saveSlot < 3 ? g_storyProgress[g_saveSlot] : StoryProgress::FreePlay;
}
