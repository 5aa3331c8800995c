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

int SteppedValue(int value, int step, int lo, int hi) {
  // 64 bits: a value read from "save.bin" may sit anywhere in the int range.
  long long v = static_cast<long long>(value) + step;
  if (v < lo) v = lo;
  if (v > hi) v = hi;
  return static_cast<int>(v);
}

Rect OptionsRowHover(int row) { return {0, 85 + 32 * row, 250, 117 + 32 * row}; }

void DrawOptionsMainPage(int mainPage) {
  DrawRect(0, 0, 801, 601, g_colorWhite, 1);
  DrawImage(0, 0, g_menuBackground, 1);
  DrawImage(0, 0, mainPage, 1);
  for (const OptionsRowLine& line : kOptionsRows) {
    const int* value = line.editor.value;
    if (value == nullptr) continue;
    const ValueText& t = line.text;
    DrawFormattedText(*value > 99 ? t.wideX : t.x, t.y, g_colorWhite, "%d", *value / t.divisor);
  }
}

void DrawValueEditor(const ValueEditor& e, int mainPage, int arrow) {
  DrawOptionsMainPage(mainPage);
  if (*e.value < e.max) DrawImage(e.plusX, e.plusY, arrow, 1);
  if (*e.value > e.min) DrawImageMirrored(e.minusX, e.minusY, arrow, 1);
}

}  // namespace screens

using namespace screens;

namespace {

// A value editor: a step at each new press on an arrow, and while the left
// button stays on it a step 30 frames after the press and then every 2 frames.
// Holding the right button leaves it; only then does a volume reach the sounds.
void RunValueEditor(const OptionsRowLine& line, const OptionsPictures& pictures) {
  const ValueEditor& e = line.editor;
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
    DrawValueEditor(e, pictures.mainPage, pictures.arrow);
    EndFrame();
  }
  if (line.onLeave != nullptr) line.onLeave();
  PlaySoundHandle(g_seConfirm, 1, 1);
}

void OpenRulesPage(const OptionsRowLine&, const OptionsPictures& pictures) {
  RunRulesPage(pictures.rulesPage);
}

// Text speed and both volumes back to their start values, heard at once.
void ResetSpeedAndVolumes(const OptionsRowLine&, const OptionsPictures&) {
  g_textWait = 20;
  g_bgmVolume = 80;
  g_seVolume = 80;
  ApplyMusicVolume();
  ApplyEffectVolume();
  PlaySoundHandle(g_seConfirm, 1, 1);
}

void OpenErasePage(const OptionsRowLine&, const OptionsPictures&) { RunErasePage(); }

void OpenTotalsPage(const OptionsRowLine&, const OptionsPictures&) { RunTotalsPage(); }

}  // namespace

namespace screens {

const OptionsRowLine kOptionsRows[8] = {
    // row, value editor: value, step, range, minus arrow (hit, drawn at), plus arrow;
    // the value's place: x, x above 99, y, shown divided by; applied on leaving; the click
    {OptionsRow::TextSpeed,
     {&g_textWait, 10, 0, 90, {228, 70, 260, 110}, 228, 77, {308, 70, 340, 110}, 308, 77},
     {283, 283, 87, 10}, nullptr, RunValueEditor},
    {OptionsRow::MusicVolume,
     {&g_bgmVolume, 1, 0, 255, {240, 111, 280, 140}, 240, 111, {320, 111, 360, 140}, 320, 111},
     {291, 285, 121, 1}, ApplyMusicVolume, RunValueEditor},
    {OptionsRow::EffectVolume,
     {&g_seVolume, 1, 0, 255, {255, 140, 290, 180}, 255, 140, {335, 140, 370, 180}, 335, 140},
     {306, 300, 150, 1}, ApplyEffectVolume, RunValueEditor},
    {OptionsRow::Rules, {}, {}, nullptr, OpenRulesPage},
    {OptionsRow::Reset, {}, {}, nullptr, ResetSpeedAndVolumes},
    {OptionsRow::Erase, {}, {}, nullptr, OpenErasePage},
    {OptionsRow::Totals, {}, {}, nullptr, OpenTotalsPage},
    {OptionsRow::Back, {}, {}, nullptr, nullptr},  // left by the main loop
};

}  // namespace screens

namespace {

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
  const OptionsPictures pictures = {LoadImageFile("image\\yajirusi4.png", 0),
                                    LoadImageFile("image\\optiongamen.png", 0),
                                    LoadImageFile("image\\optiongamen2.png", 0)};
  int row = 0;
  int arrowRow = 0;

  for (;;) {
    // The back row acts here: the click that ended the cursor loop on it is still held.
    if (ProcessMessage() != 0 || (IsHeld(kMouseLeft) && row == OptionsRow::Back)) {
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
      for (const OptionsRowLine& line : kOptionsRows)
        if (IsMouseIn(OptionsRowHover(line.row))) row = line.row;
      if (row != arrowRow) {
        PlaySoundHandle(g_seCursor, 1, 1);
        SlideArrow(arrowRow, row, pictures.mainPage, pictures.arrow);
      }
      arrowRow = row;
      DrawOptionsMainPage(pictures.mainPage);
      DrawImage(-2, 32 * row + 77, pictures.arrow, 1);
      EndFrame();
    }
    if (rightPressed) break;  // silently
    // The row acts on the press; a closed window is left at the top of the loop.
    if (!leftPressed) continue;

    for (const OptionsRowLine& line : kOptionsRows)
      if (line.row == row && line.act != nullptr) line.act(line, pictures);
    g_mouseButtonsPrev = kMouseLeft + kMouseRight;
  }

  g_mouseButtons = 0;
  g_mouseButtonsPrev = kMouseLeft;
  g_scene = Scene::BackToMenu;
  // After a close the settings of this visit are dropped: the old file stays.
  if (ProcessMessage() == 0) WriteSaveFile();
  DeleteImage(pictures.arrow, 0);
  DeleteImage(pictures.mainPage, 0);
  DeleteImage(pictures.rulesPage, 0);
  DeleteSound(g_bgmHandle, 0);  // the main menu starts its music again
  return 0;
}
