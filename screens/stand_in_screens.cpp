// stand_in_screens.cpp -- plain stand-ins for the screens between matches.
//
// Each keeps what the scene loop relies on of its screen (the values left in
// g_scene, g_saveSlot, g_storyProgress, the writes of "save.bin") and shows a
// simple text page played with the mouse: hovering an item highlights it, a
// new left press chooses, a new right press backs out where a screen allows it.
#include <cstdio>

#include "frame/assets.h"
#include "frame/custom_characters.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "frame/save_file.h"
#include "frame/system.h"
#include "platform/kit.h"
#include "screens/screens.h"

namespace {

// Runs the screens between matches as plain mouse-driven pages: opening, main menu, options, file
// or mode select, character select and story step. A screen's loop polls the mouse, draws the
// backdrop and items, presents the frame, then tests for new presses, so a press acts on what was
// just shown. Results travel through shared globals: g_scene names where to go next, g_saveSlot
// picks the entry of g_storyProgress that later screens read. The slot must therefore be chosen
// before SelectCharacters or RunStoryStep runs. A closed window ends the loops through
// ProcessMessage.
struct MenuItem {
  const char* text;
  int x1, y1, x2, y2;
};

// A button still held from the previous screen is not a new press.
void SwallowHeldButtons() {
  PollMouse();
  // The poll has to come first, so that the state copied here is the current one. Copied before
  // it, a button that went down since the last poll would still count as new.
  g_mouseButtonsPrev = g_mouseButtons;
}

void EndFrame() {
  PresentBackBuffer();
  ClearDrawTarget();
}

// Leaves the default font size at 20, which the text drawn after it relies on, DrawItem's centring
// included.
void DrawBackdrop(const char* title) {
  DrawRect(0, 0, 801, 601, MakeColor(20, 30, 60), 1);
  DrawRect(0, 0, 801, 70, MakeColor(40, 60, 110), 1);
  SetDefaultFontSize(28);
  DrawTextAt(30, 20, title, g_colorWhite, g_colorBlack);
  SetDefaultFontSize(20);
}

void DrawItem(const MenuItem& item, bool highlighted) {
  const int face = highlighted ? MakeColor(230, 200, 60) : MakeColor(70, 80, 120);
  DrawRect(item.x1, item.y1, item.x2, item.y2, face, 1);
  DrawRect(item.x1, item.y1, item.x2, item.y2, g_colorWhite, 0);
  DrawTextAt(item.x1 + 16, item.y1 + (item.y2 - item.y1 - 20) / 2, item.text,
             highlighted ? g_colorBlack : g_colorWhite, highlighted ? g_colorWhite : g_colorBlack);
}

// Gives the index of the first item under the pointer, or -1 when it is over none. Callers keep
// their last selection on -1.
int HoveredItem(const MenuItem* items, int count) {
  for (int i = 0; i < count; ++i) {
    if (IsMouseInRect(items[i].x1, items[i].y1, items[i].x2, items[i].y2)) return i;
  }
  return -1;
}

// A page that shows `lines` until a new left press (or the window's close).
// False when the window was closed.
bool ShowTextPage(const char* title, const char* const* lines, int count) {
  SwallowHeldButtons();
  while (ProcessMessage() == 0) {
    PollMouse();
    DrawBackdrop(title);
    // Lines stand 36 apart from y 130, so the two that callers pass land at 130 and 166, well
    // above the prompt at 540.
    for (int i = 0; i < count; ++i) DrawTextAt(60, 130 + 36 * i, lines[i], g_colorWhite, g_colorBlack);
    DrawTextAt(60, 540, "左クリックで進む", g_colorYellow, g_colorBlack);
    EndFrame();
    if (IsNewPress(kMouseLeft)) {
      PlaySoundHandle(g_seConfirm, 1, 1);
      return true;
    }
  }
  return false;
}

// ---- Story -------------------------------------------------------------------

// The three opponents of each chapter opening (progress / 2): chapters one to
// six, the final chapter (with character 2, the hidden chapter's condition)
// and the hidden chapter.
const int kChapterOpponents[8][3] = {{30, 40, 50},  {60, 70, 80},  {90, 110, 120},
                                     {30, 60, 90},  {40, 70, 110}, {50, 80, 120},
                                     {20, 30, 40},  {100, 90, 120}};

// Called with progress 13 or 15; only 15 counts as the True End. The page's result is ignored, so
// the ending is recorded and saved even if the window closes while it shows.
void RunEnding(int progress) {
  const bool trueEnd = progress == 15;
  const char* lines[] = {trueEnd ? "トゥルーエンド" : "ノーマルエンド", "おめでとう！"};
  ShowTextPage("エンディング", lines, 2);
  const int reached = trueEnd ? 2 : 1;
  // Only ever raised: a Normal End (1) reached after a True End (2) leaves 2 in place.
  if (g_clearState < reached) g_clearState = reached;
  // Back to the opening of the final chapter (12 / 2 = 6), so the slot can play towards an ending
  // again. Set before the save is written.
  g_storyProgress[g_saveSlot] = 12;
  WriteSaveFile();
  g_scene = Scene::BackToMenu;
  SetDefaultFontSize(20);
}

}  // namespace

