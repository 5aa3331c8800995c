// assets.cpp -- the images and effects loaded once, and each match's character assets.
#include "frame/assets.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "frame/custom_characters.h"
#include "frame/game_state.h"
#include "platform/kit.h"
#include "platform/plain_file.h"

int g_seConfirm;
int g_seCursor;
int g_seDamage;
int g_seCancel;
int g_seDiscard;
int g_seRiichi;
int g_seCall;
int g_seCancelCutIn;
int g_seCutIn;
int g_seChombo;
int g_voicePayerReaction;

int g_digitImage[10];
int g_messageWindowImage;
int g_bubbleTailImage;
int g_sceneBackground;
int g_slotMenuBackground;
int g_tableImage;
int g_namePlateFrameImage;
int g_menuBackground;
int g_firstDealerMarker[4];
int g_hundredStickImage;
int g_riichiStickImage;
int g_potStickImage;
int g_tileImage[kTileImageSlots];
int g_tileImageSideways[kTileImageSlots];
int g_tileBack;
int g_tileBackSideways;
int g_buttonImage[27];
int g_buttonImageOff[27];
int g_nineTerminalsImage;
int g_bottomFrameImage[2];
int g_resultPanelImage;
int g_winBannerImage;
int g_tenpaiImage;
int g_notenImage;
int g_diceImage[7];
int g_diceRollImage[4];
int g_dealInMarkImage;

int g_skillImage[kSeatCount][6];
int g_seatFace[kSeatCount][3];
int g_voiceRiichi[kSeatCount];
int g_voiceKan[kSeatCount];
int g_voicePon[kSeatCount];
int g_voiceChi[kSeatCount];
int g_voiceRon[kSeatCount];
int g_voiceTsumo[kSeatCount];
int g_voiceAbility[kSeatCount];
int g_voiceCancel;
int g_seatNameImage[kSeatCount];

namespace {

// ---- Common assets -------------------------------------------------------------

// The tile file names in load order and the TileCode each one stands for.
const char* const kTileNames[kTileKindCount] = {
    "man1", "man2", "man3", "man4", "man5", "man6", "man7", "man8", "man9",
    "pin1", "pin2", "pin3", "pin4", "pin5", "pin6", "pin7", "pin8", "pin9",
    "sou1", "sou2", "sou3", "sou4", "sou5", "sou6", "sou7", "sou8", "sou9",
    "ton",  "nan",  "sha",  "pei",  "haku", "hatu", "tyun"};
const int kTileNameCodes[kTileKindCount] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23,
                                            24, 25, 26, 27, 28, 29, 31, 32, 33, 34, 35, 36,
                                            37, 38, 39, 59, 61, 69, 71, 41, 49, 51};

// co1 .. co7 follow the buttons' order on the board, not the ActionButton numbers.
const int kButtonFileTargets[7] = {ActionButton::Pon,    ActionButton::Chi,   ActionButton::Kan,
                                   ActionButton::Riichi, ActionButton::Tsumo, ActionButton::Ron,
                                   ActionButton::Cancel};

int LoadImageAt(const char* name) {
  char path[64];
  std::snprintf(path, sizeof path, "image\\%s.png", name);
  return LoadImageFile(path, 0);
}

int LoadSoundAt(const char* path) { return LoadSoundFile(path, 3, -1); }

// ---- Character assets ------------------------------------------------------------

struct RosterEntry {
  const char* prefix;
  const char* seatName;  // Shift-JIS
  int ability;
  int callLevel;
  int riichiLevel;
};

