// screen_kit.cpp -- the small verbs every screen's frame is made of, and the
// plain text pages of the stand-in screens.
#include "frame/assets.h"
#include "frame/mouse.h"
#include "frame/system.h"
#include "platform/kit.h"
#include "screens/screens_internal.h"

namespace screens {

void SwallowHeldButtons() {
  PollMouse();
  g_mouseButtonsPrev = g_mouseButtons;
}

void EndFrame() {
  PresentBackBuffer();
  ClearDrawTarget();
}

void DrawBackdrop(const char* title) {
  DrawRect(0, 0, 801, 601, MakeColor(20, 30, 60), 1);
  DrawRect(0, 0, 801, 70, MakeColor(40, 60, 110), 1);
  SetDefaultFontSize(28);
  DrawTextAt(30, 20, title, g_colorWhite, g_colorBlack);
  SetDefaultFontSize(20);
}

void DrawItem(const MenuItem& item, bool highlighted) {
  const int face = highlighted ? MakeColor(230, 200, 60) : MakeColor(70, 80, 120);
  DrawRect(item.x1, item.y1, item.x2, item.y2, face, 1);
  DrawRect(item.x1, item.y1, item.x2, item.y2, g_colorWhite, 0);
  DrawTextAt(item.x1 + 16, item.y1 + (item.y2 - item.y1 - 20) / 2, item.text,
             highlighted ? g_colorBlack : g_colorWhite, highlighted ? g_colorWhite : g_colorBlack);
}

int HoveredItem(const MenuItem* items, int count) {
  for (int i = 0; i < count; ++i) {
    if (IsMouseInRect(items[i].x1, items[i].y1, items[i].x2, items[i].y2)) return i;
  }
  return -1;
}

bool ShowTextPage(const char* title, const char* const* lines, int count) {
  SwallowHeldButtons();
  while (ProcessMessage() == 0) {
    PollMouse();
    DrawBackdrop(title);
    for (int i = 0; i < count; ++i) DrawTextAt(60, 130 + 36 * i, lines[i], g_colorWhite, g_colorBlack);
    DrawTextAt(60, 540, "左クリックで進む", g_colorYellow, g_colorBlack);
    EndFrame();
    if (IsNewPress(kMouseLeft)) {
      PlaySoundHandle(g_seConfirm, 1, 1);
      return true;
    }
  }
  return false;
}

}  // namespace screens

namespace screens {

bool IsMouseIn(const Rect& r) { return IsMouseInRect(r.x1, r.y1, r.x2, r.y2) != 0; }

}  // namespace screens
