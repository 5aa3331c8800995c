// x_close.cpp -- WM_DELETE_WINDOW through Xlib.
#include "x_close.h"

#include <X11/Xlib.h>

// XSendEvent gets an empty event mask, so the X server hands the message to the client that
// created `window`, whatever events it selected. A zero status from that call also gives false.
bool SendWindowClose(const std::string& display, unsigned long window) {
  Display* d = XOpenDisplay(display.c_str());
  if (!d) return false;
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  const Status ok = XSendEvent(d, window, False, NoEventMask, &e);
  XFlush(d);
  XCloseDisplay(d);
  return ok != 0;
}
