// mouse.cpp -- the once-a-frame mouse poll and the rectangle hit test.
#include "frame/mouse.h"

#include "platform/kit.h"

int g_mouseX;
int g_mouseY;
int g_mouseButtons;
int g_mouseButtonsPrev;
const int kMouseLeft = 1;
const int kMouseRight = 2;

void PollMouse() {
  GetMousePosition(&g_mouseX, &g_mouseY);
  g_mouseButtonsPrev = g_mouseButtons;
  g_mouseButtons = 0;
  const int held = GetMouseButtons();
  // The kit's word has the middle button at 4; the game looks at left and right only.
  if (held & 2) g_mouseButtons += kMouseRight;
  if (held & 1) g_mouseButtons += kMouseLeft;
}

void StartPressWait() {
  PollMouse();
  g_mouseButtonsPrev = g_mouseButtons;
}

int IsMouseInRect(int x1, int y1, int x2, int y2) {
  if (x1 <= g_mouseX && g_mouseX < x2 && y1 <= g_mouseY && g_mouseY < y2) {
    return kMouseLeft + kMouseRight;
  }
  return 0;
}
