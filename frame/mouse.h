// mouse.h -- the once-a-frame mouse poll, the hit test and the new-press and held tests.
#pragma once

extern int g_mouseX;
extern int g_mouseY;
extern int g_mouseButtons;       // kMouseLeft | kMouseRight as held at the last poll
extern int g_mouseButtonsPrev;   // the word of the poll before
extern const int kMouseLeft;     // 1
extern const int kMouseRight;    // 2

void PollMouse();
// The start of a wait for a new press: a poll whose buttons also become the
// previous word. A button held now is no new press, and neither is a click
// made before the wait began, however short (the platform reports such a
// click at its next read, which this poll takes); only a press after this
// call counts. A button still held stays held.
void StartPressWait();
// 3 when x1 <= x < x2 and y1 <= y < y2 at the last poll, else 0.
int IsMouseInRect(int x1, int y1, int x2, int y2);

// A new press of `button` at the last poll.
inline bool IsNewPress(int button) { return (~g_mouseButtonsPrev & g_mouseButtons & button) != 0; }
// Whether a button is held at the last poll.
inline bool IsHeld(int button) { return (g_mouseButtons & button) != 0; }
