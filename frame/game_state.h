// game_state.h -- the shared game state: settings, progress, the match, the
// hand and the turn, as plain ints and fixed arrays that live for the whole
// process. Per-seat values are arrays indexed by Seat (0 the player at the
// bottom, 1 right, 2 top, 3 left); arrays "for seats 1-3" keep index 0 unused.
//
// Not here: the evaluator's hand result (rules/hand_result.h), image and sound
// handles (frame/assets.h), the mouse (frame/mouse.h), colours and the large
// font (frame/system.h), the user characters (frame/custom_characters.h).
#pragma once
#include <cstddef>

#include "frame/codes.h"

// ---- Persistent settings and progress ("save.bin") -------------------------
extern int g_clearState;          // 0 never cleared, 1 Normal End, 2 True End
extern int g_seVolume;            // effect and voice volume 0-255
extern int g_bgmVolume;           // music volume 0-255
extern int g_textWait;            // dialogue typing pace (10 at start-up, 1 with no save file)
extern int g_storyProgress[3];    // by save slot: file 1, file 2, free play (100)
extern int g_totalPointsNormal;   // running totals of the player's result points
extern int g_totalPointsAbility;
extern int g_ruleKuitan;          // open tanyao counts
extern int g_ruleManeman;         // identical first discards move 8000 points
extern int g_ruleRenkou;          // consecutive triplets are yaku
extern int g_ruleDaiminkanPao;    // open-kan responsibility payment
extern int g_ruleUraDora;
extern int g_ruleKanDora;
extern int g_ruleKanUraDora;
extern int g_ruleDoubleRon;       // every seat that can ron one discard wins
extern int g_ruleKuikae;          // swap-calling allowed (1) or swap tiles barred (0)
extern int g_ruleChanceYaku;      // ippatsu, rinshan, chankan, haitei, renhou, tenhou, chiihou
extern int g_ruleTwoHanMinimum;   // two han without dora needed from five honba on
extern int g_timeLimit;           // frames allowed for answering a discard

// "save.bin" may hold any int in any of the fields above (the game reads them
// unchecked), so arithmetic on them is worked out wide and held at the int's
// limits: every in-range result is exact, an out-of-range one stops at
// INT_MIN or INT_MAX instead of wrapping or trapping.
constexpr int ClampToInt(long long v) {
  return v > 2147483647LL ? 2147483647 : v < -2147483648LL ? static_cast<int>(-2147483647 - 1)
                                                           : static_cast<int>(v);
}
constexpr int SaturatingAdd(int a, int b) { return ClampToInt(static_cast<long long>(a) + b); }
constexpr int SaturatingMul(int a, int b) { return ClampToInt(static_cast<long long>(a) * b); }

// ---- Process-wide ------------------------------------------------------------
extern int g_scene;               // Scene
extern int g_saveSlot;            // index into g_storyProgress
extern int g_abilityMode;         // 1 special-ability mahjong, 0 normal
extern int g_battleMusic;         // free-play match music 0-6
extern int g_seatCharacter[kSeatCount];  // CharacterCode per seat
extern int g_bgmHandle;           // the music now playing, shared by every screen

// The current save slot's story progress (StoryProgress); a slot out of range
// reads as free play, which has no story step.
int CurrentStoryProgress();

// ---- Per-seat match state ------------------------------------------------------
extern int g_points[kSeatCount];
extern int g_pendingPoints[kSeatCount];  // DrawBoard moves 100 a frame toward 0
extern int g_seatWind[kSeatCount];       // Wind; 0 the dealer
extern int g_startWind[kSeatCount];      // wind after the seating draw (tie-break)
extern int g_seatAbility[kSeatCount];    // SpecialAbility
extern int g_seatCallLevel[kSeatCount];  // seats 1-3
extern int g_seatRiichiLevel[kSeatCount];// seats 1-3
extern char g_seatName[kSeatCount][16];  // Shift-JIS seat name

// ---- Per-seat hand state (cleared by ResetHand) ---------------------------
extern int g_hand[kSeatCount][kHandSlots];   // sorted, empties last; slot 13 the drawn tile
extern int g_melds[kSeatCount][kMeldSlots];  // MeldCodes, filled from slot 0
extern int g_river[kSeatCount][kRiverSlots]; // discards; a called slot becomes 0
extern int g_riverCount[kSeatCount];         // index of the current discard slot
extern int g_riichiTileIndex[kSeatCount];    // river index of the riichi tile, 1000 none
extern int g_claimedFromRiver[kSeatCount][kClaimedSlots];
extern int g_missedTiles[kSeatCount][kMissedSlots];
extern int g_riichi[kSeatCount];             // riichi in force
extern int g_riichiDeclared[kSeatCount];     // declared; stays 1 to the hand's end
extern int g_ippatsu[kSeatCount];
extern int g_doubleRiichi[kSeatCount];
extern int g_callCount[kSeatCount];          // non-zero: the hand is open
extern int g_liableSeat[kSeatCount];         // -1 none; 0-3 open-kan feeder; 4 + s pon feeder
extern int g_manemanTaken[kSeatCount];
extern int g_claimOption[kSeatCount];        // seats 1-3: 0 none, 1 pon, 2 chi, 3 kan, 4 ron

// ---- Table state ---------------------------------------------------------------
extern int g_wall[kWallSize];     // live draws from 0 up, replacements from 135 down; 0 taken
extern int g_wallRemaining;       // live tiles left
extern int g_turn;                // TurnValue
extern int g_handNumber;          // 1-16 (17 ends the match)
extern int g_honba;
extern int g_dealerStreak;
extern int g_dealerOutcome;       // for the next ResetHand: 1 dealer stays, 2 dealer passes
extern int g_riichiPot;
extern int g_doraIndicator;       // wall 131
extern int g_uraIndicator;        // wall 130, 0 with the rule off
extern int g_kanDoraIndicator[4]; // wall 129, 127, 125, 123
extern int g_kanUraIndicator[4];  // wall 128, 126, 124, 122
extern int g_kanCount;            // kans made this hand = kan-dora indicators shown
extern int g_kanPending;          // kans of this turn whose indicator is not shown yet
extern int g_dice[3];
extern int g_endGamePrompt;       // the win screen's all-last end prompt

// ---- Turn and situation flags ------------------------------------------------
extern int g_playerAfterCall;     // 1 after a kan of the player, 2 after its pon or chi
extern int g_computerAfterCall;
extern int g_playerCalledThisTurn;
extern int g_kuikaeTile[2];
extern int g_computerKanBan;
extern int g_nineTerminalsOffer;
extern int g_openHandsMask;       // bits: 1 seat 1, 2 seat 2, 4 seat 3 shown face up
extern int g_uiState[kUiTargets]; // UiState per target: hand slots 0-13, buttons 20-26
extern int g_responseFrames;      // frames spent waiting for the player's answer
extern int g_dealInMark[kHandSlots];
extern int g_discardKeepValue[kHandSlots];
extern int g_testTile;
extern int g_tsumoFlag;
extern int g_rinshanFlag;
extern int g_kanRobWindow;
extern int g_probeMode;           // 0 real evaluation, 1 probe, 2 probe that met four sets
extern int g_riichiLegality;      // 1 a kan now would be illegal, 2 illegal riichi or kan made
extern int g_furitenRon;

// Every variable above back to its value at process start (tests only).
void ResetGameStateForTest();
// Calls `visit` with the name, place and size of every variable above, in the
// order of their definitions (tests only: a snapshot to compare against).
void ForEachGameStateVariable(void (*visit)(const char* name, const void* at, std::size_t size,
                                            void* context),
                              void* context);
