// save_select.cpp -- the save-file select of the story and the mode select of
// free play, and the chapter lines a save file shows.
#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "frame/system.h"
#include "platform/kit.h"
#include "screens/screens.h"
#include "screens/screens_internal.h"

namespace screens {
namespace {

// By chapter (progress / 2): its name, its title, a line spoken in it.
const char* const kChapterLines[8][3] = {
    {"第一話", "『神か悪魔か!?　地獄に舞い降りた天才』", "俺が望んだ物、それは変化だった……。"},
    {"第二話", "『必殺リーピンドラドラ!!　Ｇ１馬券に明日を見た!!』",
     "この種銭がワシらの未来なんじゃ……。"},
    {"第三話", "『ベズさん、さらば!!　嶺上に秘めるピマの誓い!』", "もいっこ……カン！"},
    {"第四話", "『怒涛四連荘！　ウェクさん地獄で待っていろ!!』", "この手、倍満でも生ぬるい……。"},
    {"第五話", "『振り返る過去はない！　ただダマで待ち敵を討つ!!』", "タンピンドラドラ、11600……。"},
    {"第六話", "『悲しき雀聖ゼティ！　おまえは愛につかれている!!』",
     "合い鍵を渡したのが過ちの始まりだった……。"},
    {"最終話", "『ベズさん、永遠に……　そしてデクサ！』", "リーチ一発ペンチー！　俺は許さない……。"},
    {"オニ", "鬼鬼鬼鬼鬼鬼鬼鬼鬼", "オニ鬼おに鬼鬼鬼鬼……"},
};

}  // namespace

const char* ChapterLine(int progress, int line) {
  if (progress < StoryProgress::Prologue || progress > StoryProgress::TrueEnd || line < 0 || line > 2)
    return nullptr;
  return kChapterLines[progress / 2][line];
}

void DrawChapterLines(int progress, int font) {
  for (int line = 0; line < 3; ++line) {
    const char* text = ChapterLine(progress, line);
    if (text != nullptr) DrawTextWithFont(200, 360 + 20 * line, text, g_colorWhite, font, 0, 0);
  }
}

}  // namespace screens

using namespace screens;

namespace {

const Rect kFirstEntry = {180, 210, 330, 250};
const Rect kSecondEntry = {180, 250, 330, 290};

struct ChoiceFonts {
  int large;  // the heading and the highlighted entry
  int small;  // the description
};

// The layout both choice screens share; the description is drawn by `describe`.
template <typename Describe>
void DrawChoiceScreen(const ChoiceFonts& fonts, const char* heading, const char* first,
                      const char* second, bool firstLit, Describe describe) {
  DrawImage(0, 0, g_slotMenuBackground, 0);
  DrawTextWithFont(200, 130, heading, g_colorRed, fonts.large, 0, 0);
  SetBlendMode(1, 205);
  DrawRect(0, 350, 641, 471, g_colorBlack, 1);
  SetBlendMode(0, 0);
  const int litY = firstLit ? 220 : 260;
  const int dimY = firstLit ? 260 : 220;
  SetDrawTint(255, 255, 0);
  DrawTextWithFont(200, litY, firstLit ? first : second, g_colorWhite, fonts.large, 0, 0);
  SetDrawTint(100, 100, 100);
  DrawTextAt(200, dimY, firstLit ? second : first, g_colorWhite, 0);
  SetDrawTint(255, 255, 255);
  describe();
}

void DrawModeDescription(int abilityMode, int font) {
  static const char* const kLines[2][3] = {
      {"普通の麻雀。", "必殺技が使用できません。", "まともな麻雀で遊びます。"},
      {"雷鳴麻雀モードと同じルール。", "必殺技使用可能です。", "邪道麻雀ゲー。"},
  };
  const char* const* lines = kLines[abilityMode == 1 ? 1 : 0];
  for (int line = 0; line < 3; ++line)
    DrawTextWithFont(200, 360 + 20 * line, lines[line], g_colorWhite, font, 0, 0);
}

void DeleteFonts(const ChoiceFonts& fonts) {
  DeleteFontHandle(fonts.large);
  DeleteFontHandle(fonts.small);
}

// The right button: back to the main menu, which starts its music again.
int BackOut(const ChoiceFonts& fonts) {
  g_scene = Scene::Menu;
  PlaySoundHandle(g_seCancel, 1, 1);
  DeleteFonts(fonts);
  DeleteSound(g_bgmHandle, 0);
  return 1;
}

}  // namespace

int SelectSaveSlotAndMode() {
  // The main menu's click is heard here.
  PlaySoundHandle(g_seConfirm, 1, 1);
  const ChoiceFonts fonts = {MakeFont(22),
                             MakeFont(14)};
  StartPressWait();
  g_saveSlot = 1;  // file 2 until file 1 is touched

  if (g_scene == Scene::FreePlay) {
    g_saveSlot = 2;
    g_storyProgress[2] = StoryProgress::FreePlay;
  } else {
    while (ProcessMessage() == 0) {
      if (IsNewPress(kMouseLeft)) break;
      if (IsMouseIn(kFirstEntry)) g_saveSlot = 0;
      if (IsMouseIn(kSecondEntry)) g_saveSlot = 1;
      const int progress = g_storyProgress[g_saveSlot];
      DrawChoiceScreen(fonts, "セーブデータ選択", "ファイル１", "ファイル２", g_saveSlot == 0,
                       [&] { DrawChapterLines(progress, fonts.small); });
      EndFrame();
      PollMouse();
      if (IsNewPress(kMouseRight)) return BackOut(fonts);
    }
    PlaySoundHandle(g_seConfirm, 1, 1);
  }

  PollMouse();
  if (g_saveSlot < 2) g_abilityMode = 1;  // the story is always played with the abilities
  if (g_saveSlot == 2) {
    // Starts on the mode last chosen (normal mahjong at the first free play).
    while (ProcessMessage() == 0) {
      if (IsNewPress(kMouseLeft)) {
        PlaySoundHandle(g_seConfirm, 1, 1);
        break;
      }
      if (IsMouseIn(kFirstEntry)) g_abilityMode = 1;
      if (IsMouseIn(kSecondEntry)) g_abilityMode = 0;
      const int mode = g_abilityMode;
      DrawChoiceScreen(fonts, "ゲームモード選択", "必殺技麻雀", "通常麻雀", mode == 1,
                       [&] { DrawModeDescription(mode, fonts.small); });
      EndFrame();
      PollMouse();
      if (IsNewPress(kMouseRight)) return BackOut(fonts);
    }
  }
  DeleteFonts(fonts);
  return 0;
}
