// character_profiles.cpp -- the words of the character select: the twelve
// built-in profiles, the ability labels of the user characters and the
// battle-music labels. Data only.
//
// A profile's first line is the member's place in the club (a playing
// position, "ＯＢ" or "お友達"); the other lines are the members' own words
// about them, at most 16 full-width characters each, some left empty.
#include "screens/character_select_internal.h"

namespace screens {

const CharacterProfile kBuiltInProfiles[kBuiltInCharacters] = {
    {"リゾ・オルミ",
     {"先鋒", "「打てますか？」と部室に来た男。", "今月は勝ちっぱなしの絶好調。", "",
      "狙うは月間トップただ一つ。", "ペンチャン待ちでも迷わず立直。"},
     "特殊能力　　立直一発ペンチー"},
    {"ベズ・ペオ",
     {"次鋒", "部で一番負けている苦労人。", "負けるたびに「やらんし！」", "と言いつつ、結局卓につく。",
      "明日の競馬で一発逆転を狙う。", "流れが変わる日を待っている。"},
     "特殊能力　　なし"},
    {"デクサ・ラズン",
     {"大将", "ベズの宿敵で、部の大黒柱。", "ベズを誘っては毟り取る。", "危ない牌は絶対に切らない。",
      "押すも引くも計算ずくの男。", "口癖は「大丈夫だって」。"},
     "特殊能力　　鉄板オリ"},
    {"フヴォ・ミヌカ",
     {"ＯＢ", "仕事帰りに顔を出す先輩。", "立直の一発目が妙に強い。", "競馬で勝った日は機嫌がいい。",
      "安い麻雀ならいつでも歓迎。", "振り込んだ時の声が大きい。"},
     "特殊能力　　立直一発ツモ"},
    {"ギレ・トビル",
     {"中堅", "人呼んで「立直王」。", "テンパイしたら即立直が信条。", "",
      "諦めない……と言いつつ諦める。", "一発ツモの快感が忘れられない。"},
     "特殊能力　　立直一発ツモ"},
    {"ピマ・ヨスパ",
     {"補欠", "ベズ先輩に懐いている後輩。", "「打ちましょうよ」が口癖。", "四暗刻を狙う暗刻の王様。", "",
      "カンをすれば嶺上牌が来る。"},
     "特殊能力　　リンシャンツモ"},
    {"ウェク・ギドゥ",
     {"ＯＢ", "「メンツ揃ってる？」の人。", "ふらっと来ては卓を仕切る。", "鳴かず、振らず、崩れない。",
      "守りの堅さは部で随一。", "新人にも席を譲る懐の深さ。"},
     "特殊能力　　鉄板オリ"},
    {"ロビ・テヌロ",
     {"お友達", "電話一本ですぐ来てくれる。", "ラーメンはいつも大盛り派。", "なぜか一筒がよく集まる。",
      "ベズに「行儀よくしろ」と説教。", "部員ではないが、ほぼ部員。"},
     "特殊能力　　チャーシュー大盛り"},
    {"モス・ワズリ",
     {"補欠", "入部したての一年生。", "ルールはまだ勉強中。", "「たぶん、打ちます」が返事。",
      "なぜか裏ドラがよく乗る。", "経験を積んで強くなるはず。"},
     "特殊能力　　裏ドラ率ＵＰ"},
    {"ベズ・ペオ（鬼）",
     {"次鋒", "負け続けた果てに目覚めた姿。", "欲しい牌を必ず引いてくる。", "もう誰にも毟らせない。",
      "「ロン。ハネマンだ」", "部室に鬼が出たと噂になった。"},
     "特殊能力　　鬼引き"},
    {"カロ・ビョカ",
     {"お友達", "部室によく遊びに来る常連。", "「ろ～ん！」の声が大きい。", "満貫をさらりと上がっていく。",
      "裏ドラをめくるのが大好き。", "ベズのお得意様らしい。"},
     "特殊能力　　裏ドラ率ＵＰ"},
    {"ゼティ・エフロ",
     {"副将", "部員が崇める「麻雀聖人」。", "ゼミと論文に追われる日々。", "手はいつの間にか索子一色。",
      "一人になりたい時もあるらしい。", "その秘密は……まだ言えない。"},
     "特殊能力　　ソーズ染め"},
};

const char* UserAbilityLabel(int ability) {
  static const char* const kLabels[10] = {
      "特殊能力　　なし",           "特殊能力　　立直一発ツモ",   "特殊能力　　裏ドラ率ＵＰ",
      "特殊能力　　リンシャンツモ", "特殊能力　　１ｐ地獄",       "特殊能力　　鉄板オリ",
      "特殊能力　　能力打ち消し",   "特殊能力　　立直一発ペンチー", "特殊能力　　ソーズ染め",
      "特殊能力　　鬼引き"};
  // 0, and 100 for a character that cannot be chosen, read as no ability.
  return ability >= 1 && ability <= 9 ? kLabels[ability] : kLabels[0];
}

const char* BattleMusicLabel(int value) {
  static const char* const kLabels[kBattleMusicChoices] = {
      "対戦曲：通常対局",     "対戦曲：鬼戦１",       "対戦曲：鬼戦２",      "対戦曲：追加キャラ１",
      "対戦曲：追加キャラ２", "対戦曲：追加キャラ３", "対戦曲：追加キャラ４"};
  return value >= 0 && value < kBattleMusicChoices ? kLabels[value] : nullptr;
}

}  // namespace screens
