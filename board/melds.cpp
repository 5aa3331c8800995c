// melds.cpp -- the called and concealed sets of the four seats, each seat in
// its own corner: the player's rows at the bottom right, the top seat's rows
// at the top left, the right seat's columns at the top right and the left
// seat's columns at the bottom left.
//
// A meld's group (frame/codes.h) places it: 1-3 from the seat's first group
// of discarders, 4-6 the second, 7-9 the third (for a chi also which tile of
// the run was called), 10 a concealed kan, 11/14/17 a pon of group 1/2/3
// extended to an added kan.
#include "board/board_sections.h"
#include "frame/assets.h"
#include "frame/codes.h"
#include "frame/game_state.h"
#include "platform/kit.h"

namespace {

struct Place {
  int x;
  int y;
};

// A called set: the turned tile, the first and second ordinary places, and
// the extra tile (the fourth of an open kan, or an added kan's second turned
// tile).
struct SetPlaces {
  Place turned;
  Place first;
  Place second;
  Place extra;
};

struct SeatMelds {
  Place slotStep;         // from one slot to the next, toward the table's centre
  bool vertical;          // columns (seats 1 and 3): ordinary tiles lie sideways
  SetPlaces called[3];    // T 1-3, 4-6, 7-9
  SetPlaces added[3];     // T 11, 14, 17
  Place concealed[4];     // in drawing order: back, face, face, back
};

// Slot 0 of each seat; later slots add slotStep.
constexpr SeatMelds kSeatMelds[kSeatCount] = {
    // Seat 0: rows standing on the bottom edge; turned tiles lie on the row's
    // lower line, an added kan's second turned tile above the first.
    {{0, -48},
     false,
     {{{768, 576}, {720, 566}, {744, 566}, {696, 566}},
      {{720, 576}, {696, 566}, {752, 566}, {776, 566}},
      {{696, 576}, {728, 566}, {752, 566}, {776, 566}}},
     {{{768, 576}, {720, 566}, {744, 566}, {768, 552}},
      {{720, 576}, {696, 566}, {752, 566}, {720, 552}},
      {{696, 576}, {728, 566}, {752, 566}, {696, 552}}},
     {{696, 566}, {720, 566}, {744, 566}, {768, 566}}},
    // Seat 1: columns from the right edge, hanging from the top edge. An
    // added kan on seat 0's pon moves 24 up from that pon's places.
    {{-48, 0},
     true,
     {{{776, 72}, {768, 24}, {768, 48}, {768, 0}},
      {{776, 0}, {768, 34}, {768, 58}, {768, 82}},
      {{776, 24}, {768, 0}, {768, 58}, {768, 82}}},
     {{{776, 48}, {768, 0}, {768, 24}, {752, 48}},
      {{776, 0}, {768, 34}, {768, 58}, {752, 0}},
      {{776, 24}, {768, 0}, {768, 58}, {752, 24}}},
     {{768, 0}, {768, 48}, {768, 24}, {768, 72}}},
    // Seat 2: rows hanging from the top edge, read the same way up as the
    // player's. An added kan on seat 1's pon moves 24 left from that pon.
    {{0, 48},
     false,
     {{{72, 0}, {24, 0}, {48, 0}, {0, 0}},
      {{24, 0}, {0, 0}, {56, 0}, {80, 0}},
      {{0, 0}, {32, 0}, {56, 0}, {80, 0}}},
     {{{48, 0}, {0, 0}, {24, 0}, {48, 24}},
      {{24, 0}, {0, 0}, {56, 0}, {24, 24}},
      {{0, 0}, {32, 0}, {56, 0}, {0, 24}}},
     {{0, 0}, {48, 0}, {24, 0}, {72, 0}}},
    // Seat 3: columns from the left edge, from y 455 down (a kan from seat 0
    // puts its fourth tile above, at 431).
    {{48, 0},
     true,
     {{{0, 479}, {0, 455}, {0, 513}, {0, 537}},
      {{0, 455}, {0, 489}, {0, 513}, {0, 537}},
      {{0, 503}, {0, 455}, {0, 479}, {0, 431}}},
     {{{0, 479}, {0, 455}, {0, 513}, {24, 479}},
      {{0, 455}, {0, 489}, {0, 513}, {24, 455}},
      {{0, 503}, {0, 455}, {0, 479}, {24, 503}}},
     {{0, 455}, {0, 503}, {0, 479}, {0, 527}}},
};

// Where slot `slot` of a seat lies: its layout and its offset from slot 0.
struct SlotPlace {
  const SeatMelds* layout;
  int dx;
  int dy;
};

// A tile along the meld: upright in rows, sideways in columns.
void DrawOrdinary(const SlotPlace& slot, Place at, int tile) {
  DrawTileFace(at.x + slot.dx, at.y + slot.dy, tile, slot.layout->vertical);
}

// The called tile, lying across the meld.
void DrawTurned(const SlotPlace& slot, Place at, int tile) {
  DrawTileFace(at.x + slot.dx, at.y + slot.dy, tile, !slot.layout->vertical);
}

void DrawBack(const SlotPlace& slot, Place at) {
  DrawImage(at.x + slot.dx, at.y + slot.dy, slot.layout->vertical ? g_tileBackSideways : g_tileBack, 0);
}

}  // namespace

void DrawMeldSlot(int seat, int slot) {
  const int code = g_melds[seat][slot];
  const int group = MeldGroup(code);
  const int kind = MeldKind(code);
  const int tile = MeldTile(code);
  if (!IsTileCode(tile)) return;
  const SeatMelds& layout = kSeatMelds[seat];
  const SlotPlace where{&layout, layout.slotStep.x * slot, layout.slotStep.y * slot};

  if (group >= 1 && group <= 9) {
    const SetPlaces& at = layout.called[(group - 1) / 3];
    if (kind == Meld::Chi) {
      // A chi turns its called tile; the other two follow, lower one first.
      const int run[3] = {tile, NextTile(tile), NextTile(NextTile(tile))};
      const int called = (group - 1) % 3;
      const int lower = called == 0 ? 1 : 0;
      const int higher = called == 2 ? 1 : 2;
      DrawTurned(where, at.turned, run[called]);
      DrawOrdinary(where, at.first, run[lower]);
      DrawOrdinary(where, at.second, run[higher]);
    } else if (kind == Meld::Pon || kind == Meld::OpenKan) {
      DrawTurned(where, at.turned, tile);
      DrawOrdinary(where, at.first, tile);
      DrawOrdinary(where, at.second, tile);
      if (kind == Meld::OpenKan) DrawOrdinary(where, at.extra, tile);
    }
  } else if (group == kConcealedKanGroup && kind == Meld::ConcealedKan) {
    const Place* at = layout.concealed;
    DrawBack(where, at[0]);
    DrawOrdinary(where, at[1], tile);
    DrawOrdinary(where, at[2], tile);
    DrawBack(where, at[3]);
  } else if ((group == 11 || group == 14 || group == 17) && kind == Meld::OpenKan) {
    const SetPlaces& at = layout.added[(group - 11) / 3];
    DrawTurned(where, at.turned, tile);
    DrawOrdinary(where, at.first, tile);
    DrawOrdinary(where, at.second, tile);
    DrawTurned(where, at.extra, tile);
  }
  // Anything else (an empty slot, a group or kind no call stores) draws nothing.
}
