// dialogue.cpp -- the story's dialogue box: the scene behind it, the typing
// of a line into the message window, the click wait, and the four portrait
// animations that share the scene.
#include <algorithm>
#include <cstring>

#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "frame/system.h"
#include "platform/kit.h"
#include "screens/screens_internal.h"

int g_portraitSlots[kPortraitSlotCount + 1] = {-1, -1, -1, -1, -1, -1};
int g_chapterCardImage = 0;
int g_dialogueCursorImage = 0;

namespace screens {

namespace {

// Where each slot's portrait stands behind a line, and where the bubble tail
// points for each speaker (index 0 unused: narration has no tail).
constexpr int kSlotX[kPortraitSlotCount + 1] = {0, -100, 0, 200, 400, 450};
constexpr int kSlotY = 130;
constexpr int kTailX[kPortraitSlotCount + 1] = {0, 50, 200, 350, 550, 650};
constexpr int kTailY = 336;
constexpr int kWindowY = 400;

// The window's grid of two-byte cells.
constexpr int kRows = 5;
constexpr int kColumns = 25;
constexpr int kCellPitch = 25;
constexpr int kTextX = 60;
constexpr int kTextY = 430;

// Past this many revealed bytes the window scrolls, 40 bytes at a time.
constexpr int kScrollFrom = 200;
constexpr int kScrollStep = 40;
constexpr int kShowAllLimit = 2000;

// The portraits' resting places in the animations.
constexpr int kRestX[kPortraitSlotCount + 1] = {0, 0, 110, 220, 330, 440};
constexpr int kRestY = 70;

// The text speed's range in the options. A stored value outside it (a
// damaged or hand-edited "save.bin") types as the nearer end; the stored
// value itself stays until the player changes it.
constexpr int kFastestTextWait = 0;
constexpr int kSlowestTextWait = 90;

int TextLength(const char* text) { return text ? static_cast<int>(std::strlen(text)) : 0; }

void DrawScene(int tail) {
  DrawImage(0, 0, g_sceneBackground, 0);
  for (int k = 1; k <= kPortraitSlotCount; ++k) DrawImage(kSlotX[k], kSlotY, g_portraitSlots[k], 1);
  if (tail >= 1 && tail <= kPortraitSlotCount) DrawImage(kTailX[tail], kTailY, g_bubbleTailImage, 1);
  DrawImage(0, kWindowY, g_messageWindowImage, 1);
}

void DrawCells(const char* text, int n, WalkStop stop) {
  DialogueCell cells[kDialogueCellCount];
  const int count = WalkDialogueText(text, n, stop, cells);
  for (int i = 0; i < count; ++i)
    DrawTextAt(cells[i].x, cells[i].y, cells[i].text, cells[i].red ? g_colorRed : g_colorWhite, 0);
}


}  // namespace

int WalkDialogueText(const char* text, int n, WalkStop stop, DialogueCell* out) {
  const int length = TextLength(text);
  int pos = 0;
  if (n > kScrollFrom) pos = (n - 2) / kScrollStep * kScrollStep - (kScrollFrom - kScrollStep);
  bool red = false;
  int count = 0;
  // Every read stays at or before the terminating NUL: the walk ends there
  // whatever n and the stop rule say.
  while (count < kRows * kColumns && pos < length) {
    if (text[pos] == '$' && !red) {
      ++pos;
      red = true;
    }
    if (text[pos] == '$' && red) {
      ++pos;
      red = false;
    }
    if (pos >= length) break;
    DialogueCell& cell = out[count];
    cell.x = kTextX + kCellPitch * (count % kColumns);
    cell.y = kTextY + kCellPitch * (count / kColumns);
    cell.text[0] = text[pos];
    cell.text[1] = pos + 1 < length ? text[pos + 1] : '\0';
    cell.text[2] = '\0';
    cell.red = red;
    ++count;
    pos += 2;
    if (stop == WalkStop::Typing ? pos >= n : pos == n) break;
  }
  return count;
}

void ShowDialogue(const char* text, int tail, int mode) {
  const int length = TextLength(text);
  const bool preview = mode == 2;
  int n = 0;
  PollMouse();
  if (!preview && IsHeld(kMouseRight)) {
    // Hurried from the start: the whole line at once.
    while (n < length && n < kShowAllLimit) n += 2;
  } else {
    WaitMilliseconds(300);
    const int textWait = std::clamp(g_textWait, kFastestTextWait, kSlowestTextWait);
    for (;;) {
      if (ProcessMessage() != 0) return;
      DrawScene(tail);
      DrawCells(text, n, WalkStop::Typing);
      n += 2;
      EndFrame();
      int passes = 0;
      while (ProcessMessage() == 0) {
        if (passes >= textWait || (!preview && IsHeld(kMouseRight))) break;
        PollMouse();
        ++passes;
        if (preview || !IsHeld(kMouseRight)) WaitMilliseconds(1);  // held: ends at the next pass
      }
      if (ProcessMessage() != 0) return;
      if (n >= length) break;
    }
  }

  // The click wait, with the whole text and the swinging continue marker.
  // Nothing reads the mouse while a line types at text wait 0, so a click
  // made then is still pending here; it was made before the line was
  // complete and does not close the box.
  StartPressWait();
  int swing = 0;
  int direction = 1;
  while (ProcessMessage() == 0) {
    PollMouse();
    DrawScene(tail);
    DrawCells(text, n, WalkStop::ClickWait);
    DrawImage(750, 530 + swing, g_dialogueCursorImage, 1);
    EndFrame();
    if (IsNewPress(kMouseLeft)) {
      PlaySoundHandle(g_seConfirm, 1, 1);
      return;
    }
    if (IsHeld(kMouseRight) || preview) return;
    swing += direction;
    if (swing > 10) direction = -1;
    if (swing < -10) direction = 1;
  }
}

namespace {

// One frame of an animation: the background, the slots at rest except the
// chosen one, which `drawChosen` draws, and the window.
template <typename DrawChosen>
void AnimationFrame(int slot, int windowY, DrawChosen drawChosen) {
  DrawImage(0, 0, g_sceneBackground, 0);
  for (int k = 1; k <= kPortraitSlotCount; ++k) {
    if (k == slot) drawChosen(g_portraitSlots[k]);
    else DrawImage(kRestX[k], kRestY, g_portraitSlots[k], 1);
  }
  DrawImage(0, windowY, g_messageWindowImage, 1);
  EndFrame();
}

bool ValidSlot(int slot) { return slot >= 1 && slot <= kPortraitSlotCount; }

}  // namespace

void SlidePortraitIn(int slot) {
  if (!ValidSlot(slot)) return;
  for (int i = 0; i <= 300; i += 10) {
    static constexpr int kFrom[kPortraitSlotCount + 1] = {0, -300, -190, -380, 630, 740};
    static constexpr int kStep[kPortraitSlotCount + 1] = {0, 1, 1, 2, -1, -1};
    const int x = kFrom[slot] + kStep[slot] * i;
    AnimationFrame(slot, kWindowY, [&](int image) { DrawImage(x, kRestY, image, 1); });
  }
}

void SlidePortraitOut(int slot) {
  if (!ValidSlot(slot)) return;
  for (int i = 0; i <= 300; i += 10) {
    static constexpr int kStep[kPortraitSlotCount + 1] = {0, -1, -1, -2, 1, 1};
    const int x = kRestX[slot] + kStep[slot] * i;
    AnimationFrame(slot, kWindowY, [&](int image) { DrawImage(x, kRestY, image, 1); });
  }
}

void BrightenPortrait(int slot) {
  if (!ValidSlot(slot)) return;
  for (int t = 0; t <= 250; t += 10) {
    AnimationFrame(slot, 300, [&](int image) {
      SetDrawTint(t, t, t);
      DrawImage(kRestX[slot], kRestY, image, 1);
      SetDrawTint(255, 255, 255);
    });
  }
}

void FadePortrait(int slot) {
  if (!ValidSlot(slot)) return;
  for (int a = 255; a >= 5; a -= 10) {
    AnimationFrame(slot, 300, [&](int image) {
      SetBlendMode(1, a);
      DrawImage(kRestX[slot], kRestY, image, 1);
      SetBlendMode(0, 0);
    });
  }
}

}  // namespace screens
