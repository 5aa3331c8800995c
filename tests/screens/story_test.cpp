// story_test.cpp -- the story through the scene loop's inner loop, with the
// match replaced by a double: the lines of every step with their speakers,
// the previews, the opponents, the music and clips, the progress, the scene
// and "save.bin" after each step.
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "frame/game_main.h"
#include "screens/screens.h"
#include "screens/screens_internal.h"
#include "screens_support.h"

namespace {

using namespace screens_test;
using screens::BeatOp;

constexpr int kConfirm = 7777;  // g_seConfirm in these tests: a click closed the line

// One line as the log shows it.
struct ShownLine {
  int tail = 0;
  std::string text;     // the cells of its last frame with text
  int lastFrame = 0;    // that frame's number (1 = the first presented)
};

int TailOf(double x) {
  static const std::map<int, int> kTails = {{50, 1}, {200, 2}, {350, 3}, {550, 4}, {650, 5}};
  const auto it = kTails.find(static_cast<int>(x));
  return it == kTails.end() ? -1 : it->second;
}

bool IsCell(const headless::KitCall& c) {
  if (c.op != "DrawTextAt") return false;
  const int x = static_cast<int>(c.args[0]), y = static_cast<int>(c.args[1]);
  return x >= 60 && x <= 660 && (x - 60) % 25 == 0 && y >= 430 && y <= 530 && (y - 430) % 25 == 0;
}

// The frames presented before the log was last cleared.
int g_logBase = 0;
void ClearLog() {
  headless::ClearCallLog();
  g_logBase = headless::FrameCount();
}

// The lines in the log: each begins with the box's 300 ms pause.
std::vector<ShownLine> ShownLines() {
  std::vector<ShownLine> lines;
  std::string frameText;
  int frameTail = 0;
  int frame = g_logBase;
  for (const headless::KitCall& c : headless::CallLog()) {
    if (c.op == "WaitMilliseconds" && c.args[0] == 300) lines.emplace_back();
    if (lines.empty()) {
      if (c.op == "PresentBackBuffer") ++frame;
      continue;
    }
    if (IsCell(c)) frameText += c.detail;
    if (c.op == "DrawImage" && c.args[1] == 336 && TailOf(c.args[0]) > 0) frameTail = TailOf(c.args[0]);
    if (c.op == "PresentBackBuffer") {
      ++frame;
      if (!frameText.empty()) {
        lines.back().text = frameText;
        lines.back().tail = frameTail;
        lines.back().lastFrame = frame;
      }
      frameText.clear();
      frameTail = 0;
    }
  }
  return lines;
}

// What the click wait of a line from the script shows: the text without its
// colour marks, from the scroll start for the long narrations.
std::string Shown(const char* text) {
  std::string s;
  const int n = static_cast<int>(std::strlen(text));
  int from = n > 200 ? (n - 2) / 40 * 40 - 160 : 0;
  for (int i = from; i < n; ++i)
    if (text[i] != '$') s += text[i];
  return s;
}

// `name` is `prefix`, one digit and `suffix`.
bool IsNumbered(const std::string& name, const std::string& prefix, const std::string& suffix) {
  return name.size() == prefix.size() + 1 + suffix.size() && name.starts_with(prefix) &&
         name.ends_with(suffix) && name[prefix.size()] >= '0' && name[prefix.size()] <= '9';
}

// Whether a trail entry ("music:image\\kaiwa.ogg") is the story's own.
bool IsStorySound(const std::string& entry) {
  static const std::set<std::string> kMusic = {"kaiwa.ogg", "Opening.ogg", "title.ogg",   "happy.ogg",
                                               "lasttalk.ogg", "ending.ogg", "ending2.ogg"};
  static const std::set<std::string> kClips = {"d1t.wav",    "door.wav", "qaroron.wav",
                                               "yaran1.wav", "yaran2.wav", "haa.wav",
                                               "denwa.wav",  "onida.wav"};
  const std::string music = "music:image\\", clip = "clip:image\\";
  if (entry.starts_with(music)) {
    const std::string name = entry.substr(music.size());
    return kMusic.count(name) || IsNumbered(name, "yokoku0", ".ogg") || IsNumbered(name, "d", "t.wav");
  }
  if (entry.starts_with(clip)) {
    const std::string name = entry.substr(clip.size());
    return kClips.count(name) || IsNumbered(name, "yokoku", ".wav");
  }
  return false;
}

// The story's own music and clips in the sound trail (the match assets' voices left out).
std::vector<std::string> StorySounds() {
  std::vector<std::string> out;
  for (const std::string& s : SoundTrail())
    if (IsStorySound(s)) out.push_back(s.substr(0, s.find(':') + 1) + s.substr(s.find('\\') + 1));
  return out;
}

class StoryTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(false); }

  void Start(bool images) {
    EnterTestFolder(folder_, "story_" + TestName(), images);
    ResetStoryScene();
    // With the pictures, the window, the tail and the effects as the game loads them.
    if (images) LoadCommonAssets();
    headless::SetAutoCloseFrame(0);
    g_seConfirm = kConfirm;
    g_textWait = 0;
    g_saveSlot = 0;
    // Every click wait ends within two frames; each frame's text wait is kept.
    headless::SetFrameHook([this](int frame) {
      headless::SetMouse(400, 300, frame % 2 == 1 ? 1 : 0);
      textWaitByFrame_.push_back(g_textWait);
    });
    textWaitByFrame_.assign(1, -1);
    g_logBase = 0;
  }
  void TearDown() override {
    headless::SetFrameHook({});
    folder_.reset();
  }

  // The story chosen on the main menu: the inner loop from scene 2.
  void PlayFromMenu() {
    g_scene = Scene::Story;
    RunMatchLoop();
  }

  int SavedProgress() {
    const std::string bytes = ReadFileBytes("save.bin");
    return FieldAt(bytes, 16 + 4 * g_saveSlot);
  }

  std::unique_ptr<WorkFolder> folder_;
  std::vector<int> textWaitByFrame_;
};