// Characters 1-12 by k = CharacterCode / 10 (index k - 1).
const RosterEntry kRoster[12] = {
    {"rizo", "リゾ", SpecialAbility::RiichiIppatsuPenchan, 1, 3},
    {"belu", "ベズ", SpecialAbility::None, 2, 3},
    {"dexa", "デクサ", SpecialAbility::IronDefence, 2, 2},
    {"fuvo", "フヴォ", SpecialAbility::RiichiIppatsuTsumo, 2, 4},
    {"gile", "ギレ", SpecialAbility::RiichiIppatsuTsumo, 2, 3},
    {"pima", "ピマ", SpecialAbility::RinshanTsumo, 3, 3},
    {"wecu", "ウェク", SpecialAbility::IronDefence, 1, 1},
    {"lobi", "ロビ", SpecialAbility::OnePinDeal, 2, 4},
    {"mosu", "モス", SpecialAbility::UraDoraUp, 3, 3},
    {"obelu", "ベズ", SpecialAbility::OniDraw, 2, 4},  // the hidden form of k 2
    {"qaro", "カロ", SpecialAbility::UraDoraUp, 3, 3},
    {"zeti", "ゼティ", SpecialAbility::SouDye, 2, 2},
};

// 1-12 built-in, 13-16 user characters, 0 for a code that names no character.
int CharacterIndexOfSeat(int seat) {
  const int k = g_seatCharacter[seat] / 10;
  return k >= 1 && k <= 16 ? k : 0;
}

// The file of one asset of character k: "image\" + prefix + `ending` for the
// built-in characters 1-12, "charaN\" + `userName` for the user characters 13-16.
void CharacterPath(char (&path)[64], int k, const char* ending, const char* userName) {
  if (k >= 13) {
    std::snprintf(path, sizeof path, "chara%d\\%s", k - 12, userName);
  } else {
    std::snprintf(path, sizeof path, "image\\%s%s", kRoster[k - 1].prefix, ending);
  }
}

int LoadCharacterImage(int k, const char* ending, const char* userName) {
  char path[64];
  CharacterPath(path, k, ending, userName);
  return LoadImageFile(path, 0);
}

int LoadCharacterSound(int k, const char* ending, const char* userName) {
  char path[64];
  CharacterPath(path, k, ending, userName);
  return LoadSoundFile(path, 3, -1);
}

// Picture n (1-based) of a numbered set: cut-ins "h1.png" / "skill1.png",
// faces "k1.png" / "kao1.png".
int LoadNumberedImage(int k, const char* ending, const char* userName, int n) {
  char builtIn[16];
  char user[16];
  std::snprintf(builtIn, sizeof builtIn, "%s%d.png", ending, n);
  std::snprintf(user, sizeof user, "%s%d.png", userName, n);
  return LoadCharacterImage(k, builtIn, user);
}

int LoadNamePlate(int k) {
  if (k >= 13) return LoadCharacterImage(k, "", "name.png");
  char path[64];
  std::snprintf(path, sizeof path, "image\\name%d.png", k);  // by number, not by prefix
  return LoadImageFile(path, 0);
}

void FreeMatchAssets() {
  for (int s = 0; s < kSeatCount; ++s) {
    for (int i = 0; i < 6; ++i) DeleteImage(g_skillImage[s][i], 0);
  }
  for (int s = 0; s < kSeatCount; ++s) {
    for (int i = 0; i < 3; ++i) DeleteImage(g_seatFace[s][i], 0);
  }
  for (int s = 0; s < kSeatCount; ++s) {
    DeleteSound(g_voiceRiichi[s], 0);
    DeleteSound(g_voiceChi[s], 0);
    DeleteSound(g_voicePon[s], 0);
    DeleteSound(g_voiceKan[s], 0);
    DeleteSound(g_voiceTsumo[s], 0);
    DeleteSound(g_voiceRon[s], 0);
    DeleteSound(g_voiceAbility[s], 0);
  }
  DeleteSound(g_voiceCancel, 0);
  for (int s = 0; s < kSeatCount; ++s) DeleteImage(g_seatNameImage[s], 0);
}

}  // namespace

void ReplaceMusic(const char* path, int volume, int playMode) {
  DeleteSound(g_bgmHandle, 0);
  SetSoundLoadMode(3);
  g_bgmHandle = LoadSoundFile(path, 3, -1);
  SetSoundVolume(volume, g_bgmHandle);
  SetSoundLoadMode(0);
  PlaySoundHandle(g_bgmHandle, playMode, 1);
}

