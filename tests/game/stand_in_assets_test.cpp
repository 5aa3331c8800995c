// The stand-in "image" folder that the build writes: every file the game
// loads is there and decodes, so a fresh checkout shows every picture and
// plays every sound.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "frame/assets.h"
#include "frame/codes.h"
#include "frame/game_state.h"
#include "platform/headless.h"
#include "platform/kit.h"

namespace {

// The build folder, two levels above the tests' output folder.
const std::string kBuildFolder = std::string(RAIMEI_TEST_OUTPUT) + "/../..";

// Takes paths with forward slashes and goes straight to the system, unlike the game's own
// "image\\" paths, which go through the kit's loaders.
bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

// The number is not padded: a name such as "yokoku01.ogg" needs its zero in the prefix.
std::string Numbered(const char* prefix, int n, const char* suffix) {
  return std::string(prefix) + std::to_string(n) + suffix;
}

// The files the screens and the match load themselves (the common and the
// character assets are checked through their loaders below).
std::vector<std::string> ScreenImages() {
  // These are bare names. The folder and the extension are added in one pass at the end, so a new
  // name has to be pushed before that loop.
  std::vector<std::string> f = {"opening", "puresu",   "taisenura", "m17",      "m18",
                                "waku",    "waku2",    "waku3",     "waku4",    "henkou",
                                "optiongamen", "optiongamen2", "yajirusi4", "bakuhatu",
                                "ryakudatu", "sinbun", "dexaie",    "nagare",   "jikai",
                                "gameover1", "gameover2", "ending", "ending2",  "logo",
                                "rizo00",  "belu00",   "belu01",    "belu02",   "belu03",
                                "dexa00",  "dexa01",   "fuvo01",    "gile00",   "gile02",
                                "pima01",  "wecu01",   "lobi01",    "mosu00",   "mosu01",
                                "qaro01",  "zeti00",   "zeti01",    "vino00"};
  for (int n = 1; n <= 5; ++n) f.push_back(Numbered("qvti", n, ""));
  for (int n = 1; n <= 4; ++n) {
    f.push_back(Numbered("uraselect", n, ""));
    f.push_back(Numbered("ura", n, "s"));
  }
  for (int n = 1; n <= 12; ++n) {
    f.push_back(Numbered("mode", n, ""));
    f.push_back(Numbered("m", n, ""));
  }
  for (int n = 1; n <= 8; ++n) {
    f.push_back(Numbered("title", n, ""));
    f.push_back(Numbered("d", n, "w"));
  }
  for (int n = 1; n <= 6; ++n) {
    f.push_back(Numbered("yokoku", n, ""));
    f.push_back(Numbered("end", n, ""));
    f.push_back(Numbered("tend", n, ""));
  }
  // The reference lets the loop rewrite the names in place: "qvti1" becomes "image\\qvti1.png".
  for (std::string& name : f) name = "image\\" + name + ".png";
  return f;
}

std::vector<std::string> ScreenSounds() {
  // The sounds mix two formats, so these names bring their extension along and only the folder is
  // added at the end.
  std::vector<std::string> f = {"selects.wav",  "Opening.ogg", "select.ogg",   "charasele.ogg",
                                "battle1.ogg",  "battle2.ogg", "battle3.ogg",  "last.ogg",
                                "akb.ogg",      "preach.ogg",  "tlt.ogg",      "gameover.ogg",
                                "kaiwa.ogg",    "happy.ogg",   "title.ogg",    "lasttalk.ogg",
                                "ending.ogg",   "ending2.ogg", "door.wav",     "qaroron.wav",
                                "yaran1.wav",   "yaran2.wav",  "haa.wav",      "denwa.wav",
                                "onida.wav"};
  for (int n = 1; n <= 7; ++n) f.push_back(Numbered("d", n, "t.wav"));
  for (int n = 1; n <= 6; ++n) {
    // The two sets are numbered differently: the streams have a leading zero ("yokoku01.ogg"), the
    // wave files do not ("yokoku1.wav").
    f.push_back(Numbered("yokoku0", n, ".ogg"));
    f.push_back(Numbered("yokoku", n, ".wav"));
  }
  for (std::string& name : f) name = "image\\" + name;
  return f;
}

// The loaders use paths relative to the current folder, so the fixture moves the whole process
// into the build folder for one test and back again afterwards. The kit, and the asset handles
// that point into it, are reset on both sides of a test, so no test sees handles of another.
class StandInAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Exists(kBuildFolder + "/image/.raimei-stand-in")) {
      // The skip leaves SetUp before the folder changes, but TearDown still runs; the empty
      // previousFolder_ tells it that there is nothing to go back to.
      GTEST_SKIP() << "no stand-in image folder in the build folder";
    }
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    // Has to be stored before the chdir below, because TearDown knows the old folder only from
    // here.
    previousFolder_ = cwd;
    ASSERT_EQ(::chdir(kBuildFolder.c_str()), 0);
    headless::Reset();
    ResetGameStateForTest();
    ResetAssetHandlesForTest();
    SetColorKey(255, 255, 255);
  }
  void TearDown() override {
    headless::Reset();
    ResetAssetHandlesForTest();
    if (!previousFolder_.empty()) {
      ASSERT_EQ(::chdir(previousFolder_.c_str()), 0);
    }
  }

 private:
  std::string previousFolder_;
};

