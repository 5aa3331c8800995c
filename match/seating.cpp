// seating.cpp -- the seating draw with its five lots, the arrangement of the
// computer characters by wind, and the dice.
#include "board/board.h"
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/random.h"
#include "match/match_flow.h"
#include "platform/kit.h"

namespace {

// Draws lots for the seats and settles the first dealer. Five lots lie in slots 8 to 12 of the
// player's hand row; the player picks first, then each computer seat takes a random one, and
// whoever gets the extra lot draws again. The computer characters are then reordered around the
// player by wind, and two dice rolls rotate the winds. The hand rows serve only as a table here,
// so the shown lots are cleared before the dice are rolled.
constexpr int kFirstLot = 72;   // 72 East .. 75 North, 76 the extra lot
constexpr int kExtraLotWind = 4;

// The tile a taken lot shows: its wind, or a white dragon for the extra lot.
int ShownLotTile(int lot) {
  int wind = lot - kFirstLot;
  return wind >= 0 && wind < 4 ? kWindTile[wind] : 41;
}

void OneFrame() {
  DrawBoard();
  PresentBackBuffer();
  ClearDrawTarget();
}

int LotsLeft() {
  int n = 0;
  for (int i = 8; i <= 12; ++i)
    if (g_hand[0][i] != 0) ++n;
  return n;
}

// Computer seat `seat` takes one of the remaining lots into hand slot `into`;
// returns the lot's wind, or -1 when no lot is left.
int ComputerTakesLot(int seat, int into, int* lastPlace) {
  int n = LotsLeft();
  if (n == 0) return -1;
  int r = GetRandomBelow(n);
  for (int i = 8; i <= 12; ++i) {
    if (g_hand[0][i] == 0) continue;
    // r counts down over occupied slots only: with lots left in 9, 11 and 12 and r = 1, slot 9
    // uses up the count and slot 11 is taken.
    if (r-- != 0) continue;
    int lot = g_hand[0][i];
    int wind = lot - kFirstLot;
    g_seatWind[seat] = wind;
    g_hand[seat][into] = ShownLotTile(lot);
    g_hand[0][i] = 0;
    static const int kEnd[4][2][2] = {
        {{0, 0}, {0, 0}}, {{750, 400}, {750, 376}}, {{600, 20}, {576, 20}}, {{50, 150}, {50, 174}}};
    MoveSeatLot(g_hand[seat][into], 200 + 24 * *lastPlace, 500, kEnd[seat][into][0],
                kEnd[seat][into][1]);
    return wind;
  }
  return -1;
}

// Every seat's wind moved by the dice sum: 5 and 9 keep the dealer, 2/6/10 the
// next seat, 3/7/11 the opposite one, 4/8/12 the previous one.
void ShiftWindsByDice(int sum) {
  static const int kShift[4] = {1, 0, 3, 2};
  // The seat whose wind becomes 0 is the dealer. A sum of 6 gives index 2 and shift 3, so wind 1
  // turns into (1 + 3) % 4 = 0.
  int shift = kShift[sum % 4];
  for (int s = 0; s < kSeatCount; ++s) g_seatWind[s] = (g_seatWind[s] + shift) % 4;
}

// Character and wind move together, so a swap changes where a character sits but not the wind it
// drew.
void SwapSeats(int a, int b) {
  int c = g_seatCharacter[a];
  g_seatCharacter[a] = g_seatCharacter[b];
  g_seatCharacter[b] = c;
  int w = g_seatWind[a];
  g_seatWind[a] = g_seatWind[b];
  g_seatWind[b] = w;
}

}  // namespace

void MoveSeatLot(int /*tile*/, int /*fromX*/, int /*fromY*/, int /*toX*/, int /*toY*/) {}

