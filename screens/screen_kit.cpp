// screen_kit.cpp -- the small verbs every screen's frame is made of.
#include "frame/assets.h"
#include "frame/mouse.h"
#include "frame/system.h"
#include "platform/kit.h"
#include "screens/screens_internal.h"

namespace screens {

void EndFrame() {
  PresentBackBuffer();
  ClearDrawTarget();
}

int MakeFont(int size) { return CreateFontToHandle(nullptr, size, 0, 3, -1, -1, 0, -1, -1); }

bool IsMouseIn(const Rect& r) { return IsMouseInRect(r.x1, r.y1, r.x2, r.y2) != 0; }

}  // namespace screens
