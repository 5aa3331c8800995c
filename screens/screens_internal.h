// screens_internal.h -- what the screens between matches share: the small
// verbs of a frame, the stand-in text pages, the ending and the chapter table.
#pragma once

namespace screens {

// A clickable item of a stand-in page: its label and rectangle.
struct MenuItem {
  const char* text;
  int x1, y1, x2, y2;
};

// A button still held from the previous screen is not a new press.
void SwallowHeldButtons();
// Presents the frame and clears the draw target for the next one.
void EndFrame();

// The stand-in page furniture: a backdrop with a title, an item, the item the
// mouse is over (-1 for none).
void DrawBackdrop(const char* title);
void DrawItem(const MenuItem& item, bool highlighted);
int HoveredItem(const MenuItem* items, int count);
// A page that shows `lines` until a new left press (or the window's close).
// False when the window was closed.
bool ShowTextPage(const char* title, const char* const* lines, int count);

// The three opponents of each chapter opening (progress / 2): chapters one to
// six, the final chapter and the hidden chapter.
extern const int kChapterOpponents[8][3];

// The ending of a story slot at progress 13 (normal) or 15 (true).
void RunEnding(int progress);

// ---- Half-open rectangles ------------------------------------------------------
// [x1, x2) x [y1, y2), as IsMouseInRect tests it.
struct Rect {
  int x1, y1, x2, y2;
};
// The pointer of the last poll lies in `r`.
bool IsMouseIn(const Rect& r);

// ---- Opening and main menu -------------------------------------------------------
extern const char kRightsNotice[];
struct MainMenuRow {
  int scene;             // the Scene the row leads to
  Rect hover;
  const char* image;     // the row picture
  int chosenX, chosenY;  // where the chosen row's picture stands, natural size
  Rect squeezed;         // where the other rows' pictures are stretched to
  const char* label;     // drawn at the upper right for the chosen row
};
extern const MainMenuRow kMainMenuRows[4];
// The chosen label's zoom by its counter 1-9: the scale (kept from `previous`
// from 6 on) and the turn in radians.
double MenuZoomScale(int counter, double previous);
double MenuZoomAngle(int counter);

// ---- Save files ----------------------------------------------------------------------
// Line 0-2 of the chapter a save file at `progress` has reached; nullptr
// outside progress 0-15.
const char* ChapterLine(int progress, int line);
// The three lines at (200, 360), (200, 380), (200, 400) in `font`, white.
void DrawChapterLines(int progress, int font);

}  // namespace screens

namespace screens {

// ---- Options -----------------------------------------------------------------------
// A value editor of the main page: its value, step and range, and the two
// arrows' hit rectangles and drawing positions.
struct ValueEditor {
  int* value;
  int step, min, max;
  Rect minus;
  int minusX, minusY;
  Rect plus;
  int plusX, plusY;
};
extern const ValueEditor kValueEditors[3];  // text speed, music volume, effect volume
// value + step held within [lo, hi], without overflow.
int SteppedValue(int value, int step, int lo, int hi);
// g_seVolume onto the eleven shared effects, in the order they were loaded.
void ApplyEffectVolume();
// White, the menu background, the main page picture and the three values.
void DrawOptionsMainPage(int mainPage);

// A rule switch of the rules page: its two texts, its value and its reset value.
struct RuleSwitchRow {
  const char* off;
  const char* on;
  int* value;
  int reset;
};
extern const RuleSwitchRow kRuleSwitchRows[11];
void RunRulesPage(int rulesPage);
// Leaves g_saveSlot at 2.
void RunErasePage();
void RunTotalsPage();

}  // namespace screens