// What one step of the story shows and leaves.
struct StepRecord {
  int progress = -1;                  // the step played
  std::vector<ShownLine> lines;
  std::vector<std::string> sounds;
  int seats[4] = {};
  int scene = -100;
  int progressAfter = -1;
  int savedProgress = -1;
};

TEST_F(StoryTest, TheWholeStoryFromThePrologueToTheNormalEnd) {
  g_textWait = 30;  // the player's own wait, kept through the previews
  g_seatCharacter[0] = 50;
  std::vector<StepRecord> steps;
  // Each match records the chapter opening before it.
  g_matchDouble = [&] {
    StepRecord r;
    r.progress = g_storyProgress[0];
    r.lines = ShownLines();
    r.sounds = StorySounds();
    for (int s = 0; s < 4; ++s) r.seats[s] = g_seatCharacter[s];
    r.scene = g_scene;
    r.progressAfter = g_storyProgress[0];
    r.savedProgress = SavedProgress();
    steps.push_back(r);
    ClearLog();
    return 0;
  };
  for (int pass = 0; pass < 7; ++pass) {
    ClearLog();
    const int before = g_storyProgress[0];
    PlayFromMenu();
    StepRecord r;
    r.progress = before + 1;
    r.lines = ShownLines();
    r.sounds = StorySounds();
    r.scene = g_scene;
    r.progressAfter = g_storyProgress[0];
    r.savedProgress = SavedProgress();
    steps.push_back(r);
    ASSERT_FALSE(headless::IsWindowClosed());
  }
  ASSERT_EQ(steps.size(), 14u);

  for (const StepRecord& r : steps) {
    const int p = r.progress;
    SCOPED_TRACE("step " + std::to_string(p));
    // The lines, speakers and texts of the step's table, in order.
    std::vector<const screens::StoryBeat*> expected;
    for (int i = 0; i < screens::kStorySteps[p].count; ++i) {
      const screens::StoryBeat& b = screens::kStorySteps[p].beats[i];
      if (b.op == BeatOp::Line || b.op == BeatOp::Preview) expected.push_back(&b);
    }
    ASSERT_EQ(r.lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      SCOPED_TRACE("line " + std::to_string(i));
      EXPECT_EQ(r.lines[i].tail, expected[i]->arg);
      EXPECT_EQ(r.lines[i].text, Shown(expected[i]->text));
    }
    if (p % 2 == 0 && p < 14) {
      // A chapter opening: the opponents seated, character 1 for a first
      // story, the scene still the story's, the progress saved unchanged.
      for (int s = 1; s < 4; ++s) EXPECT_EQ(r.seats[s], screens::kChapterOpponents[p / 2][s - 1]);
      EXPECT_EQ(r.seats[0], 10);
      EXPECT_EQ(r.scene, Scene::Story);
      EXPECT_EQ(r.progressAfter, p);
      EXPECT_EQ(r.savedProgress, p);
    } else if (p < 13) {
      // An after-match talk: the preview typed at wait 80, then the menu.
      ASSERT_FALSE(r.lines.empty());
      EXPECT_EQ(textWaitByFrame_.at(r.lines.back().lastFrame), 80);
      EXPECT_EQ(textWaitByFrame_.at(r.lines.front().lastFrame), 30);
      EXPECT_EQ(r.scene, Scene::Options);
      EXPECT_EQ(r.progressAfter, p + 1);
      EXPECT_EQ(r.savedProgress, p + 1);
    } else {
      // The Normal End puts the slot back to the final chapter.
      EXPECT_EQ(r.scene, Scene::Options);
      EXPECT_EQ(r.progressAfter, 12);
      EXPECT_EQ(r.savedProgress, 12);
    }
  }
  // The music and clips of every step, in order (steps 12 and 13 run in one
  // pass: the final chapter, its match, then the Normal End).
  const std::vector<std::vector<std::string>> kSounds = {
      {"music:kaiwa.ogg", "music:Opening.ogg", "music:title.ogg", "clip:d1t.wav", "music:kaiwa.ogg",
       "clip:qaroron.wav", "clip:qaroron.wav", "clip:door.wav"},
      {"music:happy.ogg", "clip:yaran1.wav", "music:yokoku01.ogg", "clip:yokoku1.wav"},
      {"music:d2t.wav", "music:kaiwa.ogg", "clip:yaran2.wav", "clip:door.wav"},
      {"music:happy.ogg", "music:yokoku02.ogg", "clip:yokoku2.wav"},
      {"music:d3t.wav", "music:kaiwa.ogg", "clip:yaran2.wav", "clip:door.wav", "clip:haa.wav"},
      {"music:happy.ogg", "music:yokoku03.ogg", "clip:yokoku3.wav"},
      {"music:d4t.wav", "music:kaiwa.ogg", "clip:yaran2.wav", "clip:door.wav", "clip:haa.wav"},
      {"music:happy.ogg", "music:yokoku04.ogg", "clip:yokoku4.wav"},
      {"music:d5t.wav", "music:kaiwa.ogg", "clip:yaran2.wav"},
      {"music:happy.ogg", "music:yokoku05.ogg", "clip:yokoku5.wav"},
      {"music:d6t.wav", "music:kaiwa.ogg", "clip:denwa.wav", "clip:door.wav"},
      {"music:happy.ogg", "music:yokoku06.ogg", "clip:yokoku6.wav"},
      {"music:d7t.wav", "music:kaiwa.ogg", "clip:yaran2.wav"},
      {"music:happy.ogg", "music:ending.ogg"},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].sounds, kSounds[i]) << "step " << i;
  EXPECT_EQ(g_clearState, 1);
  EXPECT_EQ(FieldAt(ReadFileBytes("save.bin"), 0), 1);
  EXPECT_EQ(FieldAt(ReadFileBytes("save.bin"), 12), 30);  // the player's text wait
  EXPECT_EQ(g_textWait, 30);
}

