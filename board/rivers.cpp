// rivers.cpp -- each seat's discards in rows of six in front of it, the
// riichi tile turned across its row and the rest of that row moved along.
#include "board/board_sections.h"
#include "frame/codes.h"
#include "frame/game_state.h"

namespace {

enum class RiverCase { Plain, Turned, Shifted };

RiverCase ChooseCase(int slot, int riichiSlot) {
  // Wide, so that no stored value can overflow the row's end.
  long long rowEnd = (static_cast<long long>(riichiSlot) / 6 + 1) * 6;
  if (riichiSlot < slot && slot < rowEnd) return RiverCase::Shifted;
  if (slot == riichiSlot) return RiverCase::Turned;
  return RiverCase::Plain;
}

}  // namespace

void DrawRiverSlot(int seat, int slot) {
  int tile = g_river[seat][slot];
  if (!IsTileCode(tile)) return;
  const int c = slot % 6;
  const int r = slot / 6;
  const RiverCase kind = ChooseCase(slot, g_riichiTileIndex[seat]);
  // Seats 0 and 2 stand their tiles upright and turn the riichi tile; the side
  // seats turn every tile but the riichi one, both by the same angle. Seat 1's
  // row moves 8 pixels on after its riichi tile, the others' 10.
  switch (seat) {
    case Seat::Player:
      if (kind == RiverCase::Turned) {
        DrawTileFaceRotated(317 + 24 * c, 320 + 35 * r, kTurnLeft, tile);
      } else {
        DrawTileFace((kind == RiverCase::Shifted ? 310 : 300) + 24 * c, 300 + 35 * r, tile, false);
      }
      break;
    case Seat::Com2:
      if (kind == RiverCase::Turned) {
        DrawTileFaceRotated(506 - 24 * c, 220 - 35 * r, kTurnLeft, tile);
      } else {
        DrawTileFace((kind == RiverCase::Shifted ? 490 : 500) - 24 * c, 200 - 35 * r, tile, false);
      }
      break;
    case Seat::Com1:
      if (kind == RiverCase::Turned) {
        DrawTileFace(540 + 35 * r, 327 - 24 * c, tile, false);
      } else {
        DrawTileFaceRotated(550 + 35 * r, (kind == RiverCase::Shifted ? 342 : 350) - 24 * c,
                            kTurnRiverSide, tile);
      }
      break;
    case Seat::Com3:
      if (kind == RiverCase::Turned) {
        DrawTileFace(242 - 35 * r, 187 + 24 * c, tile, false);
      } else {
        DrawTileFaceRotated(250 - 35 * r, (kind == RiverCase::Shifted ? 210 : 200) + 24 * c,
                            kTurnRiverSide, tile);
      }
      break;
    default:
      break;
  }
}