void DecideSeatsAndDealer() {
  for (int s = 0; s < kSeatCount; ++s) g_seatWind[s] = -1;
  for (int i = 0; i < 5; ++i) {
    // r picks among the slots still empty, 5 - i of them, so each lot lands in a slot of its own;
    // this needs slots 8 to 12 to be zero on entry.
    int r = GetRandomBelow(5 - i);
    for (int slot = 8; slot <= 12; ++slot) {
      if (g_hand[0][slot] != 0) continue;
      if (r-- == 0) {
        g_hand[0][slot] = kFirstLot + i;
        break;
      }
    }
  }

  SetActionButtons(InputPhase::SeatingDraw);
  WaitForPlayerChoice(ChoiceMode::PickOne);
  int lastPlace = 0;
  for (int slot = 8; slot <= 12; ++slot) {
    if (g_uiState[slot] != UiState::Picked) continue;
    int lot = g_hand[0][slot];
    g_seatWind[0] = lot - kFirstLot;
    g_hand[0][0] = ShownLotTile(lot);
    lastPlace = slot - 8;
    MoveSeatLot(g_hand[0][0], 200 + 24 * lastPlace, 534, 200, 500);
    // Clearing the mark keeps the second pick from finding this slot again.
    g_uiState[slot] = 0;
    g_hand[0][slot] = 0;
    break;
  }
  // There is a single extra lot, so the second pick yields a real wind.
  if (g_seatWind[0] == kExtraLotWind) {
    WaitForPlayerChoice(ChoiceMode::PickOne);
    for (int slot = 8; slot <= 12; ++slot) {
      if (g_uiState[slot] != UiState::Picked || g_hand[0][slot] == 0) continue;
      int lot = g_hand[0][slot];
      g_seatWind[0] = lot - kFirstLot;
      g_hand[0][1] = ShownLotTile(lot);
      lastPlace = slot - 8;
      MoveSeatLot(g_hand[0][1], 200 + 24 * lastPlace, 500, 224, 500);
      g_hand[0][slot] = 0;
      break;
    }
  }

  for (int s = 1; s < kSeatCount; ++s) {
    if (ComputerTakesLot(s, 0, &lastPlace) == kExtraLotWind) ComputerTakesLot(s, 1, &lastPlace);
  }

  // Bits 0 to 2 stand for seats 1 to 3. The mask is needed for one frame only, as that picture
  // stays up during the wait.
  g_openHandsMask = 7;
  OneFrame();
  g_openHandsMask = 0;
  WaitMilliseconds(1000);
  ArrangeSeatsByWind();
  for (int s = 0; s < kSeatCount; ++s) {
    g_hand[s][0] = 0;
    g_hand[s][1] = 0;
  }
  ShiftWindsByDice(RollDice(2));
  OneFrame();
  ShiftWindsByDice(RollDice(2));
  OneFrame();
}

// Seat 0 stays put; seats 1, 2 and 3 end with the player's wind plus 1, 2 and 3. With the player
// on 2 and the others on 0, 1, 3, the first swap gives 3, 1, 0 and the next 3, 0, 1.
void ArrangeSeatsByWind() {
  int w0 = g_seatWind[0];
  if (g_seatWind[2] == (w0 + 1) % 4) SwapSeats(1, 2);
  if (g_seatWind[3] == (w0 + 1) % 4) SwapSeats(1, 3);
  if (g_seatWind[1] == (w0 + 2) % 4) SwapSeats(1, 2);
  if (g_seatWind[3] == (w0 + 2) % 4) SwapSeats(2, 3);
  if (g_seatWind[1] == (w0 + 3) % 4) SwapSeats(1, 3);
  if (g_seatWind[2] == (w0 + 3) % 4) SwapSeats(2, 3);
}

int RollDice(int count) {
  if (count > 3) count = 3;
  // Dice beyond count stay 0, which the range check below skips when the result is drawn.
  g_dice[0] = g_dice[1] = g_dice[2] = 0;
  int sum = 0;
  for (int i = 0; i < count; ++i) {
    g_dice[i] = GetRandomBelow(6) + 1;
    sum += g_dice[i];
  }
  // Each row is one frame: x, y and image index for the first die, then for the second.
  static const int kRoll[6][6] = {
      {450, 280, 1, 470, 290, 2}, {440, 290, 2, 455, 305, 3}, {430, 300, 3, 440, 320, 2},
      {420, 290, 1, 425, 305, 3}, {410, 300, 3, 410, 320, 1}, {400, 300, 2, 395, 320, 3}};
  for (const auto& f : kRoll) {
    DrawBoard();
    DrawImage(f[0], f[1], g_diceRollImage[f[2]], 1);
    DrawImage(f[3], f[4], g_diceRollImage[f[5]], 1);
    PresentBackBuffer();
    ClearDrawTarget();
  }
  DrawBoard();
  for (int i = 0; i < 2; ++i)
    if (g_dice[i] >= 1 && g_dice[i] <= 6) DrawImage(400 - 5 * i, 300 + 20 * i, g_diceImage[g_dice[i]], 0);
  PresentBackBuffer();
  ClearDrawTarget();
  WaitMilliseconds(300);
  return sum;
}