TEST_F(StoryTest, ThePrologueBeginsSilentWithAFlashOfAHundredFrames) {
  g_bgmVolume = 120;
  g_matchDouble = [] { return 1; };  // the first chapter lost: game over
  PlayFromMenu();
  const auto volumes = CallsOf("SetSoundVolume");
  ASSERT_FALSE(volumes.empty());
  EXPECT_EQ(volumes[0].arg(0), 0);  // kaiwa.ogg, the first narration
  EXPECT_EQ(volumes[1].arg(0), 120);
  // The flash: the white screen under the picture at rising, then falling opacity.
  std::vector<int> alphas;
  for (const Call& c : CallsOf("SetBlendMode"))
    if (c.arg(0) == 1) alphas.push_back(static_cast<int>(c.arg(1)));
  ASSERT_GE(alphas.size(), 100u);
  EXPECT_EQ(alphas[0], 0);
  EXPECT_EQ(alphas[59], 118);
  EXPECT_EQ(alphas[60], 255);
  EXPECT_EQ(alphas[99], 138);
  EXPECT_EQ(CallsOf("WaitMilliseconds")[0].arg(0), 300);
  EXPECT_EQ(CallsOf("WaitMilliseconds")[1].arg(0), 500);
  // Lost: game over, back to the menu, the same opening next time.
  EXPECT_EQ(g_scene, 0);
  EXPECT_EQ(g_storyProgress[0], 0);
  EXPECT_EQ(SavedProgress(), 0);
}

