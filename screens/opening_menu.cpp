// opening_menu.cpp -- the opening, the title and the main menu.
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "frame/save_file.h"
#include "frame/system.h"
#include "platform/kit.h"
#include "screens/screens.h"
#include "screens/screens_internal.h"

using namespace screens;

void ShowOpening() {
  const int title = LoadImageFile("image\\opening.png", 0);
  PlayMovieFile("image\\zanka.avi", 1, 0);
  g_seConfirm = LoadSoundFile("image\\selects.wav", 3, -1);
  ReplaceMusic("image\\Opening.ogg", g_bgmVolume, 1);  // once, not looped
  SwallowHeldButtons();
  int frame = 0;
  while (ProcessMessage() == 0) {
    PollMouse();
    DrawRect(0, 0, 801, 601, MakeColor(10, 10, 30), 1);
    DrawImage(0, 0, title, 0);
    if (title == -1) {
      DrawTextWithFont(280, 220, "雷鳴の卓", g_colorYellow, g_fontLarge, g_colorBlack, 0);
    }
    SetDefaultFontSize(20);
    if (frame % 100 >= 50) DrawTextAt(300, 450, "クリックしてください", g_colorWhite, g_colorBlack);
    EndFrame();
    ++frame;
    if (IsNewPress(kMouseLeft) || IsNewPress(kMouseRight)) {
      g_scene = Scene::FreePlay;
      PlaySoundHandle(g_seConfirm, 1, 1);
      break;
    }
  }
  DeleteSound(g_bgmHandle, 0);
  DeleteAllImages(0);
  SetDefaultFontSize(20);
}

int RunMainMenu() {
  if (g_scene == Scene::Quit) return 0;
  static const MenuItem kItems[4] = {{"ストーリー", 300, 200, 500, 250},
                                     {"フリー対局", 300, 270, 500, 320},
                                     {"オプション", 300, 340, 500, 390},
                                     {"終了", 300, 410, 500, 460}};
  static const int kItemScene[4] = {Scene::Story, Scene::FreePlay, Scene::Options, Scene::Quit};
  g_scene = Scene::Story;
  ReplaceMusic("image\\select.ogg", g_bgmVolume, 3);
  SwallowHeldButtons();
  while (ProcessMessage() == 0) {
    PollMouse();
    const int hovered = HoveredItem(kItems, 4);
    if (hovered >= 0) g_scene = kItemScene[hovered];
    DrawBackdrop("雷鳴の卓　メインメニュー");
    for (int i = 0; i < 4; ++i) DrawItem(kItems[i], kItemScene[i] == g_scene);
    EndFrame();
    if (IsNewPress(kMouseLeft)) {
      PlaySoundHandle(g_seConfirm, 1, 1);
      break;
    }
  }
  SetDefaultFontSize(20);
  return 0;
}
