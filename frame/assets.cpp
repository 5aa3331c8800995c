// assets.cpp -- the images and effects loaded once, and each match's character assets.
#include "frame/assets.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "frame/custom_characters.h"
#include "frame/game_state.h"
#include "platform/kit.h"
#include "platform/plain_file.h"

// Every asset handle, written once: the definitions, the shared effects' table
// and ResetAssetHandlesForTest are all made from this list, so a handle cannot
// be defined and left out of the reset. HANDLE(name, extents) is one handle
// (extents empty) or an array of them; EFFECT(name, file, loadPlace) is one of
// the eleven shared effects, listed in the order the effect volume reaches
// them, with its file and its place in the common loading (0: the confirm
// sound, which the opening loads).
#define RAIMEI_ASSET_HANDLES(HANDLE, EFFECT)           \
  EFFECT(g_seChombo, "image\\chonbo.wav", 9)            \
  EFFECT(g_seConfirm, "image\\selects.wav", 0)          \
  EFFECT(g_seCancel, "image\\cancel.wav", 3)            \
  EFFECT(g_seCursor, "image\\kawasion.wav", 1)          \
  EFFECT(g_seDamage, "image\\damage.wav", 2)            \
  EFFECT(g_seCutIn, "image\\kyupin.wav", 8)             \
  EFFECT(g_seCancelCutIn, "image\\sgb.wav", 7)          \
  EFFECT(g_seCall, "image\\naki.wav", 6)                \
  EFFECT(g_seRiichi, "image\\reach.wav", 5)             \
  EFFECT(g_seDiscard, "image\\dahai.wav", 4)            \
  EFFECT(g_voicePayerReaction, "image\\fuvoyat.wav", 10) \
  HANDLE(g_digitImage, [10])                            \
  HANDLE(g_messageWindowImage, )                        \
  HANDLE(g_bubbleTailImage, )                           \
  HANDLE(g_sceneBackground, )                           \
  HANDLE(g_slotMenuBackground, )                        \
  HANDLE(g_tableImage, )                                \
  HANDLE(g_namePlateFrameImage, )                       \
  HANDLE(g_menuBackground, )                            \
  HANDLE(g_firstDealerMarker, [4])                      \
  HANDLE(g_hundredStickImage, )                         \
  HANDLE(g_riichiStickImage, )                          \
  HANDLE(g_potStickImage, )                             \
  HANDLE(g_tileImage, [kTileImageSlots])                \
  HANDLE(g_tileImageSideways, [kTileImageSlots])        \
  HANDLE(g_tileBack, )                                  \
  HANDLE(g_tileBackSideways, )                          \
  HANDLE(g_buttonImage, [27])                           \
  HANDLE(g_buttonImageOff, [27])                        \
  HANDLE(g_nineTerminalsImage, )                        \
  HANDLE(g_bottomFrameImage, [2])                       \
  HANDLE(g_resultPanelImage, )                          \
  HANDLE(g_winBannerImage, )                            \
  HANDLE(g_tenpaiImage, )                               \
  HANDLE(g_notenImage, )                                \
  HANDLE(g_diceImage, [7])                              \
  HANDLE(g_diceRollImage, [4])                          \
  HANDLE(g_dealInMarkImage, )                           \
  HANDLE(g_skillImage, [kSeatCount][6])                 \
  HANDLE(g_seatFace, [kSeatCount][3])                   \
  HANDLE(g_voiceRiichi, [kSeatCount])                   \
  HANDLE(g_voiceKan, [kSeatCount])                      \
  HANDLE(g_voicePon, [kSeatCount])                      \
  HANDLE(g_voiceChi, [kSeatCount])                      \
  HANDLE(g_voiceRon, [kSeatCount])                      \
  HANDLE(g_voiceTsumo, [kSeatCount])                    \
  HANDLE(g_voiceAbility, [kSeatCount])                  \
  HANDLE(g_voiceCancel, )                               \
  HANDLE(g_seatNameImage, [kSeatCount])

// The two macros turn the list into definitions. A HANDLE row becomes an int with its extents, so
// empty extents give a plain int, and an EFFECT row drops its file and load place. As globals
// without an initialiser, the handles are zero until a loader writes them.
#define RAIMEI_DEFINE_HANDLE(name, extents) int name extents;
#define RAIMEI_DEFINE_EFFECT(name, file, loadPlace) int name;
RAIMEI_ASSET_HANDLES(RAIMEI_DEFINE_HANDLE, RAIMEI_DEFINE_EFFECT)
#undef RAIMEI_DEFINE_HANDLE
#undef RAIMEI_DEFINE_EFFECT