void ShowOpening() {
  const int title = LoadImageFile("image\\opening.png", 0);
  PlayMovieFile("image\\zanka.avi", 1, 0);
  g_seConfirm = LoadSoundFile("image\\selects.wav", 3, -1);
  ReplaceMusic("image\\Opening.ogg", g_bgmVolume, 1);  // once, not looped
  // Comes after the movie, so a button held down as it ends does not skip the title.
  SwallowHeldButtons();
  int frame = 0;
  while (ProcessMessage() == 0) {
    PollMouse();
    DrawRect(0, 0, 801, 601, MakeColor(10, 10, 30), 1);
    DrawImage(0, 0, title, 0);
    // With no picture loaded the name is written as text instead.
    if (title == -1) {
      DrawTextWithFont(280, 220, "雷鳴の卓", g_colorYellow, g_fontLarge, g_colorBlack, 0);
    }
    SetDefaultFontSize(20);
    // Blinks by frame count: hidden for frames 0-49, shown for 50-99, then over again.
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

// g_scene serves as both the highlight and the result, so whatever it holds when the loop ends is
// the choice.
int RunMainMenu() {
  if (g_scene == Scene::Quit) return 0;
  static const MenuItem kItems[4] = {{"ストーリー", 300, 200, 500, 250},
                                     {"フリー対局", 300, 270, 500, 320},
                                     {"オプション", 300, 340, 500, 390},
                                     {"終了", 300, 410, 500, 460}};
  // Runs parallel to kItems: entry i is the scene that item i leads to, and both must be reordered
  // together.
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
    // The click need not be on an item. It confirms the last one hovered, or the story if none
    // was.
    if (IsNewPress(kMouseLeft)) {
      PlaySoundHandle(g_seConfirm, 1, 1);
      break;
    }
  }
  SetDefaultFontSize(20);
  return 0;
}

// Rule switches are changed directly in the shared state as they are clicked, so there is nothing
// to cancel: the right button leaves and saves just as the back item does.
int RunOptions() {
  struct RuleRow {
    const char* name;
    int* value;
  };
  const RuleRow rules[] = {{"喰いタン", &g_ruleKuitan},       {"マネ満", &g_ruleManeman},
                           {"連刻", &g_ruleRenkou},           {"大明槓の責任払い", &g_ruleDaiminkanPao},
                           {"裏ドラ", &g_ruleUraDora},         {"カンドラ", &g_ruleKanDora},
                           {"カン裏ドラ", &g_ruleKanUraDora},  {"ダブロン", &g_ruleDoubleRon},
                           {"喰い替え", &g_ruleKuikae},        {"偶然役", &g_ruleChanceYaku},
                           {"５本場以降２翻縛り", &g_ruleTwoHanMinimum}};
  const int ruleCount = static_cast<int>(sizeof rules / sizeof rules[0]);
  const MenuItem back = {"戻る", 600, 520, 760, 570};
  SwallowHeldButtons();
  // Becomes true only when the player leaves by the back item or the right button; a closed window
  // skips the save.
  bool open = false;
  while (ProcessMessage() == 0) {
    PollMouse();
    DrawBackdrop("オプション");
    int hoveredRule = -1;
    for (int i = 0; i < ruleCount; ++i) {
      // Rows are 32 high at a pitch of 36, so the pointer can rest in a gap of 4 where no rule is
      // hovered. The eleventh row ends at 450 + 32 = 482.
      const int y = 90 + 36 * i;
      const bool hovered = IsMouseInRect(60, y, 460, y + 32) != 0;
      if (hovered) hoveredRule = i;
      DrawRect(60, y, 460, y + 32, hovered ? MakeColor(70, 80, 120) : MakeColor(30, 40, 80), 1);
      DrawTextAt(70, y + 6, rules[i].name, g_colorWhite, g_colorBlack);
      DrawTextAt(380, y + 6, *rules[i].value ? "あり" : "なし",
                 *rules[i].value ? g_colorYellow : g_colorWhite, g_colorBlack);
    }
    const bool onBack = IsMouseInRect(back.x1, back.y1, back.x2, back.y2) != 0;
    DrawItem(back, onBack);
    EndFrame();
    if (IsNewPress(kMouseLeft) && hoveredRule >= 0) {
      *rules[hoveredRule].value = *rules[hoveredRule].value ? 0 : 1;
      PlaySoundHandle(g_seCursor, 1, 1);
    }
    if ((IsNewPress(kMouseLeft) && onBack) || IsNewPress(kMouseRight)) {
      PlaySoundHandle(g_seCancel, 1, 1);
      open = true;
      break;
    }
  }
  g_scene = Scene::BackToMenu;
  if (open) WriteSaveFile();
  DeleteSound(g_bgmHandle, 0);
  return 0;
}

int SelectSaveSlotAndMode() {
  g_saveSlot = 1;
  const bool freePlay = g_scene == Scene::FreePlay;
  MenuItem items[2];
  // MenuItem keeps only a pointer to its text, so these buffers must live as long as `items`.
  char labels[2][64];
  if (freePlay) {
    g_saveSlot = 2;
    // 100 lies outside the story's 0-15 and gets free play past the progress test in
    // SelectCharacters.
    g_storyProgress[2] = 100;
    items[0] = {"特殊能力麻雀", 250, 220, 550, 280};
    items[1] = {"通常麻雀", 250, 310, 550, 370};
  } else {
    g_abilityMode = 1;
    for (int i = 0; i < 2; ++i) {
      std::snprintf(labels[i], sizeof labels[i], "ファイル%d　進行 %d", i + 1, g_storyProgress[i]);
      items[i] = {labels[i], 250, 220 + 90 * i, 550, 280 + 90 * i};
    }
  }
  SwallowHeldButtons();
  while (ProcessMessage() == 0) {
    PollMouse();
    const int hovered = HoveredItem(items, 2);
    if (hovered >= 0) {
      // The first item is the ability mode (1), the second normal mahjong (0). Until one is
      // hovered, the mode from before stays selected.
      if (freePlay) g_abilityMode = hovered == 0 ? 1 : 0;
      else g_saveSlot = hovered;
    }
    DrawBackdrop(freePlay ? "フリー対局　モード選択" : "ストーリー　ファイル選択");
    for (int i = 0; i < 2; ++i) {
      const bool lit = freePlay ? (g_abilityMode == (i == 0 ? 1 : 0)) : g_saveSlot == i;
      DrawItem(items[i], lit);
    }
    DrawTextAt(60, 540, "右クリックで戻る", g_colorWhite, g_colorBlack);
    EndFrame();
    // Tested before the left button, so pressing both in one frame backs out.
    if (IsNewPress(kMouseRight)) {
      g_scene = Scene::Options;
      PlaySoundHandle(g_seCancel, 1, 1);
      return 1;
    }
    if (IsNewPress(kMouseLeft)) {
      PlaySoundHandle(g_seConfirm, 1, 1);
      return 0;
    }
  }
  return 0;
}

int SelectCharacters() {
  if (g_scene < 1) return 1;
  // A story slot gets no choice of character until some ending has been reached; RunStoryStep
  // seats character 10 for it instead.
  if (g_clearState == 0 && g_storyProgress[g_saveSlot] < 100) return 1;
  const MenuItem confirm = {"決定", 600, 520, 760, 570};
  static const char* const kSeatCaption[4] = {"PLAYER", "COM1", "COM2", "COM3"};
  SwallowHeldButtons();
  while (ProcessMessage() == 0) {
    PollMouse();
    DrawBackdrop("キャラクター選択");
    for (int s = 0; s < kSeatCount; ++s) {
      // Seat values are character numbers times ten: 130 is shown as 13.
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
        // The four user characters take seat values 130, 140, 150 and 160; the third row (index 2)
        // gives 130 + 20 = 150.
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

// Even progress opens a chapter and odd progress closes one, except 13 and 15, which are the
// endings. Only the closing half advances the slot; after an opening, progress stays as it was.
void RunStoryStep() {
  const int entryTextWait = g_textWait;
  const int progress = g_storyProgress[g_saveSlot];
  if (progress == 13 || progress == 15) {
    RunEnding(progress);
    g_scene = Scene::Options;
    g_textWait = entryTextWait;
    return;
  }
  bool open;
  char heading[64];
  if (progress % 2 == 0) {
    int chapter = progress / 2;
    // Keeps the index within the eight rows of kChapterOpponents whatever even value the slot
    // holds: 100 would give 50 and is held to 7.
    if (chapter < 0) chapter = 0;
    if (chapter > 7) chapter = 7;
    if (g_clearState == 0) g_seatCharacter[Seat::Player] = 10;
    // Seat s takes column s - 1, as the player's seat is not in the table. Progress 4 is chapter
    // index 2, which seats 90, 110 and 120.
    for (int s = 1; s < kSeatCount; ++s) g_seatCharacter[s] = kChapterOpponents[chapter][s - 1];
    if (chapter == 7) std::snprintf(heading, sizeof heading, "隠し章");
    else if (chapter == 6) std::snprintf(heading, sizeof heading, "最終章");
    else std::snprintf(heading, sizeof heading, "第%d章", chapter + 1);
    const char* lines[] = {heading, "対局が始まる。"};
    open = ShowTextPage("ストーリー", lines, 2);
  } else {
    // Rounds up to the number the opening showed: progress 4 opens chapter 4 / 2 + 1 = 3, and
    // progress 5 closes (5 + 1) / 2 = 3.
    std::snprintf(heading, sizeof heading, "第%d章　対局の後で", (progress + 1) / 2);
    const char* lines[] = {heading, "次の章へ続く。"};
    open = ShowTextPage("ストーリー", lines, 2);
    g_storyProgress[g_saveSlot] = progress + 1;
    g_scene = Scene::Options;
  }
  // Saves only if the page was clicked through and the window is still open. The endings return
  // earlier, having written their own save.
  if (open && ProcessMessage() == 0) WriteSaveFile();
  g_textWait = entryTextWait;
}
