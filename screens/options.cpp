// options.cpp -- the options screen: the main page with its sliding arrow,
// the three value editors and the immediate reset. The rules, erase and totals
// pages are in options_pages.cpp.
#include <climits>

#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "frame/save_file.h"
#include "frame/system.h"
#include "platform/kit.h"
#include "screens/screens.h"
#include "screens/screens_internal.h"

namespace screens {

const ValueEditor kValueEditors[3] = {
    {&g_textWait, 10, 0, 90, {228, 70, 260, 110}, 228, 77, {308, 70, 340, 110}, 308, 77},
    {&g_bgmVolume, 1, 0, 255, {240, 111, 280, 140}, 240, 111, {320, 111, 360, 140}, 320, 111},
    {&g_seVolume, 1, 0, 255, {255, 140, 290, 180}, 255, 140, {335, 140, 370, 180}, 335, 140},
};

int SteppedValue(int value, int step, int lo, int hi) {
  // 64 bits: a value read from "save.bin" may sit anywhere in the int range.
  long long v = static_cast<long long>(value) + step;
  if (v < lo) v = lo;
  if (v > hi) v = hi;
  return static_cast<int>(v);
}

void DrawOptionsMainPage(int mainPage) {
  DrawRect(0, 0, 801, 601, g_colorWhite, 1);
  DrawImage(0, 0, g_menuBackground, 1);
  DrawImage(0, 0, mainPage, 1);
  DrawFormattedText(283, 87, g_colorWhite, "%d", g_textWait / 10);
  DrawFormattedText(g_bgmVolume > 99 ? 285 : 291, 121, g_colorWhite, "%d", g_bgmVolume);
  DrawFormattedText(g_seVolume > 99 ? 300 : 306, 150, g_colorWhite, "%d", g_seVolume);
}

void DrawValueEditor(const ValueEditor& e, int mainPage, int arrow) {
  DrawOptionsMainPage(mainPage);
  if (*e.value < e.max) DrawImage(e.plusX, e.plusY, arrow, 1);
  if (*e.value > e.min) DrawImageMirrored(e.minusX, e.minusY, arrow, 1);
}

}  // namespace screens

using namespace screens;

namespace {

constexpr int kBackRow = 10;
constexpr int kMainRows[8] = {0, 1, 2, 3, 4, 5, 6, kBackRow};

// Row n of the main page covers y 85 + 32n to 116 + 32n at the left.
Rect MainRowHover(int row) { return {0, 85 + 32 * row, 250, 117 + 32 * row}; }

// A value editor: a step at each new press on an arrow, and while the left
// button stays on it a step 30 frames after the press and then every 2 frames.
// Holding the right button leaves it; only then does a volume reach the sounds.
void RunValueEditor(int row, int mainPage, int arrow) {
  const ValueEditor& e = kValueEditors[row];
  PlaySoundHandle(g_seConfirm, 1, 1);
  int repeatFrames = 0;  // frames since the last press; a repeat step comes at 30
  while (ProcessMessage() == 0 && !IsHeld(kMouseRight)) {
    PollMouse();
    int& value = *e.value;
    const int direction = IsMouseIn(e.plus) ? 1 : IsMouseIn(e.minus) ? -1 : 0;
    if (IsNewPress(kMouseLeft) && direction != 0) {
      value = SteppedValue(value, direction * e.step, e.min, e.max);
      repeatFrames = 0;
    } else if (IsHeld(kMouseLeft) && repeatFrames == 30 && direction != 0) {
      value = SteppedValue(value, direction * e.step, e.min, e.max);
      repeatFrames = 28;
    }
    ++repeatFrames;
    value = SteppedValue(value, 0, e.min, e.max);  // a value read from "save.bin" too
    DrawValueEditor(e, mainPage, arrow);
    EndFrame();
  }
  if (row == 1) SetSoundVolume(g_bgmVolume, g_bgmHandle);
  if (row == 2) ApplyEffectVolume();
  PlaySoundHandle(g_seConfirm, 1, 1);
}

// Text speed and both volumes back to their start values, heard at once.
void ResetSpeedAndVolumes() {
  g_textWait = 20;
  g_bgmVolume = 80;
  g_seVolume = 80;
  SetSoundVolume(g_bgmVolume, g_bgmHandle);
  ApplyEffectVolume();
  PlaySoundHandle(g_seConfirm, 1, 1);
}

// The arrow moves in 11 frames that neither poll nor pump, and stops 2 pixels
// a row short; the next frame puts it on its row.
void SlideArrow(int from, int to, int mainPage, int arrow) {
  for (int step = 0; step <= 30; step += 3) {
    DrawOptionsMainPage(mainPage);
    DrawImage(-5, 32 * from + (to - from) * step + 77, arrow, 1);
    EndFrame();
  }
}

}  // namespace

int RunOptions() {
  g_mouseButtonsPrev = g_mouseButtons;
  const int arrow = LoadImageFile("image\\yajirusi4.png", 0);
  const int mainPage = LoadImageFile("image\\optiongamen.png", 0);
  const int rulesPage = LoadImageFile("image\\optiongamen2.png", 0);
  int row = 0;
  int arrowRow = 0;

  for (;;) {
    // The back row acts here: the click that ended the cursor loop on it is still held.
    if (ProcessMessage() != 0 || (IsHeld(kMouseLeft) && row == kBackRow)) {
      PlaySoundHandle(g_seConfirm, 1, 1);
      break;
    }
    bool rightPressed = false;
    bool leftPressed = false;
    while (ProcessMessage() == 0) {
      if (IsNewPress(kMouseLeft)) {
        leftPressed = true;
        break;
      }
      PollMouse();
      if (IsNewPress(kMouseRight)) {
        rightPressed = true;
        break;
      }
      for (int r : kMainRows)
        if (IsMouseIn(MainRowHover(r))) row = r;
      if (row != arrowRow) {
        PlaySoundHandle(g_seCursor, 1, 1);
        SlideArrow(arrowRow, row, mainPage, arrow);
      }
      arrowRow = row;
      DrawOptionsMainPage(mainPage);
      DrawImage(-2, 32 * row + 77, arrow, 1);
      EndFrame();
    }
    if (rightPressed) break;  // silently
    // The row acts on the press; a closed window is left at the top of the loop.
    if (!leftPressed) continue;

    switch (row) {
      case 0:
      case 1:
      case 2: RunValueEditor(row, mainPage, arrow); break;
      case 3: RunRulesPage(rulesPage); break;
      case 4: ResetSpeedAndVolumes(); break;
      case 5: RunErasePage(); break;
      case 6: RunTotalsPage(); break;
      default: break;
    }
    g_mouseButtonsPrev = kMouseLeft + kMouseRight;
  }

  g_mouseButtons = 0;
  g_mouseButtonsPrev = kMouseLeft;
  g_scene = Scene::BackToMenu;
  // After a close the settings of this visit are dropped: the old file stays.
  if (ProcessMessage() == 0) WriteSaveFile();
  DeleteImage(arrow, 0);
  DeleteImage(mainPage, 0);
  DeleteImage(rulesPage, 0);
  DeleteSound(g_bgmHandle, 0);  // the main menu starts its music again
  return 0;
}