namespace {

// ---- Common assets -------------------------------------------------------------

// The tile file names in load order and the TileCode each one stands for.
const char* const kTileNames[kTileKindCount] = {
    "man1", "man2", "man3", "man4", "man5", "man6", "man7", "man8", "man9",
    "pin1", "pin2", "pin3", "pin4", "pin5", "pin6", "pin7", "pin8", "pin9",
    "sou1", "sou2", "sou3", "sou4", "sou5", "sou6", "sou7", "sou8", "sou9",
    "ton",  "nan",  "sha",  "pei",  "haku", "hatu", "tyun"};
// Runs parallel to kTileNames, index for index, so the two tables must be reordered together. The
// suits rise evenly but the honours do not: entry 27 "ton" is 59, entry 30 "pei" is 71 and entry
// 31 "haku" drops back to 41. The codes serve as indexes into the tile image arrays and must stay
// below kTileImageSlots.
const int kTileNameCodes[kTileKindCount] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23,
                                            24, 25, 26, 27, 28, 29, 31, 32, 33, 34, 35, 36,
                                            37, 38, 39, 59, 61, 69, 71, 41, 49, 51};

// co1 .. co7 follow the buttons' order on the board, not the ActionButton numbers.
const int kButtonFileTargets[7] = {ActionButton::Pon,    ActionButton::Chi,   ActionButton::Kan,
                                   ActionButton::Riichi, ActionButton::Tsumo, ActionButton::Ron,
                                   ActionButton::Cancel};

// "bg" becomes image\bg.png. The fixed parts take 10 of the 63 usable characters, so a name longer
// than 53 would be cut short. The kit's result is passed back unchecked, and a failed load ends up
// in the caller's handle like any other value.
int LoadImageAt(const char* name) {
  char path[64];
  std::snprintf(path, sizeof path, "image\\%s.png", name);
  return LoadImageFile(path, 0);
}

// One row per shared effect. It holds the address of the global handle rather than its value, so
// the table can be built at compile time and still reach whatever was loaded last.
struct SharedEffect {
  int* handle;
  const char* file;
  // Decides when LoadCommonAssets loads the effect, independently of the row's position:
  // g_seChombo is the first row but has place 9.
  int loadPlace;
};
// HANDLE rows expand to nothing here, which leaves one initialiser for each EFFECT row.
#define RAIMEI_NO_HANDLE(name, extents)
#define RAIMEI_EFFECT_ROW(name, file, loadPlace) {&name, file, loadPlace},
constexpr SharedEffect kSharedEffects[] = {RAIMEI_ASSET_HANDLES(RAIMEI_NO_HANDLE, RAIMEI_EFFECT_ROW)};
#undef RAIMEI_NO_HANDLE
#undef RAIMEI_EFFECT_ROW
constexpr int kEffectsLoadedHere = 10;  // all but the opening's confirm sound

// Each place of the common loading 0-10 is held by exactly one effect.
constexpr bool EveryLoadPlaceOnce() {
  // Counts from 0, so the confirm sound's place is checked too, although the loading loop starts
  // at 1.
  for (int place = 0; place <= kEffectsLoadedHere; ++place) {
    int holders = 0;
    for (const SharedEffect& e : kSharedEffects) holders += e.loadPlace == place ? 1 : 0;
    if (holders != 1) return false;
  }
  // The loop alone would accept an extra effect with place 11, which LoadCommonAssets would never
  // reach. Requiring eleven rows for the eleven places rules that out.
  return std::size(kSharedEffects) == kEffectsLoadedHere + 1;
}
// A doubled or skipped place stops the build, so the loading loop needs no check of its own at run
// time.
static_assert(EveryLoadPlaceOnce());

// ---- Character assets ------------------------------------------------------------

struct RosterEntry {
  // Joined to the ending with nothing between: "rizo" and "k1.png" give image\rizok1.png.
  const char* prefix;
  const char* seatName;  // Shift-JIS
  int ability;
  // This level and the next are copied for seats 1 to 3; for a character in seat 0 LoadMatchAssets
  // leaves both unread.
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
  // The division drops the code's last digit, so 30 to 39 all name character 3. Codes below 10,
  // negative ones and those from 170 up give 0, which callers must test before they build a path
  // or index a table.
  const int k = g_seatCharacter[seat] / 10;
  return k >= 1 && k <= 16 ? k : 0;
}

