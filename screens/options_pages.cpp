// options_pages.cpp -- the pages the options' main page opens: the rules, the
// erase page and the totals.
#include <climits>
#include <cstdio>

#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "frame/system.h"
#include "platform/kit.h"
#include "screens/screens_internal.h"

namespace screens {

// The rules page lists the switches in an order of its own, not the save
// file's.
const RuleSwitchRow kRuleSwitchRows[11] = {
    {"クイタンなし", "クイタンあり", &g_ruleKuitan, 1},
    {"ダブロンなし", "ダブロンあり", &g_ruleDoubleRon, 1},
    {"裏ドラなし", "裏ドラあり", &g_ruleUraDora, 1},
    {"カンドラなし", "カンドラあり", &g_ruleKanDora, 1},
    {"カン裏ドラなし", "カン裏ドラあり", &g_ruleKanUraDora, 1},
    {"二翻縛りなし", "二翻縛りあり", &g_ruleTwoHanMinimum, 1},
    {"食いかえなし", "食いかえあり", &g_ruleKuikae, 0},
    {"大明カン責任払いなし", "大明カン責任払いあり", &g_ruleDaiminkanPao, 1},
    {"連刻役なし", "連刻役あり", &g_ruleRenkou, 1},
    {"マネマンなし", "マネマンあり", &g_ruleManeman, 1},
    {"偶然役なし", "偶然役あり", &g_ruleChanceYaku, 1},
};

}  // namespace screens

using namespace screens;

namespace {

constexpr int kTimeRow = 11;
constexpr int kResetRow = 12;
constexpr int kBackRow = 13;  // "オプション画面に戻る" at the foot of the page
constexpr int kRulesRowCount = 14;

int RulesRowY(int n) { return n == kBackRow ? 560 : 85 + 32 * n; }
Rect RulesRowHover(int n) {
  return n == kBackRow ? Rect{30, 560, 450, 600} : Rect{30, RulesRowY(n), 450, RulesRowY(n) + 32};
}

// Writes the row's current text into `buf`; false when it shows none (a
// switch neither 0 nor 1).
bool RulesRowText(int n, char* buf, int size) {
  if (n < kTimeRow) {
    const RuleSwitchRow& r = kRuleSwitchRows[n];
    if (*r.value != 0 && *r.value != 1) return false;
    std::snprintf(buf, size, "%s", *r.value == 1 ? r.on : r.off);
  } else if (n == kTimeRow) {
    // In milliseconds; 64 bits, for any value "save.bin" may hold.
    std::snprintf(buf, size, "持ち時間　%lldミリ秒", static_cast<long long>(g_timeLimit) * 50 / 3);
  } else if (n == kResetRow) {
    std::snprintf(buf, size, "%s", "デフォルト設定に戻す");
  } else {
    std::snprintf(buf, size, "%s", "オプション画面に戻る");
  }
  return true;
}

void DrawRulesRow(int n, int colour) {
  char text[96];
  if (RulesRowText(n, text, sizeof text)) DrawTextAt(30, RulesRowY(n), text, colour, 0);
}

void ResetRules() {
  for (const RuleSwitchRow& r : kRuleSwitchRows) *r.value = r.reset;
  g_timeLimit = 300;
}

}  // namespace

void screens::RunRulesPage(int rulesPage) {
  PlaySoundHandle(g_seConfirm, 1, 1);
  PollMouse();
  while (ProcessMessage() == 0 && !IsNewPress(kMouseRight)) {
    PollMouse();
    DrawImage(0, 0, g_menuBackground, 1);
    DrawImage(0, 0, rulesPage, 1);
    SetDrawTint(200, 200, 200);
    for (int n = 0; n < kRulesRowCount; ++n) DrawRulesRow(n, g_colorWhite);
    SetDrawTint(255, 255, 255);

    bool leave = false;
    for (int n = 0; n < kRulesRowCount && !leave; ++n) {
      if (!IsMouseIn(RulesRowHover(n))) continue;
      DrawRulesRow(n, g_colorYellow);
      const bool click = IsNewPress(kMouseLeft);
      if (n < kTimeRow) {
        // A click parks an off switch at 2, so that the on test right after
        // does not turn it straight back off.
        int& v = *kRuleSwitchRows[n].value;
        if (click && v == 0) v = 2;
        if (click && v == 1) v = 0;
      } else if (n == kTimeRow) {
        if (click) g_timeLimit = SaturatingAdd(g_timeLimit, 30);
        if (g_timeLimit >= 600) g_timeLimit = 0;  // wraps only while the row is hovered
      } else if (n == kResetRow) {
        if (click) ResetRules();
      } else if (click) {
        leave = true;
      }
    }
    if (leave) break;
    if (IsNewPress(kMouseLeft)) PlaySoundHandle(g_seConfirm, 1, 1);
    for (const RuleSwitchRow& r : kRuleSwitchRows)
      if (*r.value == 2) *r.value = 1;
    EndFrame();
  }
  PlaySoundHandle(g_seConfirm, 1, 1);
}