void ApplyEffectVolume() {
  const int effects[] = {g_seChombo, g_seConfirm, g_seCancel,      g_seCursor,
                         g_seDamage, g_seCutIn,   g_seCancelCutIn, g_seCall,
                         g_seRiichi, g_seDiscard, g_voicePayerReaction};
  for (int h : effects) SetSoundVolume(g_seVolume, h);
}

void ApplyMusicVolume() { SetSoundVolume(g_bgmVolume, g_bgmHandle); }

void LoadCommonAssets() {
  LoadImageGrid("image\\suu.png", 10, 10, 1, 15, 20, g_digitImage, 0);

  g_seCursor = LoadSoundAt("image\\kawasion.wav");
  g_seDamage = LoadSoundAt("image\\damage.wav");
  g_seCancel = LoadSoundAt("image\\cancel.wav");
  g_seDiscard = LoadSoundAt("image\\dahai.wav");
  g_seRiichi = LoadSoundAt("image\\reach.wav");
  g_seCall = LoadSoundAt("image\\naki.wav");
  g_seCancelCutIn = LoadSoundAt("image\\sgb.wav");
  g_seCutIn = LoadSoundAt("image\\kyupin.wav");
  g_seChombo = LoadSoundAt("image\\chonbo.wav");
  g_voicePayerReaction = LoadSoundAt("image\\fuvoyat.wav");

  ApplyEffectVolume();

  g_messageWindowImage = LoadImageAt("hukidasi");
  g_bubbleTailImage = LoadImageAt("hukidasi2");
  g_sceneBackground = LoadImageAt("haikei2");
  g_slotMenuBackground = LoadImageAt("whiteni");
  g_tableImage = LoadImageAt("bg");
  g_namePlateFrameImage = LoadImageAt("wakuk");
  g_menuBackground = LoadImageAt("imageselectmode");
  g_firstDealerMarker[Wind::East] = LoadImageAt("itaton");
  g_firstDealerMarker[Wind::South] = LoadImageAt("itanan");
  g_firstDealerMarker[Wind::West] = LoadImageAt("itasya");
  g_firstDealerMarker[Wind::North] = LoadImageAt("itape");
  g_hundredStickImage = LoadImageAt("100t");
  g_riichiStickImage = LoadImageAt("1000t");
  for (int i = 0; i < kTileKindCount; ++i) g_tileImage[kTileNameCodes[i]] = LoadImageAt(kTileNames[i]);
  g_tileBack = LoadImageAt("haiura");
  g_potStickImage = LoadImageAt("1000ts");
  for (int i = 0; i < kTileKindCount; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "y%s", kTileNames[i]);
    g_tileImageSideways[kTileNameCodes[i]] = LoadImageAt(name);
  }
  for (int i = 0; i < 7; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "co%d", i + 1);
    g_buttonImage[kButtonFileTargets[i]] = LoadImageAt(name);
    std::snprintf(name, sizeof name, "co%d2", i + 1);
    g_buttonImageOff[kButtonFileTargets[i]] = LoadImageAt(name);
  }
  g_nineTerminalsImage = LoadImageAt("co8");
  g_bottomFrameImage[0] = LoadImageAt("wakua1");
  g_bottomFrameImage[1] = LoadImageAt("wakua2");
  g_resultPanelImage = LoadImageAt("agarihaikei");
  g_winBannerImage = LoadImageAt("agarihaikei2");
  g_tenpaiImage = LoadImageAt("tenpai");
  g_notenImage = LoadImageAt("noten");
  g_tileBackSideways = LoadImageAt("yhaiura");
  for (int i = 1; i <= 6; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "sai%d", i);
    g_diceImage[i] = LoadImageAt(name);
  }
  for (int i = 1; i <= 3; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "sair%d", i);
    g_diceRollImage[i] = LoadImageAt(name);
  }
  g_dealInMarkImage = LoadImageAt("tetuori");

  std::memset(g_dealInMark, 0, sizeof g_dealInMark);
}