// The file of one asset of character k: "image\" + prefix + `ending` for the
// built-in characters 1-12, "charaN\" + `userName` for the user characters 13-16.
void CharacterPath(char (&path)[64], int k, const char* ending, const char* userName) {
  // Needs k from 1 to 16, since 0 would read before the start of kRoster. User characters count
  // from 1 in their folders: k 13 reads from chara1 and k 16 from chara4.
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
  // Both names are built each time and CharacterPath uses the one that fits k. With a one-digit n,
  // 16 bytes leave room for a stem of up to ten characters.
  char builtIn[16];
  char user[16];
  std::snprintf(builtIn, sizeof builtIn, "%s%d.png", ending, n);
  std::snprintf(user, sizeof user, "%s%d.png", userName, n);
  return LoadCharacterImage(k, builtIn, user);
}

// The empty ending is never used, because CharacterPath takes the user name from k 13 on. Built-in
// plates ignore the prefix: k 10 reads image\name10.png.
int LoadNamePlate(int k) {
  if (k >= 13) return LoadCharacterImage(k, "", "name.png");
  char path[64];
  std::snprintf(path, sizeof path, "image\\name%d.png", k);  // by number, not by prefix
  return LoadImageFile(path, 0);
}

// Must cover the same handles that LoadMatchAssets fills. An asset added there but not here would
// have its old handle overwritten at the next match without being deleted.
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
  // One handle for the table, not one per seat, because it is loaded for seat 0's character alone.
  DeleteSound(g_voiceCancel, 0);
  for (int s = 0; s < kSeatCount; ++s) DeleteImage(g_seatNameImage[s], 0);
}

}  // namespace

// The old track is deleted while g_bgmHandle still names it, before the load overwrites the
// handle. Load mode 3 is in force for this load and then set to 0, whatever it was before, so that
// it does not carry over to sounds loaded later. The volume is set before playing, so the track
// starts at the right level.
void ReplaceMusic(const char* path, int volume, int playMode) {
  DeleteSound(g_bgmHandle, 0);
  SetSoundLoadMode(3);
  g_bgmHandle = LoadSoundFile(path, 3, -1);
  SetSoundVolume(volume, g_bgmHandle);
  SetSoundLoadMode(0);
  PlaySoundHandle(g_bgmHandle, playMode, 1);
}

// Reads the handles through the table at the time of the call, so it has to run again after an
// effect is reloaded or g_seVolume changes. It does not reach the character voices, which
// LoadMatchAssets sets itself.
void ApplyEffectVolume() {
  for (const SharedEffect& e : kSharedEffects) SetSoundVolume(g_seVolume, *e.handle);
}

// Acts on the current track alone. The next ReplaceMusic uses the volume it is given, not
// g_bgmVolume.
void ApplyMusicVolume() { SetSoundVolume(g_bgmVolume, g_bgmHandle); }

// Unlike LoadMatchAssets it deletes nothing first, so a second call would replace the handles
// while the earlier images and sounds stayed loaded.
void LoadCommonAssets() {
  // DrawDigit uses the digit itself as the index, so the sheet must hold 0 to 9 in order. The cell
  // width of 15 is also the pitch by which DrawDigitNumber steps.
  LoadImageGrid("image\\suu.png", 10, 10, 1, 15, 20, g_digitImage, 0);

  // Searches the table once per place, so files load in place order and not in list order: the
  // cursor sound first, then damage, then cancel. Starting at 1 leaves the confirm sound's handle
  // as the opening set it.
  for (int place = 1; place <= kEffectsLoadedHere; ++place) {
    for (const SharedEffect& e : kSharedEffects)
      if (e.loadPlace == place) *e.handle = LoadSoundFile(e.file, 3, -1);
  }

  // Has to follow the loop, as the volume is set on the handles just loaded.
  ApplyEffectVolume();

  g_messageWindowImage = LoadImageAt("hukidasi");
  g_bubbleTailImage = LoadImageAt("hukidasi2");
  g_sceneBackground = LoadImageAt("haikei2");
  g_slotMenuBackground = LoadImageAt("whiteni");
  g_tableImage = LoadImageAt("bg");
  g_namePlateFrameImage = LoadImageAt("wakuk");
  g_menuBackground = LoadImageAt("imageselectmode");
  // Indexed by the round wind, not by a seat: DrawRoundWindPlate takes South for hands 5 to 8 and
  // turns the plate toward the first dealer.
  g_firstDealerMarker[Wind::East] = LoadImageAt("itaton");
  g_firstDealerMarker[Wind::South] = LoadImageAt("itanan");
  g_firstDealerMarker[Wind::West] = LoadImageAt("itasya");
  g_firstDealerMarker[Wind::North] = LoadImageAt("itape");
  g_hundredStickImage = LoadImageAt("100t");
  g_riichiStickImage = LoadImageAt("1000t");
  // Stored by tile code, not by load order: "man1" goes to slot 11 and "ton" to slot 59. Slots
  // between the codes, such as 20, are left untouched.
  for (int i = 0; i < kTileKindCount; ++i) g_tileImage[kTileNameCodes[i]] = LoadImageAt(kTileNames[i]);
  g_tileBack = LoadImageAt("haiura");
  g_potStickImage = LoadImageAt("1000ts");
  for (int i = 0; i < kTileKindCount; ++i) {
    char name[16];
    // The sideways picture of "man1" is "yman1". It is stored under the same code as the upright
    // one, so DrawTileFace can pick either by a flag.
    std::snprintf(name, sizeof name, "y%s", kTileNames[i]);
    g_tileImageSideways[kTileNameCodes[i]] = LoadImageAt(name);
  }
  for (int i = 0; i < 7; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "co%d", i + 1);
    g_buttonImage[kButtonFileTargets[i]] = LoadImageAt(name);
    // The final 2 is a fixed suffix, not part of the number: the first button has "co1" lit and
    // "co12" unlit.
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
  // The index equals the number in the file name, so entry 0 is skipped and the array has seven
  // places for six faces.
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

  // DrawPlayerHand draws a mark wherever an entry is 1, so the hand starts without marks.
  std::memset(g_dealInMark, 0, sizeof g_dealInMark);
}