TEST_F(StoryTest, ALostMatchReplaysTheSameOpening) {
  g_storyProgress[0] = 2;
  std::vector<std::vector<ShownLine>> openings;
  int result = 1;
  g_matchDouble = [&] {
    openings.push_back(ShownLines());
    ClearLog();
    return result;
  };
  PlayFromMenu();
  EXPECT_EQ(g_scene, 0);
  EXPECT_EQ(g_storyProgress[0], 2);
  result = 0;
  ClearLog();
  PlayFromMenu();
  ASSERT_EQ(openings.size(), 2u);
  ASSERT_EQ(openings[0].size(), 12u);
  ASSERT_EQ(openings[1].size(), 12u);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(openings[0][i].text, openings[1][i].text);
  EXPECT_EQ(g_storyProgress[0], 4);
  EXPECT_EQ(SavedProgress(), 4);
}

TEST_F(StoryTest, TheFirstStoryIsPlayedAsCharacterOne) {
  struct Case {
    int clearState;
    int seat0After;
  };
  for (const Case& c : {Case{0, 10}, Case{1, 50}, Case{2, 50}}) {
    SCOPED_TRACE(c.clearState);
    g_clearState = c.clearState;
    g_storyProgress[0] = 8;
    g_seatCharacter[0] = 50;
    g_matchDouble = [] { return 1; };
    PlayFromMenu();
    EXPECT_EQ(g_seatCharacter[0], c.seat0After);
    const int kOpponents[3] = {20, 60, 90};
    for (int s = 1; s < 4; ++s) EXPECT_EQ(g_seatCharacter[s], kOpponents[s - 1]);
  }
}

TEST_F(StoryTest, TheFinalChapterWithCharacterTwoBelowZeroLeadsToTheTrueEnd) {
  g_saveSlot = 1;
  g_storyProgress[1] = 12;
  std::vector<std::vector<int>> seatsAtMatch;
  g_matchDouble = [&] {
    seatsAtMatch.push_back({g_storyProgress[1], g_seatCharacter[1], g_seatCharacter[2], g_seatCharacter[3]});
    // As the match driver does when a seat of character 2 ends below zero.
    if (g_storyProgress[1] == 12) g_storyProgress[1] = 13;
    return 0;
  };
  PlayFromMenu();
  // Step 12 and its match, then at once the hidden chapter (14) and its match,
  // then the True End (15), all in one pass of the loop.
  const std::vector<std::vector<int>> expected = {{12, 20, 30, 40}, {14, 100, 30, 50}};
  EXPECT_EQ(seatsAtMatch, expected);
  EXPECT_EQ(g_storyProgress[1], 12);
  EXPECT_EQ(g_clearState, 2);
  EXPECT_EQ(g_scene, 0);
  EXPECT_EQ(FieldAt(ReadFileBytes("save.bin"), 20), 12);
}

