// endings.cpp -- the two endings of the story: the ending picture, the credit
// roll over six pictures with the logo fading in, the hold, the unlock
// message, and the slot put back to the final chapter.
#include <iterator>

#include "frame/assets.h"
#include "frame/game_state.h"
#include "frame/mouse.h"
#include "frame/save_file.h"
#include "frame/system.h"
#include "platform/kit.h"
#include "screens/screens_internal.h"

namespace screens {

namespace {

// A line of a credit roll: drawn at (x, base - c) in frame c of the roll, in
// the default 10-pixel font or the 22-pixel one.
struct RollLine {
  int x;
  int baseY;
  bool large;
  const char* text;
};

constexpr RollLine kNormalRoll[] = {
    {50, 480, false, "雷鳴の卓"},
    {250, 500, true, "～鬼の棲む麻雀部～"},
    {200, 530, false, "制作　雷鳴の卓 開発チーム"},
    {130, 730, true, "スタッフ"},
    {130, 930, true, "企画　雷鳴の卓 開発チーム"},
    {130, 1030, true, "メインプログラム　雷鳴の卓 開発チーム"},
    {130, 1130, true, "システムプログラム　雷鳴の卓 開発チーム"},
    {130, 1230, true, "思考ルーチン　雷鳴の卓 開発チーム"},
    {130, 1330, true, "シナリオ　雷鳴の卓 開発チーム"},
    {130, 1430, true, "グラフィック　雷鳴の卓 開発チーム"},
    {130, 1530, true, "麻雀監修　雷鳴の卓 開発チーム 麻雀研究班"},
    {130, 1610, true, "Special Thanks　テストプレイの仲間たち"},
    {130, 1640, true, "　　　　　　　  麻雀部の部員のみなさん"},
    {130, 1670, true, "　　　　　　　  牌の音を聞かせてくれた雀荘"},
    {130, 1700, true, "　　　　　　　  遊んでくださったみなさん"},
    {130, 1730, true, "　　　　　　　  そして、あなた"},
};

constexpr RollLine kTrueRoll[] = {
    {50, 480, false, "雷鳴の卓　真・エンディング"},
    {250, 500, true, "麻雀部の歩み"},
    {200, 530, false, "          １９ＸＸ年創部、伝統ある麻雀部"},
    {130, 830, true, "１９ＸＸ年　部員四名で麻雀部が生まれる"},
    {130, 1030, true, "同年　部室に初めての全自動卓が届く"},
    {130, 1080, true, "１９ＸＸ年　学内大会で初優勝"},
    {130, 1130, true, "同年　部室の奥に「鬼」の噂が立つ"},
    {130, 1180, true, "２０ＸＸ年　麻雀ブームが世界を包む"},
    {130, 1230, true, "同年　ブームが学生の単位を奪い去る"},
    {130, 1330, true, "――麻雀大戦の終結から六十年――"},
    {130, 1380, true, "２０ＸＸ年　リゾ、麻雀部の扉を開く"},
    {130, 1430, true, "同年　ベズ、一枚の馬券に夢を賭けて散る"},
    {130, 1480, true, "同年　ピマとギレ、一局で共に倒れる"},
    {130, 1530, true, "同年　ウェクとリゾ、頂上決戦"},
    {130, 1580, true, "同年　一年生のモス、初めて卓につく"},
    {130, 1630, true, "同年　ゼティ、愛の鎖に縛られる"},
    {130, 1680, true, "同年　リゾ、月間トップに輝く"},
    {130, 1730, true, "同年　鬼・ベズ、リゾの前に敗れる"},
};

// The unlock messages, five lines each at y 200, 230 .. 320 (null: none).
using Message = const char* const[5];
constexpr Message kMessages[3] = {
    {"シナリオクリア、お見事です。", "しかし、――あなたはまだ最強の敵に出会っていない……。",
     "To be Continue...?", nullptr, "雷鳴麻雀でキャラ選択可能になりました。"},
    {"Congratulations!!!　あなたは最強の敵に打ち勝ちました。", "鬼の力で存分に暴れ回ってください……。",
     nullptr, "隠しキャラクター「鬼・ベズ」が追加されました。", nullptr},
    {"Congratulations!!!　あなたは最強の敵に打ち勝ちました。", "いきなり鬼に打ち勝つとは、あなたこそ真の鬼。",
     nullptr, "隠しキャラクター「鬼・ベズ」が追加されました。", "雷鳴麻雀でキャラ選択可能になりました。"},
};

struct EndingFiles {
  const char* music;
  const char* picture;
  const char* credits[6];
};
constexpr EndingFiles kFiles[2] = {
    {"image\\ending.ogg",
     "image\\ending.png",
     {"image\\end1.png", "image\\end2.png", "image\\end3.png", "image\\end4.png", "image\\end5.png",
      "image\\end6.png"}},
    {"image\\ending2.ogg",
     "image\\ending2.png",
     {"image\\tend1.png", "image\\tend2.png", "image\\tend3.png", "image\\tend4.png",
      "image\\tend5.png", "image\\tend6.png"}},
};

constexpr int kNormalPictureFrames = 700;
constexpr int kRollLength = 1755;
constexpr int kCreditPictureStep = 300;
constexpr int kLogoFrom = 1500;
constexpr int kLogoX = 252;
constexpr int kLogoY = 220;


// The clear state an ending leaves and the message it shows (0 none, 1-3).
int RaiseClearState(int kind) {
  if (kind == 0) {
    if (g_clearState == 0) {
      g_clearState = 1;
      return 1;
    }
    return 0;
  }
  if (g_clearState == 0 || g_clearState == 1) {
    const int message = g_clearState == 0 ? 3 : 2;
    g_clearState = 2;
    return message;
  }
  return 0;
}

}  // namespace

void RunEnding(int kind) {
  if (kind != 1) kind = 0;
  const EndingFiles& files = kFiles[kind];
  ReplaceMusic(files.music, g_bgmVolume, 1);
  const int logo = LoadImageFile("image\\logo.png", 0);
  int picture = LoadImageFile(files.picture, 0);
  PollMouse();
  const int message = RaiseClearState(kind);
  SetDefaultFontSize(10);

  // The ending picture: a fixed time (hurried by the held right button) for
  // the Normal End, until the player acts for the True End.
  if (kind == 0) {
    for (int i = 0; i < kNormalPictureFrames && ProcessMessage() == 0; ++i) {
      DrawImage(0, 0, picture, 0);
      EndFrame();
      PollMouse();
      if (IsHeld(kMouseRight)) i += 50;
    }
  } else {
    while (ProcessMessage() == 0) {
      DrawImage(0, 0, picture, 0);
      EndFrame();
      PollMouse();
      if (IsHeld(kMouseRight) || IsNewPress(kMouseLeft)) break;
    }
  }

  PollMouse();
  const int font = MakeFont(22);
  const RollLine* roll = kind == 0 ? kNormalRoll : kTrueRoll;
  const int rollLines = kind == 0 ? static_cast<int>(std::size(kNormalRoll))
                                  : static_cast<int>(std::size(kTrueRoll));
  int nextPicture = 0;
  for (int c = 0; c < kRollLength && ProcessMessage() == 0; ++c) {
    // A held right button steps the counter past a mark: the picture then
    // changes in the first frame beyond it.
    if (nextPicture < 6 && c >= kCreditPictureStep * nextPicture) {
      DeleteImage(picture, 0);
      picture = LoadImageFile(files.credits[nextPicture], 0);
      ++nextPicture;
    }
    DrawImage(0, 0, picture, 0);
    for (int i = 0; i < rollLines; ++i) {
      const RollLine& line = roll[i];
      if (line.large) DrawTextWithFont(line.x, line.baseY - c, line.text, g_colorWhite, font, 0, 0);
      else DrawTextAt(line.x, line.baseY - c, line.text, g_colorWhite, 0);
    }
    if (c > kLogoFrom) {
      SetBlendMode(1, c - kLogoFrom);
      DrawImage(kLogoX, kLogoY, logo, 1);
      SetBlendMode(0, 255);
    }
    EndFrame();
    PollMouse();
    if (IsHeld(kMouseRight)) c += 4;
  }

  // The last picture with the logo until a new left press.
  PollMouse();
  while (ProcessMessage() == 0 && !IsNewPress(kMouseLeft)) {
    PollMouse();
    DrawImage(0, 0, picture, 0);
    DrawImage(kLogoX, kLogoY, logo, 1);
    EndFrame();
  }

  SetDefaultFontSize(20);
  PollMouse();
  if (message != 0) {
    const Message& lines = kMessages[message - 1];
    while (!IsNewPress(kMouseLeft) && !IsNewPress(kMouseRight) && ProcessMessage() == 0) {
      for (int i = 0; i < 5; ++i)
        if (lines[i]) DrawTextWithFont(0, 200 + 30 * i, lines[i], g_colorWhite, font, 0, 0);
      EndFrame();
      PollMouse();
    }
  }

  DeleteFontHandle(font);
  g_storyProgress[g_saveSlot] = StoryProgress::FinalChapter;
  WriteSaveFile();
  g_scene = Scene::BackToMenu;
  DeleteImage(logo, 0);
  DeleteImage(picture, 0);
}

}  // namespace screens
