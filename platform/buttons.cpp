// buttons.cpp -- the mouse buttons as a poll reads them (see kit_internal.h).
#include "platform/kit_internal.h"

namespace kit {

void ButtonLatch::Set(int held, int x, int y) {
  const int newly = held & ~held_;
  if (newly != 0) {
    pressed_ |= newly;
    pressX_ = x;
    pressY_ = y;
  }
  held_ = held;
}

int ButtonLatch::Read() {
  const int word = held_ | pressed_;
  pressed_ = 0;
  return word;
}

bool ButtonLatch::ShortPressAt(int* x, int* y) const {
  if ((pressed_ & ~held_) == 0) return false;
  *x = pressX_;
  *y = pressY_;
  return true;
}

}  // namespace kit