void LoadMatchAssets() {
  // The globals keep the freed values; a seat whose code names no character
  // keeps them too, and the kit ignores drawing or playing them.
  FreeMatchAssets();

  for (int s = 0; s < kSeatCount; ++s) {
    const int k = CharacterIndexOfSeat(s);
    if (k == 0 || k == 2) continue;  // character 2 has no cut-in pictures
    for (int i = 0; i < 6; ++i) g_skillImage[s][i] = LoadNumberedImage(k, "h", "skill", i + 1);
  }
  for (int s = 0; s < kSeatCount; ++s) {
    const int k = CharacterIndexOfSeat(s);
    if (k == 0) continue;
    for (int i = 0; i < 3; ++i) g_seatFace[s][i] = LoadNumberedImage(k, "k", "kao", i + 1);
  }
  for (int s = 0; s < kSeatCount; ++s) {
    const int k = CharacterIndexOfSeat(s);
    if (k == 0) continue;
    g_voiceRiichi[s] = LoadCharacterSound(k, "reach.wav", "reach.wav");
    g_voiceKan[s] = LoadCharacterSound(k, "kan.wav", "kan.wav");
    g_voicePon[s] = LoadCharacterSound(k, "pon.wav", "pon.wav");
    g_voiceChi[s] = LoadCharacterSound(k, "chi.wav", "chi.wav");
  }
  for (int s = 0; s < kSeatCount; ++s) {
    const int k = CharacterIndexOfSeat(s);
    if (k == 0) continue;
    g_voiceRon[s] = LoadCharacterSound(k, "ron.wav", "ron.wav");
    g_voiceTsumo[s] = LoadCharacterSound(k, "tumo.wav", "tumo.wav");
    if (s == Seat::Player) g_voiceCancel = LoadCharacterSound(k, "nasi.wav", "nasi.wav");
  }
  for (int s = 0; s < kSeatCount; ++s) {
    const int k = CharacterIndexOfSeat(s);
    if (k == 0) continue;
    g_voiceAbility[s] = LoadCharacterSound(k, "his.wav", "skill.wav");
  }

  SetSoundVolume(g_seVolume, g_voiceCancel);
  for (int s = 0; s < kSeatCount; ++s) {
    SetSoundVolume(g_seVolume, g_voiceRon[s]);
    SetSoundVolume(g_seVolume, g_voiceTsumo[s]);
    SetSoundVolume(g_seVolume, g_voiceChi[s]);
    SetSoundVolume(g_seVolume, g_voicePon[s]);
    SetSoundVolume(g_seVolume, g_voiceKan[s]);
    SetSoundVolume(g_seVolume, g_voiceRiichi[s]);
    SetSoundVolume(g_seVolume, g_voiceAbility[s]);
  }

  for (int s = 0; s < kSeatCount; ++s) {
    const int k = CharacterIndexOfSeat(s);
    if (k == 0) continue;
    g_seatNameImage[s] = LoadNamePlate(k);
  }

  for (int s = 0; s < kSeatCount; ++s) {
    const int k = CharacterIndexOfSeat(s);
    if (k >= 1 && k <= 12) {
      std::strcpy(g_seatName[s], kRoster[k - 1].seatName);
    } else if (k >= 13) {
      // 14 bytes, the short name's terminating zero among them; bytes 14 and
      // 15 of the seat name keep what they held.
      std::memcpy(g_seatName[s], g_customCharacters[k - 13].shortName, 14);
    }
  }
  for (int s = 0; s < kSeatCount; ++s) {
    const int k = CharacterIndexOfSeat(s);
    if (k >= 1 && k <= 12) g_seatAbility[s] = kRoster[k - 1].ability;
    if (k >= 13) g_seatAbility[s] = g_customCharacters[k - 13].ability;
  }
  for (int s = 1; s < kSeatCount; ++s) {
    const int k = CharacterIndexOfSeat(s);
    if (k >= 1 && k <= 12) g_seatCallLevel[s] = kRoster[k - 1].callLevel;
    if (k >= 13) g_seatCallLevel[s] = g_customCharacters[k - 13].callLevel;
  }
  for (int s = 1; s < kSeatCount; ++s) {
    const int k = CharacterIndexOfSeat(s);
    if (k >= 1 && k <= 12) g_seatRiichiLevel[s] = kRoster[k - 1].riichiLevel;
    if (k >= 13) g_seatRiichiLevel[s] = g_customCharacters[k - 13].riichiLevel;
  }
}

