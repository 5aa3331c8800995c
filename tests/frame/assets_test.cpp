// assets_test.cpp -- the common assets' files and index maps, each match's character assets.
#include <climits>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "case_names.h"
#include "frame/assets.h"
#include "frame/custom_characters.h"
#include "frame/game_state.h"
#include "frame_test_files.h"
#include "platform/headless.h"
#include "platform/kit.h"

namespace {

using frame_test::WorkFolder;

// The host file for a game path ("image\x.png" -> "image/x.png").
std::string Host(std::string gamePath) {
  // The parameter is a copy, so the caller's name keeps its backslashes; those game paths are what
  // the call log is compared with, while the slashed form is only for writing the file.
  // "chara1\kao1.png" becomes "chara1/kao1.png".
  for (char& ch : gamePath) {
    if (ch == '\\') ch = '/';
  }
  return gamePath;
}

// "image\" + name + ".png"
std::string Img(const std::string& name) { return "image\\" + name + ".png"; }

// Runs parallel to kTileCodes: the same index gives a tile's file name and its code, so a change
// to one table needs the same change in the other. Index 27, "ton", goes with code 59, and index
// 31, "haku", with 41.
const char* const kTileNames[34] = {
    "man1", "man2", "man3", "man4", "man5", "man6", "man7", "man8", "man9", "pin1", "pin2", "pin3",
    "pin4", "pin5", "pin6", "pin7", "pin8", "pin9", "sou1", "sou2", "sou3", "sou4", "sou5", "sou6",
    "sou7", "sou8", "sou9", "ton",  "nan",  "sha",  "pei",  "haku", "hatu", "tyun"};
// The honours come last and not in rising order, 59, 61, 69, 71 and then 41, 49, 51, because they
// follow the names' order, which is also the load order.
const int kTileCodes[34] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 28,
                            29, 31, 32, 33, 34, 35, 36, 37, 38, 39, 59, 61, 69, 71, 41, 49, 51};
// This is the load order. The order in which the volume is set differs and is listed apart in the
// common assets test.
const char* const kSounds[10] = {"kawasion", "damage", "cancel", "dahai", "reach",
                                 "naki",     "sgb",    "kyupin", "chonbo", "fuvoyat"};

// Every file LoadCommonAssets loads, in its order (the grid first).
std::vector<std::string> CommonAssetPaths() {
  // The result is compared with the call log element by element, so both the order of these blocks
  // and the names within them matter.
  std::vector<std::string> p = {Img("suu")};
  for (const char* s : kSounds) p.push_back(std::string("image\\") + s + ".wav");
  for (const char* n : {"hukidasi", "hukidasi2", "haikei2", "whiteni", "bg", "wakuk",
                        "imageselectmode", "itaton", "itanan", "itasya", "itape", "100t", "1000t"}) {
    p.push_back(Img(n));
  }
  for (const char* n : kTileNames) p.push_back(Img(n));
  p.push_back(Img("haiura"));
  p.push_back(Img("1000ts"));
  for (const char* n : kTileNames) p.push_back(Img(std::string("y") + n));
  // Each action button has two pictures, the lit one and then the unlit one with a 2 added: co1,
  // co12, co2, co22 and so on to co7, co72. The name co8 has no such partner and follows in the
  // next list.
  for (int i = 1; i <= 7; ++i) {
    p.push_back(Img("co" + std::to_string(i)));
    p.push_back(Img("co" + std::to_string(i) + "2"));
  }
  for (const char* n : {"co8", "wakua1", "wakua2", "agarihaikei", "agarihaikei2", "tenpai",
                        "noten", "yhaiura"}) {
    p.push_back(Img(n));
  }
  for (int i = 1; i <= 6; ++i) p.push_back(Img("sai" + std::to_string(i)));
  for (int i = 1; i <= 3; ++i) p.push_back(Img("sair" + std::to_string(i)));
  p.push_back(Img("tetuori"));
  return p;
}

// These are the operation names the headless kit writes into its log. A load logged under another
// name would drop out of LoadedPaths and out of the check that deletes come before loads.
bool IsLoad(const std::string& op) {
  return op == "LoadImageFile" || op == "LoadSoundFile" || op == "LoadImageGrid";
}