TEST_F(StoryTest, TheHiddenChapterAndTheTrueEndFromANeverClearedFile) {
  g_saveSlot = 1;
  g_storyProgress[1] = 14;
  std::vector<int> seats;
  g_matchDouble = [&] {
    seats = {g_seatCharacter[1], g_seatCharacter[2], g_seatCharacter[3]};
    return 0;
  };
  PlayFromMenu();
  EXPECT_EQ(seats, (std::vector<int>{100, 30, 50}));
  const std::vector<std::string> sounds = StorySounds();
  const std::vector<std::string> expected = {"music:lasttalk.ogg", "clip:onida.wav", "music:happy.ogg",
                                             "music:ending2.ogg"};
  EXPECT_EQ(sounds, expected);
  EXPECT_EQ(g_clearState, 2);
  EXPECT_EQ(g_storyProgress[1], 12);
  EXPECT_EQ(g_scene, 0);
  const std::string bytes = ReadFileBytes("save.bin");
  EXPECT_EQ(FieldAt(bytes, 0), 2);
  EXPECT_EQ(FieldAt(bytes, 20), 12);
  // Message 3: a True End with nothing cleared before.
  std::vector<std::string> message;
  for (const Call& c : CallsOf("DrawTextWithFont"))
    if (c.arg(0) == 0 && c.arg(1) >= 200 && message.size() < 4) message.push_back(c.call.detail);
  ASSERT_EQ(message.size(), 4u);
  EXPECT_EQ(message[1], std::string("いきなり鬼に打ち勝つとは、あなたこそ真の鬼。"));
  EXPECT_EQ(message[3], std::string("雷鳴麻雀でキャラ選択可能になりました。"));
}

// Where a phase of a step begins: the n-th call (from 1) of `op` whose path
// or text contains `detail` and, unless it is -1, whose first argument is `arg`.
struct PhaseStart {
  const char* op;
  const char* detail;
  double arg;
  int nth;
};

// The frames presented before that call when the step is played through
// with no close (-1 when the step never makes it).
int FramesBefore(const PhaseStart& at) {
  int seen = 0;
  for (const Call& c : LoggedCalls()) {
    if (c.op() != at.op || c.call.detail.find(at.detail) == std::string::npos) continue;
    if (at.arg != -1 && c.arg(0) != at.arg) continue;
    if (++seen == at.nth) return c.frame;
  }
  return -1;
}

