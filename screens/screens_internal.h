// screens_internal.h -- what the screens between matches share: the small
// verbs of a frame, the dialogue box, the story's beat tables and the ending.
#pragma once
#include "frame/codes.h"

// ---- The story's scene (dialogue.cpp) -----------------------------------------
inline constexpr int kPortraitSlotCount = 5;
// The portrait of each slot 1-5 (index 0 unused); -1 empty. Filled by the story.
extern int g_portraitSlots[kPortraitSlotCount + 1];
// The chapter card or the preview card of the story.
extern int g_chapterCardImage;
// The continue marker of the click wait; nothing loads one, so it draws nothing.
extern int g_dialogueCursorImage;

namespace screens {

// Presents the frame and clears the draw target for the next one.
void EndFrame();
// A font handle of the default face at `size` (the caller deletes it).
int MakeFont(int size);

// ---- The dialogue box (dialogue.cpp) ------------------------------------------
// One two-byte cell of the message window as a walk of the text lays it out.
struct DialogueCell {
  int x, y;
  char text[3];  // the cell's bytes, NUL-terminated
  bool red;
};
inline constexpr int kDialogueCellCount = 125;  // 5 rows of 25
// How a walk ends: while typing at or past n revealed bytes, in the click wait
// exactly at n. Every walk also ends at the text's NUL.
enum class WalkStop { Typing, ClickWait };
// Lays out the part of `text` that n revealed bytes show (scrolled in steps of
// 40 bytes past 200) into out[0..124]; the number of cells. "$" switches the
// colour and takes no cell.
int WalkDialogueText(const char* text, int n, WalkStop stop, DialogueCell* out);
// One line on the story's scene: typed out at g_textWait, then a click wait.
// tail 0 narration or the speaking slot 1-5; mode 2 a preview line (no hurry,
// returns after the first frame of the whole text), anything else an ordinary line.
void ShowDialogue(const char* text, int tail, int mode);
// The portrait animations of the scene (slot 1-5; fixed frame counts).
void SlidePortraitIn(int slot);
void SlidePortraitOut(int slot);
void BrightenPortrait(int slot);
void FadePortrait(int slot);

// ---- The story (story.cpp, story_script.cpp) -----------------------------------
enum class BeatOp {
  Background,      // text: the new scene picture
  Card,            // text: the new chapter or preview card
  Music,           // text: the music, arg 3 looped or 1 once
  MutedMusic,      // text: the music, looped at volume 0
  Slot,            // arg: slot 1-5; text: the portrait's name, or null to empty it
  Clip,            // text: a voice clip played in the background
  Line,            // arg: the tail (0 narration); text: the line
  Preview,         // text: the preview line; the whole preview and the step's end
  Flash,           // the prologue's explosion and white flash
  DiscardSound,    // the discard effect, to its end
  ClickWait,       // arg: what the wait shows (kWaitBackground, kWaitCardThenTitle)
  Fade,            // the card and the title fade to black
  ChapterOpening,  // arg: the chapter 2-8 (8 the hidden chapter)
  Opponents,       // arg: the chapter index 0-7 of kChapterOpponents
  Ending,          // arg: 0 the Normal End, 1 the True End
};
inline constexpr int kWaitBackground = 0;
inline constexpr int kWaitCardThenTitle = 1;
struct StoryBeat {
  BeatOp op;
  int arg;
  const char* text;
};
struct StoryStep {
  const StoryBeat* beats;
  int count;
};
inline constexpr int kStoryStepCount = StoryProgress::TrueEnd + 1;
// The beats of each progress value 0-15.
extern const StoryStep kStorySteps[kStoryStepCount];
// The three opponents of each chapter opening (progress / 2): chapters one to
// six, the final chapter and the hidden chapter.
extern const int kChapterOpponents[8][3];

// ---- The endings (endings.cpp) ---------------------------------------------------
// kind 0 the Normal End, 1 the True End: raises g_clearState, puts the slot
// back to progress 12, writes "save.bin" on every path and leaves g_scene 10.
void RunEnding(int kind);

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
// One frame of the menu after the slide-in: the background, the chosen row
// with its label (turning while `zoom` is 1-9, at rest at 0), the others squeezed.
void DrawMainMenu(const int label[4], const int rowImage[4], int chosenScene, int zoom,
                  double zoomScale);

// ---- Save files ----------------------------------------------------------------------
// Line 0-2 of the chapter a save file at `progress` has reached; nullptr
// outside progress 0-15.
const char* ChapterLine(int progress, int line);
// The three lines at (200, 360), (200, 380), (200, 400) in `font`, white.
void DrawChapterLines(int progress, int font);

}  // namespace screens

namespace screens {

// ---- Options -----------------------------------------------------------------------
// The main page's rows by number. Row n is hovered over (0, 85 + 32n, 250, 117 + 32n)
// and its arrow rests at (-2, 77 + 32n); there are no rows 7-9, so the back row
// stands lower than the others.
namespace OptionsRow {
inline constexpr int TextSpeed = 0;
inline constexpr int MusicVolume = 1;
inline constexpr int EffectVolume = 2;
inline constexpr int Rules = 3;
inline constexpr int Reset = 4;
inline constexpr int Erase = 5;
inline constexpr int Totals = 6;
inline constexpr int Back = 10;
}  // namespace OptionsRow
Rect OptionsRowHover(int row);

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
// Where an edited value is written on the main page: value / divisor at (x, y),
// or at (wideX, y) when the value is above 99.
struct ValueText {
  int x, wideX, y, divisor;
};
// The three pictures the options screen loads on entry.
struct OptionsPictures {
  int arrow, mainPage, rulesPage;
};
// One row of the main page, all it does: its number, its value editor and the
// value's place (rows 0-2; the other rows' editor value is null), what leaving
// the editor applies (null: nothing) and what a click on the row runs (null for
// the back row, which the main loop leaves by).
struct OptionsRowLine {
  int row;
  ValueEditor editor;
  ValueText text;
  void (*onLeave)();
  void (*act)(const OptionsRowLine& line, const OptionsPictures& pictures);
};
// Rows 0-6 at their own numbers' places, then the back row; the hover tests
// them in this order.
extern const OptionsRowLine kOptionsRows[8];
// value + step held within [lo, hi], without overflow.
int SteppedValue(int value, int step, int lo, int hi);
// White, the menu background, the main page picture and the three values.
void DrawOptionsMainPage(int mainPage);
// A value editor's frame: the main page and the arrows its value is not at the end of.
void DrawValueEditor(const ValueEditor& e, int mainPage, int arrow);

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
