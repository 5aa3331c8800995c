// x11_title.cpp -- the window's older title property (WM_NAME) on X.
//
// SDL writes WM_NAME in the character set of the C library's locale; the game
// runs in the "C" locale, where the UTF-8 title is taken for Latin-1, so
// taskbars and tools that read WM_NAME (not _NET_WM_NAME) would show mojibake
// or not find the window by its name. Here it is written again as the X
// standard's compound text, which every X client decodes whatever its locale.
// Kept apart from the back-end: the Xlib headers' macros clash with other names.
#include <SDL.h>
#include <SDL_syswm.h>

#include <string>

#ifdef RAIMEI_KIT_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace kit {

void SetLegacyWindowTitle(SDL_Window* window, const std::string& titleUtf8) {
#if defined(RAIMEI_KIT_X11) && defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  std::string text = titleUtf8;
  char* list[] = {text.data()};
  XTextProperty property{};
  if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &property) != Success) return;
  XSetWMName(display, info.info.x11.window, &property);
  XFree(property.value);
  XFlush(display);
#else
  (void)window;
  (void)titleUtf8;
#endif
}

}  // namespace kit