TEST_F(StoryTest, AClosedWindowEndsEveryPhaseWithItsProgressRules) {
  // A close ends each phase at once (each loop tests the window before
  // drawing its next frame), but for the prologue's flash: whatever is left
  // of its 100 frames still runs, and nothing after it.
  constexpr int kFlashFrames = 100;
  struct Case {
    const char* name;
    int progress;
    int clearState;
    PhaseStart phase;
    int framesIn;  // the close comes this many frames into the phase
    int progressAfter;
    int sceneAfter;
    bool saved;
    int framesAfterClose = 0;  // frames the step still presents after the close
  };
  const Case cases[] = {
      {"the prologue's first narration", 0, 0, {"WaitMilliseconds", "", 300, 1}, 2, 0, Scene::Story, false,
       kFlashFrames},
      {"the prologue's flash", 0, 0, {"DrawRect", "", 0, 1}, 10, 0, Scene::Story, false, kFlashFrames - 10},
      {"the prologue's flash before its first frame", 0, 0, {"DrawRect", "", 0, 1}, 0, 0, Scene::Story, false,
       kFlashFrames},
      {"the prologue's flash at its brightest", 0, 0, {"DrawRect", "", 0, 1}, 60, 0, Scene::Story, false,
       kFlashFrames - 60},
      {"the prologue's flash at its last frame", 0, 0, {"DrawRect", "", 0, 1}, 99, 0, Scene::Story, false,
       kFlashFrames - 99},
      {"the narration after the flash", 0, 0, {"WaitMilliseconds", "", 300, 2}, 3, 0, Scene::Story, false},
      {"the prologue's picture", 0, 0, {"LoadImageFile", "opening.png", -1, 1}, 1, 0, Scene::Story, false},
      {"the first chapter's card", 0, 0, {"LoadImageFile", "d1w.png", -1, 1}, 1, 0, Scene::Story, false},
      {"the first chapter's fade", 0, 0, {"SetDrawTint", "", 245, 1}, 1, 0, Scene::Story, false},
      {"the prologue's talk", 0, 0, {"LoadImageFile", "dexaie.png", -1, 1}, 4, 0, Scene::Story, false},
      {"a chapter opening's card", 2, 0, {"LoadImageFile", "d2w.png", -1, 1}, 1, 2, Scene::Story, false},
      {"a chapter talk", 2, 0, {"WaitMilliseconds", "", 300, 3}, 2, 2, Scene::Story, false},
      {"an after-match talk", 3, 0, {"WaitMilliseconds", "", 300, 2}, 2, 4, Scene::Options, false},
      {"a preview's scroll", 5, 0, {"LoadImageFile", "nagare.png", -1, 1}, 5, 6, Scene::Options, false},
      {"a preview's line", 5, 0, {"LoadImageFile", "yokoku3.png", -1, 1}, 3, 6, Scene::Options, false},
      {"a preview's card", 5, 0, {"LoadImageFile", "jikai.png", -1, 1}, 1, 6, Scene::Options, false},
      {"the hidden chapter's card", 14, 1, {"LoadImageFile", "d8w.png", -1, 1}, 1, 14, Scene::Story, false},
      {"the Normal End's picture", 13, 0, {"LoadImageFile", "ending.png", -1, 1}, 5, 12, Scene::Options, true},
      {"the Normal End's roll", 13, 0, {"LoadImageFile", "end1.png", -1, 1}, 300, 12, Scene::Options, true},
      // The roll draws the logo in its last 254 frames; the hold then draws it on.
      {"the Normal End's hold", 13, 0, {"DrawImage", "", 252, 255}, 1, 12, Scene::Options, true},
      {"the Normal End's message as it comes up", 13, 0, {"DrawTextWithFont", "", 0, 1}, 0, 12, Scene::Options, true},
      {"the True End's picture", 15, 1, {"LoadImageFile", "ending2.png", -1, 1}, 1, 12, Scene::Options, true},
      {"the True End's message as it comes up", 15, 1, {"DrawTextWithFont", "", 0, 1}, 0, 12, Scene::Options, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same step played through, for the frame its phase begins.
    Start(false);
    g_clearState = c.clearState;
    g_storyProgress[0] = c.progress;
    RunStoryStep();
    const int begins = FramesBefore(c.phase);
    const int closeAt = begins + c.framesIn;
    EXPECT_GE(begins, 0);
    EXPECT_LT(closeAt, headless::FrameCount());
    if (begins < 0 || closeAt >= headless::FrameCount()) continue;
    std::filesystem::remove("save.bin");

    Start(false);
    g_clearState = c.clearState;
    g_storyProgress[0] = c.progress;
    headless::QueueClose(closeAt);
    g_scene = Scene::Story;
    RunStoryStep();
    EXPECT_EQ(g_storyProgress[0], c.progressAfter);
    EXPECT_EQ(g_scene, c.sceneAfter);
    EXPECT_EQ(ReadFileBytes("save.bin") != "<missing>", c.saved);
    // Nothing runs on or waits for the player after the close.
    EXPECT_EQ(headless::FrameCount() - closeAt, c.framesAfterClose);
    if (c.progress == 0) {
      // The prologue's flash shows all its frames, whenever the close came.
      int flashFrames = 0;
      for (const Call& call : CallsOf("SetBlendMode"))
        flashFrames += call.arg(0) == 1;
      EXPECT_EQ(flashFrames, kFlashFrames);
    }
  }
}

TEST_F(StoryTest, TheFreePlaySlotPlaysNothingAndSaves) {
  g_saveSlot = 2;
  g_storyProgress[2] = 100;
  RunStoryStep();
  EXPECT_EQ(headless::FrameCount(), 0);
  EXPECT_EQ(FieldAt(ReadFileBytes("save.bin"), 24), 100);
}

TEST_F(StoryTest, TheChapterCardFadesAndThePreviewScrolls) {
  g_chapterCardImage = 0;
  // A chapter opening: the card over the title until the click, then 25 frames
  // darkening by 10 a frame.
  g_storyProgress[0] = 6;
  RunStoryStep();
  std::vector<int> tints;
  for (const Call& c : CallsOf("SetDrawTint")) tints.push_back(static_cast<int>(c.arg(0)));
  std::vector<int> expected;
  for (int i = 0; i < 25; ++i) expected.push_back(255 - 10 * i);
  expected.push_back(255);
  EXPECT_EQ(tints, expected);
  const auto first = InFrame(CallsOf("DrawImage"), 1);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].arg(1), 0);    // the card
  EXPECT_EQ(first[1].arg(1), 100);  // the title under it
  EXPECT_EQ(CallsOf("LoadImageFile", "title4").size(), 1u);
  EXPECT_EQ(CallsOf("LoadImageFile", "d4w").size(), 1u);

  // A preview: the scroll from 250 to -240, then the preview line, then the
  // next chapter's title under the preview card.
  Start(false);
  g_storyProgress[0] = 7;
  RunStoryStep();
  std::vector<int> scroll;
  for (const Call& c : CallsOf("DrawImage"))
    if (c.arg(1) == 0 && c.arg(0) != 0) scroll.push_back(static_cast<int>(c.arg(0)));
  ASSERT_EQ(scroll.size(), 49u);  // the frame at x 0 is not told apart
  EXPECT_EQ(scroll.front(), 250);
  EXPECT_EQ(scroll.back(), -240);
  const auto loads = CallsOf("LoadImageFile");
  std::vector<std::string> order;
  for (const Call& c : loads) order.push_back(c.call.detail);
  const std::vector<std::string> tail(order.end() - 4, order.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"image\\nagare.png", "image\\yokoku4.png",
                                            "image\\jikai.png", "image\\title5.png"}));
  const auto narration = CallsOf("PlaySoundFromFile", "yokoku4.wav");
  ASSERT_EQ(narration.size(), 1u);
  EXPECT_EQ(narration[0].arg(0), 0);  // played to its end
  // The last frame of the step: the title, then the card over it.
  const auto draws = CallsOf("DrawImage");
  ASSERT_GE(draws.size(), 2u);
  EXPECT_EQ(draws[draws.size() - 2].arg(1), 100);
  EXPECT_EQ(draws[draws.size() - 1].arg(1), 0);
}

