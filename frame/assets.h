// assets.h -- images and sounds shared by several screens, and the per-match
// character assets.
//
// Every handle is a plain int global; -1 (a failed load) and 0 (never loaded)
// draw and play nothing. Arrays indexed by a code from outside (a TileCode, an
// ActionButton) are read through the checked accessors below. The handles are
// defined, and reset for tests, from one list in assets.cpp: a handle declared
// here is added there too.
#pragma once
#include "frame/codes.h"

// ---- Sound effects (loaded once) ---------------------------------------------
extern int g_seConfirm;          // "image\selects.wav", loaded by the opening
extern int g_seCursor;
extern int g_seDamage;
extern int g_seCancel;
extern int g_seDiscard;
extern int g_seRiichi;
extern int g_seCall;
extern int g_seCancelCutIn;
extern int g_seCutIn;
extern int g_seChombo;
extern int g_voicePayerReaction;

// ---- Images (loaded once) ------------------------------------------------------
extern int g_digitImage[10];
extern int g_messageWindowImage;
extern int g_bubbleTailImage;
extern int g_sceneBackground;
extern int g_slotMenuBackground;
extern int g_tableImage;
extern int g_namePlateFrameImage;
extern int g_menuBackground;
extern int g_firstDealerMarker[4];   // by Wind
extern int g_hundredStickImage;
extern int g_riichiStickImage;
extern int g_potStickImage;
// By TileCode; large enough for the seating lots 72-76 too (never loaded: 0).
inline constexpr int kTileImageSlots = 80;
extern int g_tileImage[kTileImageSlots];
extern int g_tileImageSideways[kTileImageSlots];
extern int g_tileBack;
extern int g_tileBackSideways;
extern int g_buttonImage[27];        // by ActionButton (20-26)
extern int g_buttonImageOff[27];
extern int g_nineTerminalsImage;
extern int g_bottomFrameImage[2];
extern int g_resultPanelImage;
extern int g_winBannerImage;
extern int g_tenpaiImage;
extern int g_notenImage;
extern int g_diceImage[7];           // faces 1-6
extern int g_diceRollImage[4];       // rolling frames 1-3
extern int g_dealInMarkImage;

// ---- Per-match character assets ------------------------------------------------
extern int g_skillImage[kSeatCount][6];
extern int g_seatFace[kSeatCount][3];
extern int g_voiceRiichi[kSeatCount];
extern int g_voiceKan[kSeatCount];
extern int g_voicePon[kSeatCount];
extern int g_voiceChi[kSeatCount];
extern int g_voiceRon[kSeatCount];
extern int g_voiceTsumo[kSeatCount];
extern int g_voiceAbility[kSeatCount];
extern int g_voiceCancel;
extern int g_seatNameImage[kSeatCount];

// Loads every image and effect above that is loaded once (after the opening).
void LoadCommonAssets();
// g_seVolume onto the eleven shared effects above, g_seChombo first and
// g_voicePayerReaction last, the order of their list in assets.cpp.
void ApplyEffectVolume();
// g_bgmVolume onto the music now in g_bgmHandle.
void ApplyMusicVolume();
// Frees the previous match's character assets and loads those of the
// characters now in g_seatCharacter.
void LoadMatchAssets();

// Replaces the music in g_bgmHandle: the old one is deleted, the new one
// streamed from `path`, set to `volume` and played in `playMode` (1 once,
// 3 looped).
void ReplaceMusic(const char* path, int volume, int playMode);

// At start-up: when the current folder has neither the folder "image" nor the
// archive "image.dat", one line on standard error says so and where the game
// looks (the game then runs on without pictures and sounds). True when a line
// was printed.
bool WarnWhenNoAssetsFound();

// Every handle above back to 0, as at process start (tests only).
void ResetAssetHandlesForTest();

// Checked reads, safe for any value: -1 for a value that is not a TileCode
// (0, -1, the seating lots) or not a target 0-26.
int TileImage(int tile);
int TileImageSideways(int tile);
int ButtonImage(int button, bool lit);