TEST_F(StandInAssetsTest, EveryCommonAssetLoads) {
  // Logging has to be on before the load, since the count below is taken from the log.
  headless::SetCallLogging(true);
  LoadCommonAssets();
  int loads = 0;
  for (const headless::KitCall& c : headless::CallLog()) {
    if (c.op == "LoadImageFile" || c.op == "LoadImageGrid" || c.op == "LoadSoundFile") ++loads;
  }
  // This counts load calls, not handles: a grid adds one however many pictures it yields. The
  // number has to follow when a common asset is added or removed. A load that fails is still
  // counted, so the handles are checked one by one below.
  EXPECT_EQ(loads, 126);
  for (int d = 0; d < 10; ++d) EXPECT_GT(g_digitImage[d], 0) << "digit " << d;
  // Goes through the list of tile codes instead of a plain range, so an index that is no tile is
  // not reported as a missing picture.
  for (int tile : kTileKinds) {
    EXPECT_GT(g_tileImage[tile], 0) << "tile " << tile;
    EXPECT_GT(g_tileImageSideways[tile], 0) << "sideways tile " << tile;
  }
  // Relies on the button codes being consecutive from Tsumo to Cancel; a button numbered outside
  // that range would go unchecked.
  for (int b = ActionButton::Tsumo; b <= ActionButton::Cancel; ++b) {
    EXPECT_GT(g_buttonImage[b], 0) << "button " << b;
    EXPECT_GT(g_buttonImageOff[b], 0) << "unlit button " << b;
  }
  // The dice and roll pictures are indexed by their number from 1, so entry 0 is left out, while
  // the dealer markers start at 0.
  for (int face = 1; face <= 6; ++face) EXPECT_GT(g_diceImage[face], 0) << "die " << face;
  for (int roll = 1; roll <= 3; ++roll) EXPECT_GT(g_diceRollImage[roll], 0) << "roll " << roll;
  for (int w = 0; w < 4; ++w) EXPECT_GT(g_firstDealerMarker[w], 0) << "wind " << w;
  // The table copies the handles when it is built, so it has to stay after LoadCommonAssets; built
  // earlier, it would hold the values from before the load.
  const struct {
    const char* name;
    int handle;
  } singles[] = {{"cursor", g_seCursor},          {"damage", g_seDamage},
                 {"cancel", g_seCancel},          {"discard", g_seDiscard},
                 {"riichi", g_seRiichi},          {"call", g_seCall},
                 {"cancel cut-in", g_seCancelCutIn}, {"cut-in", g_seCutIn},
                 {"chombo", g_seChombo},          {"payer", g_voicePayerReaction},
                 {"window", g_messageWindowImage}, {"tail", g_bubbleTailImage},
                 {"scene", g_sceneBackground},    {"slots", g_slotMenuBackground},
                 {"table", g_tableImage},         {"plate frame", g_namePlateFrameImage},
                 {"menu", g_menuBackground},      {"100", g_hundredStickImage},
                 {"1000", g_riichiStickImage},    {"pot", g_potStickImage},
                 {"back", g_tileBack},            {"back sideways", g_tileBackSideways},
                 {"nine terminals", g_nineTerminalsImage},
                 {"frame 1", g_bottomFrameImage[0]}, {"frame 2", g_bottomFrameImage[1]},
                 {"panel", g_resultPanelImage},   {"banner", g_winBannerImage},
                 {"tenpai", g_tenpaiImage},       {"noten", g_notenImage},
                 {"deal-in mark", g_dealInMarkImage}};
  for (const auto& s : singles) EXPECT_GT(s.handle, 0) << s.name;
}