// With the stand-in pictures: the portraits in the slots behind each line are
// those the step's table has put there, each step loads each of its portraits
// once and deletes them all, with its last scene picture, by its end.
TEST_F(StoryTest, PortraitsBehindEveryLine) {
  if (!HaveStandInImages()) GTEST_SKIP() << "no stand-in image folder";
  static const int kSlotX[6] = {0, -100, 0, 200, 400, 450};
  for (int p : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14}) {
    SCOPED_TRACE("step " + std::to_string(p));
    Start(true);
    g_storyProgress[0] = p;
    RunStoryStep();
    // The slots the table gives each line.
    std::vector<std::string> expected;
    std::string slots[6];
    std::vector<std::string> portraits;
    for (int i = 0; i < screens::kStorySteps[p].count; ++i) {
      const screens::StoryBeat& b = screens::kStorySteps[p].beats[i];
      if (b.op == BeatOp::Slot) {
        slots[b.arg] = b.text ? std::string("image\\") + b.text + ".png" : "";
        if (b.text && std::find(portraits.begin(), portraits.end(), slots[b.arg]) == portraits.end())
          portraits.push_back(slots[b.arg]);
      }
      if (b.op == BeatOp::Line) expected.push_back(slots[1] + "|" + slots[3] + "|" + slots[4]);
    }
    // The slots drawn in each line's click-wait frames.
    std::vector<std::string> drawn;
    std::string frame[6];
    bool textFrame = false;
    std::string lastLine;
    int linesSeen = 0;
    for (const headless::KitCall& c : headless::CallLog()) {
      if (c.op == "WaitMilliseconds" && c.args[0] == 300) {
        if (linesSeen++ > 0) drawn.push_back(lastLine);
      }
      if (c.op == "DrawImage" && c.args[1] == 130)
        for (int k = 1; k <= 5; ++k)
          if (c.args[0] == kSlotX[k]) frame[k] = c.detail;
      if (IsCell(c)) textFrame = true;
      if (c.op == "PresentBackBuffer") {
        if (textFrame && linesSeen > 0) lastLine = frame[1] + "|" + frame[3] + "|" + frame[4];
        for (std::string& f : frame) f.clear();
        textFrame = false;
      }
    }
    if (linesSeen > 0) drawn.push_back(lastLine);
    // The preview line has no portraits and is not in `expected`.
    if (p % 2 == 1) {
      ASSERT_FALSE(drawn.empty());
      EXPECT_EQ(drawn.back(), "||");
      drawn.pop_back();
    }
    EXPECT_EQ(drawn, expected);
    // Each portrait loaded once and deleted.
    int portraitLoads = 0;
    for (const Call& c : CallsOf("LoadImageFile"))
      if (std::find(portraits.begin(), portraits.end(), c.call.detail) != portraits.end()) ++portraitLoads;
    EXPECT_EQ(portraitLoads, static_cast<int>(portraits.size()));
    EXPECT_LE(portraits.size(), 9u);
    // A deleted handle no longer names its file: the draws tell which file it held.
    std::map<int, std::string> pathOf;
    for (const Call& c : CallsOf("DrawImage")) pathOf[static_cast<int>(c.arg(2))] = c.call.detail;
    std::vector<std::string> deleted;
    for (const Call& c : CallsOf("DeleteImage")) deleted.push_back(pathOf[static_cast<int>(c.arg(0))]);
    for (const std::string& path : portraits)
      EXPECT_NE(std::find(deleted.begin(), deleted.end(), path), deleted.end()) << path;
    ASSERT_FALSE(deleted.empty());
    EXPECT_EQ(CallsOf("DeleteImage").back().arg(0), g_sceneBackground);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(g_portraitSlots[k], -1);
  }
}