// Gives results only for calls made while logging is switched on, in call order. Failed loads are
// listed too, since the log holds the attempt: the common assets test expects the path of the file
// it leaves out.
std::vector<std::string> LoadedPaths() {
  std::vector<std::string> paths;
  for (const headless::KitCall& c : headless::CallLog()) {
    if (IsLoad(c.op)) paths.push_back(c.detail);
  }
  return paths;
}

void WriteAsset(const std::string& gamePath) {
  const std::string host = Host(gamePath);
  // The length test comes first so that the subtraction inside substr cannot wrap round on a short
  // name.
  if (host.size() > 4 && host.substr(host.size() - 4) == ".wav") {
    frame_test::WriteWav(host);
  } else if (host == "image/suu.png") {
    // The digit grid gets a larger picture than the 4 by 4 of the others, because ten digit
    // handles have to come out of this one file.
    frame_test::WritePng(host, 150, 20, 10, 20, 30);
  } else {
    frame_test::WritePng(host, 4, 4, 10, 20, 30);
  }
}

// The kit, the game state and the asset handles are globals that outlive a test, so all three are
// reset before each one. Without this, a handle from an earlier test could pass for one loaded
// here.
class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    ResetGameStateForTest();
    ResetAssetHandlesForTest();
  }
  void TearDown() override { headless::Reset(); }
};

// ---- Common assets -------------------------------------------------------------

