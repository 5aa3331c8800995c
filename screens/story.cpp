// story.cpp -- plays the story step of the current slot's progress from its
// beat table (story_script.cpp): the chapter openings, the talks, the
// previews, the prologue's flash, and the save after each step.
#include <cstdio>
#include <cstring>

#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "frame/save_file.h"
#include "frame/system.h"
#include "platform/kit.h"
#include "screens/screens.h"
#include "screens/screens_internal.h"

using namespace screens;

namespace {

constexpr int kMaxStepPortraits = 9;
constexpr int kPreviewTextWait = 80;
constexpr int kFadeFrames = 25;
constexpr int kPreviewScrollFrames = 50;

bool WindowOpen() { return ProcessMessage() == 0; }

void EmptySlots() {
  for (int k = 1; k <= kPortraitSlotCount; ++k) g_portraitSlots[k] = -1;
}

void Replace(int& handle, const char* path) {
  DeleteImage(handle, 0);
  handle = LoadImageFile(path, 0);
}

// Music changes are skipped once the window is closed.
void ChangeMusic(const char* path, int playMode, int volume) {
  if (WindowOpen()) ReplaceMusic(path, volume, playMode);
}

void PlayClip(const char* path, int mode) {
  if (WindowOpen()) PlaySoundFromFile(path, mode);
}

// The portraits a step shows, each loaded once at the step's start.
class StepPortraits {
 public:
  explicit StepPortraits(const StoryStep* step) {
    for (int i = 0; step != nullptr && i < step->count; ++i) {
      const StoryBeat& b = step->beats[i];
      if (b.op != BeatOp::Slot || b.text == nullptr || Find(b.text) >= 0 || count_ == kMaxStepPortraits)
        continue;
      char path[64];
      std::snprintf(path, sizeof path, "image\\%s.png", b.text);
      names_[count_] = b.text;
      handles_[count_] = LoadImageFile(path, 0);
      ++count_;
    }
  }
  ~StepPortraits() { DeleteAll(); }
  void DeleteAll() {
    for (int i = 0; i < count_; ++i) DeleteImage(handles_[i], 0);
    count_ = 0;
  }
  StepPortraits(const StepPortraits&) = delete;
  StepPortraits& operator=(const StepPortraits&) = delete;

  int Handle(const char* name) const {
    const int i = Find(name);
    return i < 0 ? -1 : handles_[i];
  }

