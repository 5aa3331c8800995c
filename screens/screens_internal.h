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

}  // namespace screens