namespace {

struct EraseRow {
  const char* text;
  Rect hover;
  int slot;  // what g_saveSlot holds while the row is highlighted
};
const EraseRow kEraseRows[4] = {
    {"データ１の消去", {30, 250, 500, 270}, 0},
    {"データ２の消去", {30, 280, 500, 300}, 1},
    {"クリアデータ消去", {30, 310, 500, 330}, 3},
    {"オプション画面に戻る", {30, 340, 500, 360}, 2},
};

void DrawErasePage(int font) {
  DrawTextAt(30, 50, "どのデータを消去しますか？", g_colorWhite, 0);
  for (const EraseRow& r : kEraseRows)
    if (r.slot == g_saveSlot) DrawTextAt(r.hover.x1, r.hover.y1, r.text, g_colorYellow, 0);
  SetDrawTint(130, 130, 130);
  for (const EraseRow& r : kEraseRows)
    if (r.slot != g_saveSlot) DrawTextAt(r.hover.x1, r.hover.y1, r.text, g_colorWhite, 0);
  SetDrawTint(255, 255, 255);
  if (g_saveSlot == 0 || g_saveSlot == 1) {
    DrawChapterLines(g_storyProgress[g_saveSlot], font);
  } else if (g_saveSlot == 3) {
    static const char* const kClearText[3] = {"未クリア", "Normal End到達", "True End到達"};
    if (g_clearState >= 0 && g_clearState <= 2)
      DrawTextWithFont(200, 380, kClearText[g_clearState], g_colorWhite, font, 0, 0);
  }
}

}  // namespace

void screens::RunErasePage() {
  PlaySoundHandle(g_seConfirm, 1, 1);
  PollMouse();
  const int font = MakeFont(14);
  g_saveSlot = 2;  // the back row
  const int kept[2] = {g_storyProgress[0], g_storyProgress[1]};
  for (;;) {
    while (ProcessMessage() == 0) {
      PollMouse();
      for (const EraseRow& r : kEraseRows)
        if (IsMouseIn(r.hover)) g_saveSlot = r.slot;
      DrawErasePage(font);
      EndFrame();
      if (IsNewPress(kMouseLeft)) {
        PlaySoundHandle(g_seConfirm, 1, 1);
        break;
      }
      if (IsNewPress(kMouseRight)) {
        // Undoes the file erases of this visit; an erased clear state stays erased.
        PlaySoundHandle(g_seCancel, 1, 1);
        g_saveSlot = 2;
        g_storyProgress[0] = kept[0];
        g_storyProgress[1] = kept[1];
        break;
      }
    }
    // A closed window ends the page; acting on the highlighted erase row here
    // would repeat for ever.
    if (ProcessMessage() != 0) g_saveSlot = 2;
    if (g_saveSlot == 0) g_storyProgress[0] = StoryProgress::Prologue;
    if (g_saveSlot == 1) g_storyProgress[1] = StoryProgress::Prologue;
    if (g_saveSlot == 3) g_clearState = 0;
    if (g_saveSlot == 2) break;
  }
  g_mouseButtonsPrev = kMouseLeft + kMouseRight;
  DeleteFontHandle(font);
}

void screens::RunTotalsPage() {
  PlaySoundHandle(g_seConfirm, 1, 1);
  // Held, not pressed: the right button leaves at once.
  while (ProcessMessage() == 0 && !IsHeld(kMouseRight)) {
    PollMouse();
    SetDrawTint(200, 200, 200);
    DrawImage(0, 0, g_menuBackground, 1);
    SetDrawTint(255, 255, 255);
    // The yen lines in 64 bits: a total near the int range's end must not wrap.
    DrawTextAt(50, 50, "必殺技麻雀合計成績", g_colorWhite, 0);
    DrawFormattedText(50, 100, g_colorWhite, "%dＰ", g_totalPointsAbility);
    DrawFormattedText(50, 150, g_colorWhite, "%lld円", static_cast<long long>(g_totalPointsAbility) * 30);
    DrawTextAt(50, 300, "通常麻雀合計成績", g_colorWhite, 0);
    DrawFormattedText(50, 350, g_colorWhite, "%dＰ", g_totalPointsNormal);
    DrawFormattedText(50, 400, g_colorWhite, "%lld円", static_cast<long long>(g_totalPointsNormal) * 30);
    EndFrame();
  }
  PlaySoundHandle(g_seCancel, 1, 1);
}