// Every built-in character in every seat: cut-ins (none for character 2),
// faces, voices and name plate.
TEST_F(StandInAssetsTest, EveryCharacterAssetLoads) {
  for (int k = 1; k <= 12; ++k) {
    // Character codes are ten times the character's number, and the seats get consecutive
    // characters that wrap after 12. For k = 11 the seats hold 110, 120, 10 and 20. Over the
    // twelve rounds each character sits once in each seat. The seats have to be filled before
    // LoadMatchAssets, which loads for the characters sitting there.
    for (int s = 0; s < kSeatCount; ++s) g_seatCharacter[s] = 10 * (1 + (k - 1 + s) % 12);
    LoadMatchAssets();
    for (int s = 0; s < kSeatCount; ++s) {
      // Undoes the factor of ten: code 120 is character 12.
      const int seatK = g_seatCharacter[s] / 10;
      SCOPED_TRACE("character " + std::to_string(seatK) + " in seat " + std::to_string(s));
      for (int i = 0; i < 6; ++i) {
        if (seatK != 2) {
          EXPECT_GT(g_skillImage[s][i], 0) << "cut-in " << i + 1;
        }
      }
      for (int i = 0; i < 3; ++i) EXPECT_GT(g_seatFace[s][i], 0) << "face " << i + 1;
      for (int voice : {g_voiceRiichi[s], g_voiceKan[s], g_voicePon[s], g_voiceChi[s],
                        g_voiceRon[s], g_voiceTsumo[s], g_voiceAbility[s]}) {
        EXPECT_GT(voice, 0);
      }
      EXPECT_GT(g_seatNameImage[s], 0);
    }
    // This voice is one handle for the whole match, not one for each seat, so it is checked once a
    // round outside the seat loop.
    EXPECT_GT(g_voiceCancel, 0);
  }
}

TEST_F(StandInAssetsTest, EveryScreenFileLoads) {
  for (const std::string& path : ScreenImages()) {
    const int h = LoadImageFile(path.c_str(), 0);
    // A failure names the file and the loop goes on, so one run lists all the pictures that are
    // missing.
    EXPECT_GT(h, 0) << path;
    // Deleting each picture at once keeps the handles from piling up over the long list.
    DeleteImage(h, 0);
  }
  // The load mode is a setting of the kit that holds for later loads, so the whole list is loaded
  // once under each mode. It is put back to 0 after the loop so that the choice does not outlast
  // this check.
  for (int mode : {0, 3}) {
    SetSoundLoadMode(mode);
    for (const std::string& path : ScreenSounds()) {
      const int h = LoadSoundFile(path.c_str(), 3, -1);
      EXPECT_GT(h, 0) << path << " in load mode " << mode;
      DeleteSound(h, 0);
    }
  }
  SetSoundLoadMode(0);
  // The bonus text and the opening movie.
  const int text = OpenReadFile("image\\omake.txt", 0);
  EXPECT_GT(text, 0);
  CloseReadFile(text);
  // The movie call reports success as 0, unlike the loaders above, where a good handle is greater
  // than 0.
  EXPECT_EQ(PlayMovieFile("image\\zanka.avi", 1, 0), 0);
}

}  // namespace