TEST_F(AssetsTest, CommonAssetsLoadEveryFileInOrder) {
  WorkFolder folder("common-assets");
  const std::vector<std::string> paths = CommonAssetPaths();
  // Guards the list itself: 1 grid, 10 sounds, 13 pictures, 34 tiles, 2 singles, 34 sideways
  // tiles, 14 button pictures, 8 singles, 9 dice pictures and 1 mark make 126.
  ASSERT_EQ(paths.size(), 126u);
  for (const std::string& p : paths) {
    if (p != Img("haku")) WriteAsset(p);  // one file missing
  }
  g_seVolume = 123;
  // Done before logging starts, so this path stays out of the comparison with the list.
  // LoadCommonAssets does not load this sound, yet its handle must still appear among those given
  // the volume.
  g_seConfirm = LoadSoundFile("image\\nothing.wav", 3, -1);  // the opening's, here failed
  // A leftover mark, set so that the check further down can tell that the load clears it.
  g_dealInMark[5] = 1;
  headless::SetCallLogging(true);
  LoadCommonAssets();

  EXPECT_EQ(LoadedPaths(), paths);
  // The missing file leaves -1 in its global only.
  EXPECT_EQ(g_tileImage[41], -1);
  // The checked read must hand on the -1 of a failed load just as the global holds it.
  EXPECT_EQ(TileImage(41), -1);
  for (int i = 0; i < 34; ++i) {
    SCOPED_TRACE(kTileNames[i]);
    // Only the upright picture of 41 was left out. Its sideways picture was written, so the check
    // below the condition runs for all 34 tiles.
    if (kTileCodes[i] != 41) {
      EXPECT_EQ(headless::HandlePath(g_tileImage[kTileCodes[i]]), Img(kTileNames[i]));
    }
    EXPECT_EQ(headless::HandlePath(g_tileImageSideways[kTileCodes[i]]),
              Img(std::string("y") + kTileNames[i]));
  }
  const struct {
    int button;
    const char* lit;
    const char* unlit;
  } buttons[] = {{ActionButton::Pon, "co1", "co12"},    {ActionButton::Chi, "co2", "co22"},
                 {ActionButton::Kan, "co3", "co32"},    {ActionButton::Riichi, "co4", "co42"},
                 {ActionButton::Tsumo, "co5", "co52"},  {ActionButton::Ron, "co6", "co62"},
                 {ActionButton::Cancel, "co7", "co72"}};
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.lit);
    EXPECT_EQ(headless::HandlePath(ButtonImage(b.button, true)), Img(b.lit));
    EXPECT_EQ(headless::HandlePath(ButtonImage(b.button, false)), Img(b.unlit));
  }
  const struct {
    int handle;
    const char* name;
  } singles[] = {{g_seCursor, "image\\kawasion.wav"}, {g_seDamage, "image\\damage.wav"},
                 {g_seCancel, "image\\cancel.wav"},   {g_seDiscard, "image\\dahai.wav"},
                 {g_seRiichi, "image\\reach.wav"},    {g_seCall, "image\\naki.wav"},
                 {g_seCancelCutIn, "image\\sgb.wav"}, {g_seCutIn, "image\\kyupin.wav"},
                 {g_seChombo, "image\\chonbo.wav"},   {g_voicePayerReaction, "image\\fuvoyat.wav"},
                 {g_messageWindowImage, "image\\hukidasi.png"},
                 {g_bubbleTailImage, "image\\hukidasi2.png"},
                 {g_sceneBackground, "image\\haikei2.png"},
                 {g_slotMenuBackground, "image\\whiteni.png"}, {g_tableImage, "image\\bg.png"},
                 {g_namePlateFrameImage, "image\\wakuk.png"},
                 {g_menuBackground, "image\\imageselectmode.png"},
                 {g_firstDealerMarker[0], "image\\itaton.png"},
                 {g_firstDealerMarker[1], "image\\itanan.png"},
                 {g_firstDealerMarker[2], "image\\itasya.png"},
                 {g_firstDealerMarker[3], "image\\itape.png"},
                 {g_hundredStickImage, "image\\100t.png"}, {g_riichiStickImage, "image\\1000t.png"},
                 {g_potStickImage, "image\\1000ts.png"},   {g_tileBack, "image\\haiura.png"},
                 {g_tileBackSideways, "image\\yhaiura.png"},
                 {g_nineTerminalsImage, "image\\co8.png"},
                 {g_bottomFrameImage[0], "image\\wakua1.png"},
                 {g_bottomFrameImage[1], "image\\wakua2.png"},
                 {g_resultPanelImage, "image\\agarihaikei.png"},
                 {g_winBannerImage, "image\\agarihaikei2.png"},
                 {g_tenpaiImage, "image\\tenpai.png"},     {g_notenImage, "image\\noten.png"},
                 {g_diceImage[1], "image\\sai1.png"},      {g_diceImage[6], "image\\sai6.png"},
                 {g_diceRollImage[1], "image\\sair1.png"}, {g_diceRollImage[3], "image\\sair3.png"},
                 {g_dealInMarkImage, "image\\tetuori.png"}};
  for (const auto& s : singles) {
    SCOPED_TRACE(s.name);
    // Zero is a handle that was never set and -1 a failed load, so a positive number is asked for
    // before its path is looked up.
    EXPECT_GT(s.handle, 0);
    EXPECT_EQ(headless::HandlePath(s.handle), s.name);
  }
  // The ten digits come from one grid file, so they are checked for being loaded and not for a
  // path of their own.
  for (int d = 0; d < 10; ++d) EXPECT_GT(g_digitImage[d], 0) << "digit " << d;
  EXPECT_EQ(g_dealInMark[5], 0);

  // The effect volume goes to the eleven effects in this order.
  std::vector<int> volumeHandles;
  // In the log entry the volume is the first argument and the handle the second. The expected list
  // has the ten sounds of kSounds plus g_seConfirm, and comparing whole vectors also catches a
  // missing, repeated or extra call.
  for (const headless::KitCall& c : headless::CallLog()) {
    if (c.op == "SetSoundVolume") {
      EXPECT_EQ(c.args[0], 123);
      volumeHandles.push_back(static_cast<int>(c.args[1]));
    }
  }
  EXPECT_EQ(volumeHandles, (std::vector<int>{g_seChombo, g_seConfirm, g_seCancel, g_seCursor,
                                             g_seDamage, g_seCutIn, g_seCancelCutIn, g_seCall,
                                             g_seRiichi, g_seDiscard, g_voicePayerReaction}));
}

// With no file present the load must still run to its end and leave -1, not 0, in the handles. The
// digits are checked one by one because a single failed grid has to mark all ten.
TEST_F(AssetsTest, MissingFolderLeavesEveryHandleAtMinusOne) {
  WorkFolder folder("common-none");
  LoadCommonAssets();
  EXPECT_EQ(g_tableImage, -1);
  EXPECT_EQ(g_seDamage, -1);
  for (int d = 0; d < 10; ++d) EXPECT_EQ(g_digitImage[d], -1);
  EXPECT_EQ(ButtonImage(ActionButton::Ron, true), -1);
}