 private:
  int Find(const char* name) const {
    for (int i = 0; i < count_; ++i)
      if (std::strcmp(names_[i], name) == 0) return i;
    return -1;
  }
  const char* names_[kMaxStepPortraits] = {};
  int handles_[kMaxStepPortraits] = {};
  int count_ = 0;
};

constexpr int kWaitTitleThenCard = 2;

// Frames until a new left press (none at all once the window is closed),
// showing the card and the title in the given order, or the background alone.
// Only a press made once the wait has begun counts: a click made while the
// pictures loaded or in the last frame of a preview line is not a click on
// the card.
void ClickWait(int shows) {
  StartPressWait();
  while (WindowOpen()) {
    if (IsNewPress(kMouseLeft)) break;
    PollMouse();
    if (shows == kWaitBackground) {
      DrawImage(0, 0, g_sceneBackground, 0);
    } else if (shows == kWaitCardThenTitle) {
      DrawImage(0, 0, g_chapterCardImage, 0);
      DrawImage(0, 100, g_sceneBackground, 0);
    } else {
      DrawImage(0, 100, g_sceneBackground, 0);
      DrawImage(0, 0, g_chapterCardImage, 0);
    }
    EndFrame();
  }
}

void FadeCard() {
  for (int i = 0; i < kFadeFrames && WindowOpen(); ++i) {
    const int t = 255 - 10 * i;
    SetDrawTint(t, t, t);
    DrawImage(0, 0, g_chapterCardImage, 0);
    DrawImage(0, 100, g_sceneBackground, 0);
    EndFrame();
  }
  SetDrawTint(255, 255, 255);
}

// The explosion of the prologue: a white flash of 100 frames that nothing
// cuts short, not even a closed window; only its sound waits for an open one.
void Flash() {
  WaitMilliseconds(500);
  if (WindowOpen()) PlaySoundHandle(g_seDamage, 1, 1);
  for (int f = 0; f < 100; ++f) {
    const int alpha = f < 60 ? 2 * f : 255 - 3 * (f - 60);
    DrawRect(0, 0, 801, 601, g_colorWhite, 1);
    SetBlendMode(1, alpha);
    DrawImage(0, 0, g_sceneBackground, 0);
    EndFrame();
  }
  SetBlendMode(0, 0);
}

// Chapters 2-7 open with their title voice, the hidden chapter (8) with its
// own music, which also carries its talk.
void ChapterOpening(int chapter) {
  char path[64];
  if (chapter == 8) {
    ChangeMusic("image\\lasttalk.ogg", 3, g_bgmVolume);
  } else {
    std::snprintf(path, sizeof path, "image\\d%dt.wav", chapter);
    ChangeMusic(path, 1, g_bgmVolume);
  }
  std::snprintf(path, sizeof path, "image\\title%d.png", chapter);
  Replace(g_sceneBackground, path);
  std::snprintf(path, sizeof path, "image\\d%dw.png", chapter);
  Replace(g_chapterCardImage, path);
  ClickWait(kWaitCardThenTitle);
  FadeCard();
  if (chapter != 8) ChangeMusic("image\\kaiwa.ogg", 3, g_bgmVolume);
  Replace(g_sceneBackground, "image\\dexaie.png");
}

// The end of every after-match talk: the preview of chapter k + 1, then the
// progress moves on and the game goes back to the main menu.
void Preview(const char* line, int progress, int playerTextWait) {
  const int k = (progress + 1) / 2;
  char path[64];
  std::snprintf(path, sizeof path, "image\\yokoku0%d.ogg", k);
  ChangeMusic(path, 1, g_bgmVolume);
  Replace(g_sceneBackground, "image\\nagare.png");
  for (int i = 0; i < kPreviewScrollFrames && WindowOpen(); ++i) {
    DrawImage(250 - 10 * i, 0, g_sceneBackground, 0);
    EndFrame();
  }
  std::snprintf(path, sizeof path, "image\\yokoku%d.png", k);
  Replace(g_sceneBackground, path);
  g_textWait = kPreviewTextWait;
  ShowDialogue(line, 0, 2);
  g_textWait = playerTextWait;
  Replace(g_chapterCardImage, "image\\jikai.png");
  std::snprintf(path, sizeof path, "image\\title%d.png", k + 1);
  Replace(g_sceneBackground, path);
  ClickWait(kWaitTitleThenCard);
  std::snprintf(path, sizeof path, "image\\yokoku%d.wav", k);
  PlayClip(path, 0);
  g_storyProgress[g_saveSlot] = progress + 1;
  g_scene = Scene::Menu;
}

void PlayStep(const StoryStep& step, const StepPortraits& portraits, int progress,
              int playerTextWait) {
  for (int i = 0; i < step.count; ++i) {
    const StoryBeat& b = step.beats[i];
    switch (b.op) {
      case BeatOp::Background: Replace(g_sceneBackground, b.text); break;
      case BeatOp::Card: Replace(g_chapterCardImage, b.text); break;
      case BeatOp::Music: ChangeMusic(b.text, b.arg, g_bgmVolume); break;
      case BeatOp::MutedMusic: ChangeMusic(b.text, 3, 0); break;
      case BeatOp::Slot:
        if (b.arg >= 1 && b.arg <= kPortraitSlotCount)
          g_portraitSlots[b.arg] = b.text ? portraits.Handle(b.text) : -1;
        break;
      case BeatOp::Clip: PlayClip(b.text, 1); break;
      case BeatOp::Line: ShowDialogue(b.text, b.arg, 0); break;
      case BeatOp::Preview: Preview(b.text, progress, playerTextWait); break;
      case BeatOp::Flash: Flash(); break;
      case BeatOp::DiscardSound:
        if (WindowOpen()) PlaySoundHandle(g_seDiscard, 0, 1);
        break;
      case BeatOp::ClickWait: ClickWait(b.arg); break;
      case BeatOp::Fade: FadeCard(); break;
      case BeatOp::ChapterOpening: ChapterOpening(b.arg); break;
      case BeatOp::Opponents:
        for (int s = 1; s < kSeatCount; ++s) g_seatCharacter[s] = kChapterOpponents[b.arg][s - 1];
        break;
      case BeatOp::Ending:
        RunEnding(b.arg);
        g_scene = Scene::Menu;
        break;
    }
  }
}

}  // namespace

void RunStoryStep() {
  SetDefaultFontSize(20);
  const int playerTextWait = g_textWait;
  if (g_clearState == 0) g_seatCharacter[Seat::Player] = 10;
  EmptySlots();
  const int progress = CurrentStoryProgress();
  // A value without a step (free play's) plays nothing.
  const StoryStep* step =
      progress >= 0 && progress < kStoryStepCount ? &kStorySteps[progress] : nullptr;
  StepPortraits portraits(step);
  if (step) PlayStep(*step, portraits, progress, playerTextWait);
  // The endings have saved for themselves.
  if (progress != StoryProgress::NormalEnd && progress != StoryProgress::TrueEnd && WindowOpen())
    WriteSaveFile();
  g_textWait = playerTextWait;
  EmptySlots();
  portraits.DeleteAll();
  DeleteImage(g_sceneBackground, 0);
}
