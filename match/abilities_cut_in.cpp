// abilities_cut_in.cpp -- the two-second cut-in that announces a special
// ability: the seat's pictures slide in over the live board with the cut-in
// sound and the character's ability voice.
#include "board/board.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "match/abilities.h"
#include "platform/kit.h"

namespace {

constexpr int kSlideFrames = 40;
constexpr int kStepFrames = 5;

// One stage: `frames` frames of picture `picture` (0-5) at x = xStart - xStep * f.
// Ends early, at its first frame, once the window is closing.
void PlayStage(int seat, int picture, int frames, int xStart, int xStep) {
  for (int f = 0; f < frames; ++f) {
    if (ProcessMessage() != 0) return;
    DrawBoard();
    DrawImage(xStart - xStep * f, 0, g_skillImage[seat][picture], 1);
    PresentBackBuffer();
    ClearDrawTarget();
  }
}

}  // namespace

void PlayAbilityCutIn(int seat) {
  if (seat < 0 || seat >= kSeatCount) return;
  if (g_seatAbility[seat] == SpecialAbility::AbilityCancel)
    PlaySoundHandle(g_seCancelCutIn, 1, 1);
  else
    PlaySoundHandle(g_seCutIn, 1, 1);
  PlaySoundHandle(g_voiceAbility[seat], 1, 1);

  // Picture 1 slides in from the right edge, 20 pixels a frame.
  PlayStage(seat, 0, kSlideFrames, 800, 20);
  // Pictures 1 to 4 in turn.
  for (int picture = 0; picture < 4; ++picture) PlayStage(seat, picture, kStepFrames, 0, 0);
  // Pictures 5 and 6 flash six times each.
  for (int k = 0; k < 12; ++k) PlayStage(seat, 4 + k % 2, kStepFrames, 0, 0);
}
