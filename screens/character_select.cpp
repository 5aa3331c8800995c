// character_select.cpp -- the character select before a match: a grid of
// sixteen icons, the portrait and profile of the hovered character, the seats
// filled so far and, in free play, the battle-music button.
#include <cstdio>

#include "frame/assets.h"
#include "frame/custom_characters.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "frame/system.h"
#include "platform/kit.h"
#include "screens/character_select_internal.h"
#include "screens/screens.h"
#include "screens/screens_internal.h"

namespace screens {
namespace {

constexpr int kLockedCell = 10;  // the hidden form of character 2

// The seat panels in the four corners: portrait corner and caption corner.
struct SeatPanel {
  int x, y;
  const char* caption;
  int captionX, captionY;
};
constexpr SeatPanel kSeatPanels[kSeatCount] = {{0, 0, "PLAYER", 0, 30},
                                               {560, 0, "COM1", 560, 30},
                                               {0, 308, "COM2", 0, 330},
                                               {560, 308, "COM3", 560, 330}};

constexpr int kProfileX = 280;
constexpr int kHeadingY = 295;
constexpr int kFirstLineY = 330;
constexpr int kLineStep = 12;
constexpr int kLabelY = 410;

void DrawWhiteText(int x, int y, const char* text, int font) {
  DrawTextWithFont(x, y, text, g_colorWhite, font, 0, 0);
}

// k = code / 10 for a code the screen can hold (0, 10 .. 160), else 0.
int CharacterOf(int code) {
  const int k = code / 10;
  return code >= 0 && k <= kGridCells ? k : 0;
}

// A user character (k 13-16) whose file was missing or bad cannot be chosen.
bool IsChoosable(int code) {
  if (code < 130) return true;
  const int k = CharacterOf(code);
  return k >= 13 && g_customCharacters[k - 13].ability < 100;
}

void DrawProfile(const CharacterSelectScreen& s) {
  const int k = CharacterOf(s.shown);
  if (k >= 1 && k <= kBuiltInCharacters) {
    const CharacterProfile& p = kBuiltInProfiles[k - 1];
    DrawWhiteText(kProfileX, kHeadingY, p.heading, s.font30);
    for (int i = 0; i < kProfileLines; ++i)
      DrawWhiteText(kProfileX, kFirstLineY + kLineStep * i, p.lines[i], s.font12);
    DrawWhiteText(kProfileX, kLabelY, p.abilityLabel, s.font12);
  } else if (k > kBuiltInCharacters) {
    const CustomCharacter& c = g_customCharacters[k - 13];
    DrawWhiteText(kProfileX, kHeadingY, c.displayName, s.font30);
    for (int i = 0; i < kProfileLines; ++i)
      DrawWhiteText(kProfileX, kFirstLineY + kLineStep * i, c.profile[i], s.font12);
    DrawWhiteText(kProfileX, kLabelY, UserAbilityLabel(c.ability), s.font12);
  }
}

// One frame's input, in its order. True when the screen ends at once (the
// choice of story mode), before anything of the frame is drawn.
bool HandleInput(CharacterSelectScreen* s, int progress) {
  PollMouse();
  const bool left = IsNewPress(kMouseLeft);
  const bool right = IsNewPress(kMouseRight);

  // The choice takes the code hovered before this frame's hover step, so a
  // click on the locked cell gives the character hovered last.
  if (left && IsMouseInRect(280, 500, 520, 560) && IsChoosable(s->hovered)) {
    if (s->nextSeat >= 0 && s->nextSeat < kSeatCount) g_seatCharacter[s->nextSeat] = s->hovered;
    ++s->nextSeat;
    PlaySoundHandle(g_seConfirm, 1, 1);
    if (progress < StoryProgress::FreePlay) return true;
  }

  if (progress == StoryProgress::FreePlay && left && IsMouseInRect(480, 0, 522, 24)) {
    // Before the True End the two oni themes are skipped: 0, 3, 4, 5, 6, 0.
    ++g_battleMusic;
    if (g_battleMusic == 1 && g_clearState < 2) g_battleMusic = 3;
    if (g_battleMusic > 6) g_battleMusic = 0;
  }

  for (int k = 1; k <= kGridCells; ++k) {
    if (k == kLockedCell && g_clearState <= 1) continue;
    const int x = CellLeft(k), y = CellTop(k);
    if (IsMouseInRect(x, y, x + 30, y + 30)) s->hovered = 10 * k;
  }

  if (s->hovered != s->shown && s->turn == 0) s->turn = 1;

  if (right) {
    --s->nextSeat;
    if (s->nextSeat >= 0 && s->nextSeat < kSeatCount) g_seatCharacter[s->nextSeat] = 0;
    PlaySoundHandle(g_seCancel, 1, 1);
    s->turn = 0;
    if (s->nextSeat < 0) {
      s->nextSeat = kSeatCount;
      g_scene = Scene::BackToMenu;
    }
  }

  if (s->turn > 0) {
    ++s->turn;
    if (s->turn == 5) s->shown = s->hovered;
    if (s->turn == 8) s->turn = 0;
  }
  return false;
}

}  // namespace

void OpenCharacterSelect(CharacterSelectScreen* s) {
  s->font12 = MakeFont(12);
  s->font20 = MakeFont(20);
  s->font30 = MakeFont(30);
  char path[40];
  s->background = LoadImageFile("image\\taisenura.png", 0);
  s->portrait[0] = -1;
  for (int k = 1; k <= kGridCells; ++k) {
    if (k <= kBuiltInCharacters) std::snprintf(path, sizeof path, "image\\mode%d.png", k);
    else std::snprintf(path, sizeof path, "chara%d\\selectb.png", k - 12);
    s->portrait[k] = LoadImageFile(path, 0);
  }
  for (int k = 1; k <= kBuiltInCharacters; ++k) {
    std::snprintf(path, sizeof path, "image\\m%d.png", k);
    s->icon[k] = LoadImageFile(path, 0);
  }
  s->lockCover = LoadImageFile("image\\m17.png", 0);
  s->fallbackIcon = LoadImageFile("image\\m18.png", 0);
  s->icon[0] = -1;
  for (int k = kBuiltInCharacters + 1; k <= kGridCells; ++k) {
    std::snprintf(path, sizeof path, "chara%d\\selects.png", k - 12);
    const int icon = LoadImageFile(path, 0);
    s->icon[k] = icon == -1 ? s->fallbackIcon : icon;
  }
  static const char* const kFrames[kSeatCount] = {"image\\waku.png", "image\\waku2.png",
                                                  "image\\waku3.png", "image\\waku4.png"};
  for (int i = 0; i < kSeatCount; ++i) s->seatFrame[i] = LoadImageFile(kFrames[i], 0);
  s->musicButton = LoadImageFile("image\\henkou.png", 0);
}

void CloseCharacterSelect(CharacterSelectScreen* s) {
  DeleteFontHandle(s->font12);
  DeleteFontHandle(s->font20);
  DeleteFontHandle(s->font30);
  s->font12 = s->font20 = s->font30 = -1;
  // Every handle once: a user icon that did not load is the fallback icon.
  auto drop = [](int h) {
    if (h > 0) DeleteImage(h, 0);
  };
  drop(s->background);
  for (int k = 1; k <= kGridCells; ++k) drop(s->portrait[k]);
  for (int k = 1; k <= kGridCells; ++k) {
    if (s->icon[k] != s->fallbackIcon) drop(s->icon[k]);
  }
  drop(s->lockCover);
  drop(s->fallbackIcon);
  for (int h : s->seatFrame) drop(h);
  drop(s->musicButton);
  *s = CharacterSelectScreen{};
}

void DrawCharacterSelect(const CharacterSelectScreen& s) {
  DrawImage(0, 0, s.background, 1);

  for (int k = 1; k <= kGridCells; ++k) {
    const int x = CellLeft(k), y = CellTop(k);
    DrawImageStretched(x, y, x + 30, y + 30, s.icon[k], 0);
  }
  if (g_clearState == 0) {
    const int x = CellLeft(kLockedCell), y = CellTop(kLockedCell);
    DrawImageStretched(x, y, x + 30, y + 30, s.lockCover, 0);
  }

  const int hoveredK = CharacterOf(s.hovered);
  if (hoveredK >= 1) {
    const int x = CellLeft(hoveredK), y = CellTop(hoveredK);
    DrawImageStretched(x, y, x + 45, y + 45, s.icon[hoveredK], 0);
    if (s.nextSeat >= 0 && s.nextSeat < kSeatCount) DrawImage(x, y, s.seatFrame[s.nextSeat], 1);
  }

  // The centre portrait turns over: it narrows to nothing by the fifth step,
  // where the new character takes its place, and widens again.
  const int t = s.turn;
  const int x1 = t < 5 ? 280 + 24 * t : 520 - 24 * t;
  const int x2 = t < 5 ? 520 - 24 * t : 280 + 24 * t;
  DrawImageStretched(x1, 0, x2, 300, s.portrait[CharacterOf(s.shown)], 1);

  SetBlendMode(1, 120);
  DrawRect(280, 295, 520, 430, g_colorBlack, 1);
  SetBlendMode(0, 0);
  if (s.turn == 0) DrawProfile(s);

  for (int seat = 0; seat < kSeatCount; ++seat) {
    const SeatPanel& p = kSeatPanels[seat];
    DrawImage(p.x, p.y, s.portrait[CharacterOf(g_seatCharacter[seat])], 1);
  }
  for (const SeatPanel& p : kSeatPanels) DrawWhiteText(p.captionX, p.captionY, p.caption, s.font30);

  if (s.freePlay) {
    SetBlendMode(1, 100);
    DrawRect(340, 0, 480, 24, g_colorBlack, 1);
    SetBlendMode(0, 0);
    if (const char* label = BattleMusicLabel(g_battleMusic)) DrawWhiteText(260, 0, label, s.font20);
    DrawImage(480, 0, s.musicButton, 1);
  }
}

}  // namespace screens

using namespace screens;

int SelectCharacters() {
  const int progress = CurrentStoryProgress();
  // A story never cleared plays as character 1: no screen, the menu music on.
  if (g_scene < 1 || (g_clearState == 0 && progress < StoryProgress::FreePlay)) return 1;

  CharacterSelectScreen screen;
  screen.freePlay = progress == StoryProgress::FreePlay;
  for (int& code : g_seatCharacter) code = 0;
  OpenCharacterSelect(&screen);
  ReplaceMusic("image\\charasele.ogg", g_bgmVolume, 3);
  SetDefaultFontSize(12);
  PollMouse();  // a button still held from the previous screen is no new press

  while (ProcessMessage() == 0 && screen.nextSeat < kSeatCount) {
    if (HandleInput(&screen, progress)) break;
    DrawCharacterSelect(screen);
    EndFrame();
  }

  CloseCharacterSelect(&screen);
  DeleteSound(g_bgmHandle, 0);
  return g_scene == Scene::BackToMenu ? 1 : 0;
}