void ResetAssetHandlesForTest() {
  int* const singles[] = {&g_seConfirm, &g_seCursor, &g_seDamage, &g_seCancel, &g_seDiscard,
                          &g_seRiichi, &g_seCall, &g_seCancelCutIn, &g_seCutIn, &g_seChombo,
                          &g_voicePayerReaction, &g_messageWindowImage, &g_bubbleTailImage,
                          &g_sceneBackground, &g_slotMenuBackground, &g_tableImage,
                          &g_namePlateFrameImage, &g_menuBackground, &g_hundredStickImage,
                          &g_riichiStickImage, &g_potStickImage, &g_tileBack, &g_tileBackSideways,
                          &g_nineTerminalsImage, &g_resultPanelImage, &g_winBannerImage,
                          &g_tenpaiImage, &g_notenImage, &g_dealInMarkImage, &g_voiceCancel};
  for (int* h : singles) *h = 0;
  std::memset(g_digitImage, 0, sizeof g_digitImage);
  std::memset(g_firstDealerMarker, 0, sizeof g_firstDealerMarker);
  std::memset(g_tileImage, 0, sizeof g_tileImage);
  std::memset(g_tileImageSideways, 0, sizeof g_tileImageSideways);
  std::memset(g_buttonImage, 0, sizeof g_buttonImage);
  std::memset(g_buttonImageOff, 0, sizeof g_buttonImageOff);
  std::memset(g_bottomFrameImage, 0, sizeof g_bottomFrameImage);
  std::memset(g_diceImage, 0, sizeof g_diceImage);
  std::memset(g_diceRollImage, 0, sizeof g_diceRollImage);
  std::memset(g_skillImage, 0, sizeof g_skillImage);
  std::memset(g_seatFace, 0, sizeof g_seatFace);
  std::memset(g_voiceRiichi, 0, sizeof g_voiceRiichi);
  std::memset(g_voiceKan, 0, sizeof g_voiceKan);
  std::memset(g_voicePon, 0, sizeof g_voicePon);
  std::memset(g_voiceChi, 0, sizeof g_voiceChi);
  std::memset(g_voiceRon, 0, sizeof g_voiceRon);
  std::memset(g_voiceTsumo, 0, sizeof g_voiceTsumo);
  std::memset(g_voiceAbility, 0, sizeof g_voiceAbility);
  std::memset(g_seatNameImage, 0, sizeof g_seatNameImage);
}

int TileImage(int tile) { return IsTileCode(tile) ? g_tileImage[tile] : -1; }

int TileImageSideways(int tile) { return IsTileCode(tile) ? g_tileImageSideways[tile] : -1; }

int ButtonImage(int button, bool lit) {
  if (button < 0 || button >= 27) return -1;
  return lit ? g_buttonImage[button] : g_buttonImageOff[button];
}

bool WarnWhenNoAssetsFound() {
  // Looked up as the kit looks them up: a name in another case is found too.
  struct stat st {};
  if (stat(ResolvePlainPath("image").c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return false;
  if (stat(ResolvePlainPath("image.dat").c_str(), &st) == 0 && S_ISREG(st.st_mode)) return false;
  char cwd[4096];
  const std::string here = getcwd(cwd, sizeof cwd) != nullptr ? cwd : ".";
  std::fprintf(stderr,
               "raimei: no asset folder \"image\" or archive \"image.dat\" in %s (the game reads its "
               "pictures and sounds from there, in its current folder); playing without them\n",
               here.c_str());
  std::fflush(stderr);
  return true;
}