// Reads g_seatCharacter, which must be settled before the call. Each pass handles one kind of
// asset or trait for the seats. A seat whose index is 0 is passed over, so its name, ability and
// levels stay as they were.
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
    // The file order is the order ChooseFace relies on: picture 1 becomes index 0, shown while
    // points come in or from 40000 up, and picture 3 becomes index 2, for payments going out or a
    // score below 20000.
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
    // The one voice whose file name differs between the two kinds: k 3 reads image\dexahis.wav, k
    // 14 reads chara2\skill.wav.
    g_voiceAbility[s] = LoadCharacterSound(k, "his.wav", "skill.wav");
  }

  // Comes after all the voice loads, because new handles have not yet been given the effect volume
  // and ApplyEffectVolume does not cover them.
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
      // Copies without a length check, so a new roster name must fit the seat name with its
      // terminating zero. At two Shift-JIS bytes a character, the longest here take 7 bytes.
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
    // User characters sit in g_customCharacters from 0, so k 13 is entry 0 and k 16 entry 3.
    if (k >= 13) g_seatAbility[s] = g_customCharacters[k - 13].ability;
  }
  // Starts at seat 1: the levels belong to the computer seats, and seat 0's entry is not written.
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

// Forgets the handles without deleting what they refer to. Taking the size of the name itself
// clears a whole array as well as a single int. The music handle is not on the list and keeps its
// value.
void ResetAssetHandlesForTest() {
#define RAIMEI_RESET_HANDLE(name, extents) std::memset(&name, 0, sizeof name);
#define RAIMEI_RESET_EFFECT(name, file, loadPlace) name = 0;
  RAIMEI_ASSET_HANDLES(RAIMEI_RESET_HANDLE, RAIMEI_RESET_EFFECT)
#undef RAIMEI_RESET_HANDLE
#undef RAIMEI_RESET_EFFECT
}

// The test comes before the indexing, so a value that is no tile code yields -1 instead of reading
// outside the array.
int TileImage(int tile) { return IsTileCode(tile) ? g_tileImage[tile] : -1; }

int TileImageSideways(int tile) { return IsTileCode(tile) ? g_tileImageSideways[tile] : -1; }

// Takes the ActionButton number, not the number in the file name. The bound of 27 is the size of
// both arrays and must change with them.
int ButtonImage(int button, bool lit) {
  if (button < 0 || button >= 27) return -1;
  return lit ? g_buttonImage[button] : g_buttonImageOff[button];
}

// Returns true when it has printed the warning; the choice to go on is left to the caller.
bool WarnWhenNoAssetsFound() {
  // Looked up as the kit looks them up: a name in another case is found too.
  struct stat st {};
  // The type is read after stat has succeeded, and it must match: a plain file called "image" does
  // not count as the folder, nor a folder called "image.dat" as the archive.
  if (stat(ResolvePlainPath("image").c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return false;
  if (stat(ResolvePlainPath("image.dat").c_str(), &st) == 0 && S_ISREG(st.st_mode)) return false;
  char cwd[4096];
  // getcwd returns null when it fails, for instance when the path does not fit the buffer; the
  // message then shows "." instead.
  const std::string here = getcwd(cwd, sizeof cwd) != nullptr ? cwd : ".";
  std::fprintf(stderr,
               "raimei: no asset folder \"image\" or archive \"image.dat\" in %s (the game reads its "
               "pictures and sounds from there, in its current folder); playing without them\n",
               here.c_str());
  std::fflush(stderr);
  return true;
}
