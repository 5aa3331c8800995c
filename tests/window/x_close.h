// x_close.h -- the close request a window manager sends, kept apart from the
// tests: the Xlib headers' macros clash with GoogleTest's names.
#pragma once
#include <string>

// Sends WM_DELETE_WINDOW to `window` on `display`; false when the display
// cannot be opened.
bool SendWindowClose(const std::string& display, unsigned long window);