// Screenshots of a story run with the stand-in pictures, taken at frames
// found in a first run of the same script.
TEST_F(StoryTest, Screenshots) {
  if (!HaveStandInImages()) GTEST_SKIP() << "no stand-in image folder";
  struct Shot {
    const char* file;
    int progress;
    std::function<int(const std::vector<ShownLine>&)> frame;  // which frame, from the first run
  };
  auto lineContaining = [](const char* words, int into) {
    return [=](const std::vector<ShownLine>& lines) {
      for (const ShownLine& l : lines)
        if (l.text.find(words) != std::string::npos) return l.lastFrame - into;
      return -1;
    };
  };
  const Shot shots[] = {
      {"story_talk_typing.png", 0, lineContaining("悪魔でもいいから", 12)},
      {"story_red_phrase.png", 0, lineContaining("八連続ラス", 0)},
      {"story_narration_red.png", 0, lineContaining("と呼ばれる男", 0)},
      {"story_talk_left_slot.png", 2, lineContaining("手加減してやる", 0)},
      {"story_preview.png", 1, lineContaining("次回", 20)},
  };
  for (const Shot& s : shots) {
    SCOPED_TRACE(s.file);
    Start(true);
    g_storyProgress[0] = s.progress;
    g_scene = Scene::Story;
    RunStoryStep();
    const int frame = s.frame(ShownLines());
    ASSERT_GT(frame, 0);
    const int framesFirst = headless::FrameCount();
    Start(true);
    g_storyProgress[0] = s.progress;
    const std::string path = ShotPath(s.file);
    headless::SetFrameHook([frame, path](int f) {
      headless::SetMouse(400, 300, f % 2 == 1 ? 1 : 0);
      if (f == frame) headless::SaveScreenshot(path, true);
    });
    g_scene = Scene::Story;
    RunStoryStep();
    EXPECT_EQ(headless::FrameCount(), framesFirst);
    EXPECT_NE(ReadFileBytes(path), "<missing>");
  }
  // The chapter card's click wait: its first frame.
  Start(true);
  g_storyProgress[0] = 4;
  const std::string path = ShotPath("story_chapter_card.png");
  headless::SetFrameHook([path](int f) {
    if (f == 1) headless::SaveScreenshot(path, true);
    headless::SetMouse(400, 300, f > 3 && f % 2 == 1 ? 1 : 0);
  });
  g_scene = Scene::Story;
  RunStoryStep();
  EXPECT_NE(ReadFileBytes(path), "<missing>");
}

}  // namespace
