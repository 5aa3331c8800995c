// system.cpp -- platform set-up: window, archives, colours, fonts, colour key, seed.
#include "frame/system.h"

#include <ctime>

#include "frame/random.h"
#include "platform/kit.h"

int g_colorWhite;
int g_colorBlack;
int g_colorOrange;
int g_colorGreen;
int g_colorLightGreen;
int g_colorRed;
int g_colorViolet;
int g_colorYellow;
int g_fontLarge;

void MakeColorTable() {
  g_colorWhite = MakeColor(255, 255, 255);
  g_colorBlack = MakeColor(0, 0, 0);
  g_colorOrange = MakeColor(255, 160, 50);
  g_colorGreen = MakeColor(40, 180, 30);
  g_colorLightGreen = MakeColor(160, 255, 50);
  g_colorRed = MakeColor(255, 70, 60);
  g_colorViolet = MakeColor(135, 130, 255);
  g_colorYellow = MakeColor(255, 255, 50);
}

int InitSystem() {
  // The window settings are made before the library starts and take effect there.
  if (ChangeWindowMode(1) == -1) return 2;
  if (SetScreenMode(800, 600, 16, 60) == -1) return 2;
  SetWindowTitle("雷鳴の卓");
  SetLogFileOutput(0);
  if (StartupLibrary() == -1) return 2;

  SetDrawTarget(-2);
  SetUseArchiveFiles(1);
  SetArchiveExtension("dat");
  SetWindowIconResource(101);
  SetRunWhileInactive(0);

  // Colours need the running library's pixel format.
  MakeColorTable();

  SetDefaultFontType(3);
  SetDefaultFontSize(12);
  SetDefaultFontThickness(0);
  g_fontLarge = CreateFontToHandle(nullptr, 40, 0, 3, -1, -1, 0, -1, -1);

  const unsigned long long black = static_cast<unsigned long long>(g_colorBlack);
  SetInputTextColors(black, black, black, black, black, black, black, black, black, black, black,
                     black);
  SetColorKey(255, 255, 255);

  SeedRandom(static_cast<unsigned int>(std::time(nullptr)));
  return 0;
}