// The start-up warning comes only when neither the folder nor the archive is
// there in any letter case, as the kit would find them.
TEST_F(AssetsTest, NoAssetsWarningFindsNamesInAnyCase) {
  // The name alone does not decide: the last two cases use a right name for the wrong kind of
  // entry, and the warning must still come.
  struct Case {
    const char* what;
    const char* folder;   // made as a folder, "" none
    const char* archive;  // made as a file, "" none
    bool warned;
  };
  const Case cases[] = {
      {"nothing", "", "", true},          {"folder", "image", "", false},
      {"folder in capitals", "Image", "", false}, {"archive", "", "image.dat", false},
      {"archive in capitals", "", "IMAGE.DAT", false},
      {"a file named like the folder", "", "image", true},
      {"a folder named like the archive", "image.dat", "", true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The counter gives each case a folder name of its own, so that an entry made for one case is
    // not found by the next.
    WorkFolder folder("no-assets-warning-" + std::to_string(n++));
    if (*c.folder) std::filesystem::create_directory(c.folder);
    // Two bytes are enough here, because the expected answers depend on the entry being there and
    // not on its content.
    if (*c.archive) frame_test::WriteFileBytes(c.archive, "PK");
    EXPECT_EQ(WarnWhenNoAssetsFound(), c.warned);
  }
}

TEST_F(AssetsTest, CheckedReadsTakeAnyValue) {
  // Every slot gets a value of its own, including those that belong to no tile. Slot 10 then holds
  // 1010, so TileImage(10) can return -1 only by rejecting the code, not by reading an empty slot.
  for (int code = 0; code < kTileImageSlots; ++code) {
    g_tileImage[code] = 1000 + code;
    g_tileImageSideways[code] = 2000 + code;
  }
  for (int b = 0; b < 27; ++b) {
    g_buttonImage[b] = 3000 + b;
    g_buttonImageOff[b] = 4000 + b;
  }
  // Covers zero and negatives, the gaps between the suits and honours, codes just above 71, and
  // both ends of int, where arithmetic on the value before the range check could overflow.
  const int notTiles[] = {0, -1, 10, 20, 40, 50, 60, 70, 72, 73, 74, 75, 76, 79, 80, 1000, INT_MIN, INT_MAX};
  for (int v : notTiles) {
    SCOPED_TRACE(v);
    EXPECT_EQ(TileImage(v), -1);
    EXPECT_EQ(TileImageSideways(v), -1);
  }
  for (int code : kTileCodes) {
    EXPECT_EQ(TileImage(code), 1000 + code);
    EXPECT_EQ(TileImageSideways(code), 2000 + code);
  }
  // 27 is the first index past the button arrays filled above.
  const int notButtons[] = {-1, 27, 100, INT_MIN, INT_MAX};
  for (int v : notButtons) {
    EXPECT_EQ(ButtonImage(v, true), -1);
    EXPECT_EQ(ButtonImage(v, false), -1);
  }
  // The tables were filled with 3000 + index and 4000 + index, so these values show both the index
  // and the table used: Tsumo is 20 in the lit table, Cancel is 26 in the unlit one.
  EXPECT_EQ(ButtonImage(ActionButton::Tsumo, true), 3020);
  EXPECT_EQ(ButtonImage(ActionButton::Cancel, false), 4026);
}

// ---- Character assets ------------------------------------------------------------

struct RosterRow {
  // The levels stand in the order call, riichi, while SetCustom takes riichi before call. Swapping
  // them compiles without complaint, as both are int.
  const char* prefix;
  const char* name;
  int ability, call, riichi;
};
// Row 0 is empty so that the index is the character number, that is, the seat code divided by 10.
// Rows 2 and 10 share a display name and differ in prefix, ability and riichi level.
const RosterRow kRoster[13] = {{},
                               {"rizo", "リゾ", 7, 1, 3},   {"belu", "ベズ", 0, 2, 3},
                               {"dexa", "デクサ", 5, 2, 2}, {"fuvo", "フヴォ", 1, 2, 4},
                               {"gile", "ギレ", 1, 2, 3},   {"pima", "ピマ", 3, 3, 3},
                               {"wecu", "ウェク", 5, 1, 1}, {"lobi", "ロビ", 4, 2, 4},
                               {"mosu", "モス", 2, 3, 3},   {"obelu", "ベズ", 9, 2, 4},
                               {"qaro", "カロ", 2, 3, 3},   {"zeti", "ゼティ", 8, 2, 2}};

// The files of character k: the six cut-ins, three faces, eight voices (riichi,
// kan, pon, chi, ron, tsumo, cancel, ability) and the name plate.
struct CharacterFiles {
  // An empty cutIns means that the character has none; the tests then expect the seat's earlier
  // cut-in handles to stay.
  std::vector<std::string> cutIns, faces;
  std::string riichi, kan, pon, chi, ron, tsumo, cancel, ability, plate;
};

// Numbers 1 to 12 use a prefix in the image folder, and 13 and up a folder of their own. For k = 1
// the first cut-in is "image\rizoh1.png" and the plate "image\name1.png"; for k = 13 they are
// "chara1\skill1.png" and "chara1\name.png".
CharacterFiles FilesOf(int k) {
  CharacterFiles f;
  if (k >= 13) {
    const std::string d = "chara" + std::to_string(k - 12) + "\\";
    for (int i = 1; i <= 6; ++i) f.cutIns.push_back(d + "skill" + std::to_string(i) + ".png");
    for (int i = 1; i <= 3; ++i) f.faces.push_back(d + "kao" + std::to_string(i) + ".png");
    f.riichi = d + "reach.wav";
    f.kan = d + "kan.wav";
    f.pon = d + "pon.wav";
    f.chi = d + "chi.wav";
    f.ron = d + "ron.wav";
    f.tsumo = d + "tumo.wav";
    f.cancel = d + "nasi.wav";
    f.ability = d + "skill.wav";
    f.plate = d + "name.png";
    return f;
  }
  const std::string p = std::string("image\\") + kRoster[k].prefix;
  if (k != 2) {
    for (int i = 1; i <= 6; ++i) f.cutIns.push_back(p + "h" + std::to_string(i) + ".png");
  }
  for (int i = 1; i <= 3; ++i) f.faces.push_back(p + "k" + std::to_string(i) + ".png");
  f.riichi = p + "reach.wav";
  f.kan = p + "kan.wav";
  f.pon = p + "pon.wav";
  f.chi = p + "chi.wav";
  f.ron = p + "ron.wav";
  f.tsumo = p + "tumo.wav";
  f.cancel = p + "nasi.wav";
  f.ability = p + "his.wav";
  f.plate = "image\\name" + std::to_string(k) + ".png";
  return f;
}

void WriteAllCharacterFiles() {
  // Writes the files of all 16 characters, so that a wrong character loaded into a seat shows up
  // as a wrong path and not just as a failed load.
  for (int k = 1; k <= 16; ++k) {
    const CharacterFiles f = FilesOf(k);
    for (const std::string& p : f.cutIns) WriteAsset(p);
    for (const std::string& p : f.faces) WriteAsset(p);
    for (const std::string& p : {f.riichi, f.kan, f.pon, f.chi, f.ron, f.tsumo, f.cancel, f.ability,
                                 f.plate}) {
      WriteAsset(p);
    }
  }
}

void SetCustom(int i, const char* shortName, int ability, int riichi, int call) {
  CustomCharacter& c = g_customCharacters[i];
  // Clearing first puts zeros behind the short name, which matters because the tests compare 14
  // bytes and not just the text. The strcpy calls do not check lengths, so names passed here must
  // fit their fields.
  std::memset(&c, 0, sizeof c);
  std::strcpy(c.shortName, shortName);
  std::strcpy(c.displayName, "custom");
  c.ability = ability;
  c.riichiLevel = riichi;
  c.callLevel = call;
}

// The members are all int, 17 in a row, so the tests can compare two of these with memcmp and walk
// them as an int array. The cut-ins must stay first, since one test skips them by starting at
// index 6. The cancel voice is left out because it is a single global, not one per seat.
struct SeatHandles {
  int cutIns[6], faces[3], riichi, kan, pon, chi, ron, tsumo, ability, plate;
};

// Copies the numbers only, so a snapshot still shows the old handles after a later load has freed
// them.
SeatHandles HandlesOf(int s) {
  SeatHandles h;
  std::memcpy(h.cutIns, g_skillImage[s], sizeof h.cutIns);
  std::memcpy(h.faces, g_seatFace[s], sizeof h.faces);
  h.riichi = g_voiceRiichi[s];
  h.kan = g_voiceKan[s];
  h.pon = g_voicePon[s];
  h.chi = g_voiceChi[s];
  h.ron = g_voiceRon[s];
  h.tsumo = g_voiceTsumo[s];
  h.ability = g_voiceAbility[s];
  h.plate = g_seatNameImage[s];
  return h;
}

struct MatchCase {
  const char* name;
  int codes[4];
};

// A code names character code / 10, with the remainder dropped: 119 gives 11 and 59 gives 5. In
// the row of codes naming nobody, 0 and 1 give 0, 175 gives 17 and -10 gives -1, all outside 1 to
// 16.
const MatchCase kMatchCases[] = {
    {"start seats", {10, 20, 30, 40}},
    {"character 2 in seat 2 has no cut-ins", {10, 30, 20, 40}},
    {"code 100 is the hidden form", {10, 100, 30, 40}},
    {"user character in the player's seat", {130, 20, 30, 40}},
    {"codes naming nobody", {0, 175, 1, -10}},
    {"every decade stands for its character", {129, 119, 59, 169}},
    {"user characters in computer seats", {90, 140, 150, 160}},
};

// GoogleTest finds this by overload and prints the case's name in place of the struct's raw bytes.
void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

class MatchAssetsTest : public AssetsTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(MatchAssetsTest, SeatsGetTheirCharactersFilesAndValues) {
  const MatchCase& c = GetParam();
  WorkFolder folder("match-assets");
  WriteAllCharacterFiles();
  // 13 letters and the terminator fill exactly the 14 bytes that are copied. The levels -1 and 7
  // further down lie outside those of the roster and must arrive unchanged.
  SetCustom(0, "ABCDEFGHIJKLM", 3, 0, 1);
  SetCustom(1, "Two", 5, 2, 3);
  SetCustom(2, "Three", 8, -1, 7);
  SetCustom(3, "Four", 1, 4, 4);

  // A first match with the start seats, so that every handle is live before.
  LoadMatchAssets();
  // The state that a seat must keep if the second load finds no character for it.
  SeatHandles before[4];
  for (int s = 0; s < 4; ++s) before[s] = HandlesOf(s);
  const int cancelBefore = g_voiceCancel;
  for (int s = 0; s < 4; ++s) {
    // Marker values that no roster row or user character here uses, so a field that was not
    // written can be told from one written with a plausible value. The terminator at 15 keeps the
    // name readable as a string.
    std::memset(g_seatName[s], 'Z', sizeof g_seatName[s]);
    g_seatName[s][15] = '\0';
    g_seatAbility[s] = 55;
    g_seatCallLevel[s] = 66;
    g_seatRiichiLevel[s] = 77;
  }
  for (int s = 0; s < 4; ++s) g_seatCharacter[s] = c.codes[s];
  LoadMatchAssets();

  for (int s = 0; s < 4; ++s) {
    SCOPED_TRACE("seat " + std::to_string(s));
    // The same division the seat codes rely on, which makes 130 user character 13, found in
    // g_customCharacters[0].
    const int k = c.codes[s] / 10;
    const SeatHandles h = HandlesOf(s);
    if (k < 1 || k > 16) {
      // Nothing loaded: the handles freed a moment ago, the values as they were.
      EXPECT_EQ(std::memcmp(&h, &before[s], sizeof h), 0);
      EXPECT_EQ(std::string(g_seatName[s]), std::string(15, 'Z'));
      EXPECT_EQ(g_seatAbility[s], 55);
      EXPECT_EQ(g_seatCallLevel[s], 66);
      EXPECT_EQ(g_seatRiichiLevel[s], 77);
      // There is one cancel voice and it follows seat 0, the player's, so the other seats say
      // nothing about it.
      if (s == 0) {
        EXPECT_EQ(g_voiceCancel, cancelBefore);
      }
      continue;
    }
    const CharacterFiles f = FilesOf(k);
    for (int i = 0; i < 6; ++i) {
      if (f.cutIns.empty()) {
        // Character 2 brings no cut-ins, so the seat still holds the numbers from the first load.
        // In seat 2 those are the freed handles of character 3.
        EXPECT_EQ(h.cutIns[i], before[s].cutIns[i]) << "cut-in " << i;
      } else {
        EXPECT_EQ(headless::HandlePath(h.cutIns[i]), f.cutIns[static_cast<std::size_t>(i)]);
      }
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(headless::HandlePath(h.faces[i]), f.faces[static_cast<std::size_t>(i)]);
    EXPECT_EQ(headless::HandlePath(h.riichi), f.riichi);
    EXPECT_EQ(headless::HandlePath(h.kan), f.kan);
    EXPECT_EQ(headless::HandlePath(h.pon), f.pon);
    EXPECT_EQ(headless::HandlePath(h.chi), f.chi);
    EXPECT_EQ(headless::HandlePath(h.ron), f.ron);
    EXPECT_EQ(headless::HandlePath(h.tsumo), f.tsumo);
    EXPECT_EQ(headless::HandlePath(h.ability), f.ability);
    EXPECT_EQ(headless::HandlePath(h.plate), f.plate);
    if (s == 0) {
      EXPECT_EQ(headless::HandlePath(g_voiceCancel), f.cancel);
    }

    if (k <= 12) {
      EXPECT_EQ(std::string(g_seatName[s]), kRoster[k].name);
      EXPECT_EQ(g_seatAbility[s], kRoster[k].ability);
    } else {
      // User characters start at 13, so 13 to 16 map to entries 0 to 3.
      const CustomCharacter& u = g_customCharacters[k - 13];
      // 14 bytes of the short name; bytes 14 and 15 keep what they held.
      EXPECT_EQ(std::memcmp(g_seatName[s], u.shortName, 14), 0);
      EXPECT_EQ(g_seatName[s][14], 'Z');
      EXPECT_EQ(g_seatAbility[s], u.ability);
    }
    const int call = k <= 12 ? kRoster[k].call : g_customCharacters[k - 13].callLevel;
    const int riichi = k <= 12 ? kRoster[k].riichi : g_customCharacters[k - 13].riichiLevel;
    // The two levels steer computer seats, so seat 0 must keep its markers 66 and 77, although its
    // name and ability are set like those of the others.
    EXPECT_EQ(g_seatCallLevel[s], s == 0 ? 66 : call);
    EXPECT_EQ(g_seatRiichiLevel[s], s == 0 ? 77 : riichi);
  }
}

INSTANTIATE_TEST_SUITE_P(Seats, MatchAssetsTest, ::testing::ValuesIn(kMatchCases),
                         case_names::ByField<&MatchCase::name>());

// Every handle of one match is deleted by the next call, before anything is
// loaded, and no handle number comes back.
TEST_F(AssetsTest, SecondCallFreesEveryHandleOfTheFirst) {
  WorkFolder folder("match-twice");
  WriteAllCharacterFiles();
  SetCustom(0, "One", 3, 0, 1);
  g_seVolume = 99;
  headless::SetCallLogging(true);

  // The first call of the program deletes handles that are still 0.
  LoadMatchAssets();
  std::vector<std::string> firstOps;
  for (const headless::KitCall& call : headless::CallLog()) {
    if (call.op == "DeleteImage" || call.op == "DeleteSound") {
      EXPECT_EQ(call.args[0], 0) << call.op;
      firstOps.push_back(call.op);
    }
  }
  // Four seats with 6 cut-ins and 3 faces make 36 images, four seats with 7 voices plus the one
  // cancel voice make 29 sounds, and then come 4 name plates: 69 deletes in this order, even for
  // handles that are still 0.
  std::vector<std::string> freeOrder(36, "DeleteImage");
  freeOrder.insert(freeOrder.end(), 29, "DeleteSound");
  freeOrder.insert(freeOrder.end(), 4, "DeleteImage");
  EXPECT_EQ(firstOps, freeOrder);

  std::set<int> first;
  for (int s = 0; s < 4; ++s) {
    const SeatHandles h = HandlesOf(s);
    const int* p = reinterpret_cast<const int*>(&h);
    for (std::size_t i = 0; i < sizeof h / sizeof(int); ++i) {
      // Seat 1's cut-in handles were never loaded and are still 0; they are no resources and must
      // not be expected among the deletes.
      if (p[i] > 0) first.insert(p[i]);
    }
  }
  first.insert(g_voiceCancel);
  // Character 2 in seat 1 has no cut-ins: 18 cut-ins, 12 faces, 29 voices, 4 plates.
  EXPECT_EQ(first.size(), 63u);

  // Drops the first call's entries, so that its loads do not count as loads seen before the second
  // call's deletes.
  headless::ClearCallLog();
  // Stands for user character 1 and characters 10, 2 and 12. Character 2 now sits in seat 2, which
  // had cut-ins before, so the case of kept old numbers arises.
  const int seats[4] = {130, 100, 20, 120};
  for (int s = 0; s < 4; ++s) g_seatCharacter[s] = seats[s];
  LoadMatchAssets();

  std::set<int> deleted;
  bool loadSeen = false;
  std::set<int> volumeSet;
  for (const headless::KitCall& call : headless::CallLog()) {
    if (IsLoad(call.op)) loadSeen = true;
    if (call.op == "DeleteImage" || call.op == "DeleteSound") {
      // The order matters because loading overwrites the globals: a handle not deleted by then
      // would be lost.
      EXPECT_FALSE(loadSeen) << "a delete after the loads began";
      deleted.insert(static_cast<int>(call.args[0]));
    }
    if (call.op == "SetSoundVolume") {
      EXPECT_EQ(call.args[0], 99);
      volumeSet.insert(static_cast<int>(call.args[1]));
    }
  }
  for (int h : first) EXPECT_TRUE(deleted.count(h)) << "handle " << h << " leaked";

  // Seat 2 (character 2) loads no cut-ins and keeps the freed ones; every other handle is new.
  std::set<int> second;
  for (int s = 0; s < 4; ++s) {
    const SeatHandles h = HandlesOf(s);
    const int* p = reinterpret_cast<const int*>(&h);
    // Index 6 is the first face, just after the six cut-ins.
    for (std::size_t i = s == 2 ? 6 : 0; i < sizeof h / sizeof(int); ++i) second.insert(p[i]);
  }
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(first.count(g_skillImage[2][i]) || g_skillImage[2][i] == 0);
  // If the kit reused numbers, the cut-in handles that seat 2 still keeps could come to mean a
  // picture of the new match.
  for (int h : second) {
    if (h > 0) {
      EXPECT_FALSE(first.count(h)) << "handle " << h << " handed out twice";
    }
  }
  // Every voice of the new match got the effect volume.
  for (int s = 0; s < 4; ++s) {
    // Looks the handles up in the set gathered from the log, so the order of the volume calls is
    // left open here, unlike in the common assets test.
    for (int v : {g_voiceRiichi[s], g_voiceKan[s], g_voicePon[s], g_voiceChi[s], g_voiceRon[s],
                  g_voiceTsumo[s], g_voiceAbility[s]}) {
      EXPECT_TRUE(volumeSet.count(v)) << "seat " << s;
    }
  }
  EXPECT_TRUE(volumeSet.count(g_voiceCancel));
}

TEST_F(AssetsTest, MissingCharacterFilesGiveMinusOne) {
  WorkFolder folder("match-missing");
  // Only seat 0 is changed; the other seats keep their start characters, so both the user
  // character's folder and the image folder are tried without files.
  g_seatCharacter[0] = 130;
  LoadMatchAssets();
  EXPECT_EQ(g_seatFace[0][0], -1);
  EXPECT_EQ(g_voiceCancel, -1);
  EXPECT_EQ(g_seatNameImage[3], -1);
  // The name comes from the built-in roster, not from a file, so seat 3 still gets that of
  // character 4 when its pictures and voices fail to load.
  EXPECT_EQ(std::string(g_seatName[3]), "フヴォ");
}

}  // namespace
