// system.h -- platform set-up, the colour table and the large font.
#pragma once

extern int g_colorWhite;
extern int g_colorBlack;
extern int g_colorOrange;
extern int g_colorGreen;
extern int g_colorLightGreen;
extern int g_colorRed;
extern int g_colorViolet;
extern int g_colorYellow;
extern int g_fontLarge;

// The game's colours, made for the running library's pixel format.
void MakeColorTable();

// 0 when set-up is complete, 2 when the window mode, the screen mode or the
// library start failed.
int InitSystem();
