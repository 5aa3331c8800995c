// character_select.cpp -- the character select before a match.
#include "frame/assets.h"
#include "frame/custom_characters.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "frame/save_file.h"
#include "frame/system.h"
#include "platform/kit.h"
#include "screens/screens.h"
#include "screens/screens_internal.h"

using namespace screens;

int SelectCharacters() {
  if (g_scene < 1) return 1;
  if (g_clearState == 0 && g_storyProgress[g_saveSlot] < 100) return 1;
  const MenuItem confirm = {"決定", 600, 520, 760, 570};
  static const char* const kSeatCaption[4] = {"PLAYER", "COM1", "COM2", "COM3"};
  SwallowHeldButtons();
  while (ProcessMessage() == 0) {
    PollMouse();
    DrawBackdrop("キャラクター選択");
    for (int s = 0; s < kSeatCount; ++s) {
      DrawFormattedText(60, 100 + 30 * s, g_colorWhite, "%s  キャラクター %d", kSeatCaption[s],
                        g_seatCharacter[s] / 10);
    }
    int hoveredUser = -1;
    for (int i = 0; i < 4; ++i) {
      const int y = 250 + 40 * i;
      const bool hovered = IsMouseInRect(60, y, 400, y + 34) != 0;
      if (hovered) hoveredUser = i;
      DrawRect(60, y, 400, y + 34, hovered ? MakeColor(70, 80, 120) : MakeColor(30, 40, 80), 1);
      DrawTextAt(70, y + 7, g_customCharacters[i].displayName,
                 g_customCharacters[i].ability < 100 ? g_colorWhite : g_colorRed, g_colorBlack);
    }
    if (hoveredUser >= 0) {
      for (int line = 0; line < 6; ++line) {
        DrawTextAt(420, 250 + 26 * line, g_customCharacters[hoveredUser].profile[line], g_colorWhite,
                   g_colorBlack);
      }
    }
    const bool onConfirm = IsMouseInRect(confirm.x1, confirm.y1, confirm.x2, confirm.y2) != 0;
    DrawItem(confirm, onConfirm);
    EndFrame();
    if (IsNewPress(kMouseRight)) {
      g_scene = Scene::BackToMenu;
      PlaySoundHandle(g_seCancel, 1, 1);
      break;
    }
    if (IsNewPress(kMouseLeft)) {
      // A user character goes to the player's seat only while it is selectable.
      if (hoveredUser >= 0 && g_customCharacters[hoveredUser].ability < 100) {
        g_seatCharacter[Seat::Player] = 130 + 10 * hoveredUser;
        PlaySoundHandle(g_seConfirm, 1, 1);
      }
      if (onConfirm) {
        PlaySoundHandle(g_seConfirm, 1, 1);
        break;
      }
    }
  }
  SetDefaultFontSize(12);
  return g_scene == Scene::BackToMenu ? 1 : 0;
}
