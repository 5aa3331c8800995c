// story_script.cpp -- the story itself, as data: one table of beats per step
// (backgrounds, cards, music, portraits, clips and lines, in the order they
// happen) and the opponents of every chapter. story.cpp plays them.
#include <iterator>

#include "screens/screens_internal.h"

namespace screens {

// Chapters one to six, the final chapter and the hidden chapter (progress / 2).
const int kChapterOpponents[8][3] = {{20, 30, 110}, {20, 30, 60}, {20, 50, 60},  {20, 60, 70},
                                     {20, 60, 90},  {20, 80, 120}, {20, 30, 40}, {100, 30, 50}};

namespace {

// These builders fill a beat in the order op, arg, text, and PlayStep reads the two values back
// according to the op. Being constexpr, they let each table below be built at compile time.
constexpr StoryBeat Bg(const char* path) { return {BeatOp::Background, 0, path}; }
constexpr StoryBeat Card(const char* path) { return {BeatOp::Card, 0, path}; }
// Loop and Once differ only in the arg, 3 or 1, which PlayStep hands to ChangeMusic as the play
// mode; both play at g_bgmVolume.
constexpr StoryBeat Loop(const char* path) { return {BeatOp::Music, 3, path}; }
constexpr StoryBeat Once(const char* path) { return {BeatOp::Music, 1, path}; }
// PlayStep starts this track at volume 0 instead of g_bgmVolume, so the prologue runs its first
// narration and the flash with the music turned down completely.
constexpr StoryBeat Muted(const char* path) { return {BeatOp::MutedMusic, 3, path}; }
// The portrait is a bare name: StepPortraits builds "image\\belu00.png" from "belu00" and loads
// each distinct name once, before the first beat plays. A step can hold at most kMaxStepPortraits
// (9) distinct names; a tenth would not be loaded, and its slot would get -1 as if it were empty.
// Slots outside 1 to kPortraitSlotCount are ignored.
constexpr StoryBeat Put(int slot, const char* portrait) { return {BeatOp::Slot, slot, portrait}; }
// The null text makes PlayStep store -1, the same value EmptySlots uses. A slot keeps its portrait
// from beat to beat until a Put or an Empty changes it, so a character who leaves has to be
// removed explicitly.
constexpr StoryBeat Empty(int slot) { return {BeatOp::Slot, slot, nullptr}; }
constexpr StoryBeat Clip(const char* path) { return {BeatOp::Clip, 1, path}; }
// The tail goes to ShowDialogue as its second argument. In these tables it is the slot that holds
// the speaker's portrait, so the Put for a new speaker has to come before the line. Narrate passes
// 0, which is no portrait slot.
constexpr StoryBeat Say(int tail, const char* text) { return {BeatOp::Line, tail, text}; }
constexpr StoryBeat Narrate(const char* text) { return {BeatOp::Line, 0, text}; }
// Only the text is given here; the chapter comes from the progress of the running step. The beat
// has to be the last of its step, because it moves the progress on and sets the scene to the menu.
constexpr StoryBeat Preview(const char* text) { return {BeatOp::Preview, 0, text}; }
constexpr StoryBeat Flash() { return {BeatOp::Flash, 0, nullptr}; }
constexpr StoryBeat DiscardSound() { return {BeatOp::DiscardSound, 0, nullptr}; }
// The wait draws g_sceneBackground alone, so the Bg with the picture must come earlier in the
// table.
constexpr StoryBeat WaitOnBackground() { return {BeatOp::ClickWait, kWaitBackground, nullptr}; }
// The wait draws the card at the top and then the title picture 100 pixels lower, over it. Both a
// Bg and a Card must therefore have been played before it, and FadeCard after it darkens the same
// two pictures.
constexpr StoryBeat WaitOnCard() { return {BeatOp::ClickWait, kWaitCardThenTitle, nullptr}; }
constexpr StoryBeat FadeCard() { return {BeatOp::Fade, 0, nullptr}; }
// The chapter number goes into the file names of the title, the card and, except for chapter 8,
// the voice. The beat ends with the room as background and the right talk music playing, so the
// steps that begin with it need no Bg or Loop of their own.
constexpr StoryBeat Opening(int chapter) { return {BeatOp::ChapterOpening, chapter, nullptr}; }
// The argument is a row of kChapterOpponents and counts from 0, one less than the number Opening
// takes: the step with Opening(2) ends with Opponents(1), which is {20, 30, 60}. Seat s receives
// column s - 1; RunStoryStep sets the player's own seat apart from this.
constexpr StoryBeat Opponents(int chapter) { return {BeatOp::Opponents, chapter, nullptr}; }
// The kind goes to RunEnding, 0 for the Normal End and 1 for the True End, and the scene then
// becomes the menu. RunStoryStep does not write the save file after these steps.
constexpr StoryBeat Ending(int kind) { return {BeatOp::Ending, kind, nullptr}; }

// ChapterOpening loads the same picture by its own literal path, so a new room picture has to be
// changed in both places.
constexpr const char* kRoom = "image\\dexaie.png";
// ChapterOpening also names this track directly, for chapters 2 to 7.
constexpr const char* kTalkMusic = "image\\kaiwa.ogg";
// Every odd-numbered step, both endings included, opens with this track.
constexpr const char* kHappyMusic = "image\\happy.ogg";
// The first line of each after-match step from kStep1 to kStep11, spoken with rizo00 in slot 3.
constexpr const char* kTop = "僕がトップですね。";

// The prologue and chapter one.
constexpr StoryBeat kStep0[] = {
    Bg("image\\bakuhatu.png"),
    Muted(kTalkMusic),
    Narrate("時は２０ＸＸ年。世界は麻雀ブームの炎に包まれた。"),
    Flash(),
    Narrate("大地は荒れ、海は干上がり、あらゆる生命が絶え果てたかに見えた。"),
    Narrate("だが、麻雀部の部員たちは死に絶えてはいなかった！"),
    Bg("image\\ryakudatu.png"),
    Narrate("ブームは学生たちの単位をことごとく奪い去った。麻雀の強さがすべてを支配する、恐怖の時代の到来である。"),
    Bg("image\\opening.png"),
    Once("image\\Opening.ogg"),
    WaitOnBackground(),
    Once("image\\title.ogg"),
    Bg("image\\title1.png"),
    Card("image\\d1w.png"),
    WaitOnCard(),
    Clip("image\\d1t.wav"),
    FadeCard(),
    Loop(kTalkMusic),
    Bg("image\\sinbun.png"),
    Narrate("麻雀大戦の終結から六十年。"),
    Narrate("とある大学の麻雀部で、いま一つの伝説が始まろうとしていた。"),
    Narrate("のちに$鬼$と呼ばれる男の伝説が……。"),
    Bg(kRoom),
    Put(3, "belu00"),
    Say(3, "また負けか……。この部室の空気、もう何年も変わってない気がするし。"),
    Say(3, "くっ……。"),
    DiscardSound(),
    Clip("image\\qaroron.wav"),
    Put(3, "qaro01"),
    Say(3, "ロン！　満貫、８０００点いただきね～。"),
    Put(3, "belu00"),
    Say(3, "これで$八連続ラス$……。なんで俺ばっかりこうなるんだし。"),
    Empty(3),
    Narrate("――次順。"),
    Put(3, "belu00"),
    Say(3, "もう後がない……。ここで振り込んだら、本当に終わりだし。"),
    Say(3, "でも、この牌はスジだし……。$スジは絶対に通る$、それが俺の理論だし！"),
    DiscardSound(),
    Clip("image\\qaroron.wav"),
    Put(3, "qaro01"),
    Say(3, "ろ～ん！"),
    Put(3, "belu03"),
    Say(3, "なんで……なんでいつも俺ばっかりなんだし……。"),
    Say(3, "誰でもいい……。たとえ悪魔でもいいから、この流れを変えてくれし！"),
    Put(3, "rizo00"),
    Clip("image\\door.wav"),
    Say(3, "打てますか？"),
    Put(3, "wecu01"),
    Say(3, "ちょうどいい。俺の席を譲ろう。好きに打ってくれ。"),
    Put(3, "belu00"),
    Say(3, "新入り……？　こいつで流れが変わってくれればいいけど……。"),
    Opponents(0),
};

// The odd steps up to kStep11 share this shape: music, room, talk, an emptied slot, a narration
// and the Preview. With progress 1, Preview computes k = (1 + 1) / 2 = 1, plays yokoku01.ogg,
// shows yokoku1.png and title2.png, and leaves the progress at 2.
constexpr StoryBeat kStep1[] = {
    Loop(kHappyMusic),
    Bg(kRoom),
    Put(3, "rizo00"),
    Say(3, kTop),
    Put(3, "belu03"),
    Say(3, "なんでだし……。なんで俺はこうも負けるんだし……。"),
    Put(3, "dexa01"),
    Say(3, "ベズが弱いからに決まってるだろ。いつも通りのラス、ごちそうさん。"),
    Put(3, "belu03"),
    Clip("image\\yaran1.wav"),
    Say(3, "もう麻雀なんか二度と打たんし！　もう知らんし！"),
    Empty(3),
    Narrate("負けるなベズ。明日はきっとやって来る……。"),
    Preview("次回、雷鳴の卓。一枚の馬券に夢を賭けるベズ。そしてついに、リゾの怒りが爆発する！"),
};

// An even step is the talk before a match: it sets the opponents last and has no Preview, so
// PlayStep changes neither the progress nor the scene. The three Empty beats in the middle clear
// the first group, so rizo00 enters alone.
constexpr StoryBeat kStep2[] = {
    Opening(2),
    Put(3, "pima01"),
    Say(3, "ベズ先輩、麻雀打ちましょうよ～。"),
    Put(3, "belu00"),
    Say(3, "なんでだし？"),
    Put(3, "dexa01"),
    Say(3, "いいから打とうぜ、ベズ。"),
    Put(3, "belu00"),
    Say(3, "嫌だし。デクサはいつも俺からむしり取っていくし。"),
    Put(1, "dexa01"),
    Say(1, "大丈夫だって。今日は手加減してやるからさ。"),
    Put(4, "pima01"),
    Say(4, "お願いします、先輩！　一回だけでいいですから！"),
    Put(3, "belu03"),
    Clip("image\\yaran2.wav"),
    Say(3, "やらんし！　絶対やらんし！"),
    Empty(1),
    Empty(3),
    Empty(4),
    Put(3, "rizo00"),
    Clip("image\\door.wav"),
    Say(3, "こんにちは。メンツ、四人そろってますか？"),
    Put(3, "dexa01"),
    Say(3, "おっ、いいところに来た。さあ、打とうぜ。"),
    Put(3, "belu00"),
    Say(3, "俺は明日のレースの本命、$イカズチオー$の研究で忙しいんだし。"),
    Put(1, "dexa01"),
    Say(1, "競馬の研究なんて後にしろって。"),
    Put(3, "belu02"),
    Say(3, "明日だし、明日……。明日になれば俺は大金持ちだし。"),
    Opponents(1),
};

// Progress 3 gives k = 2, so the preview shows title3.png and the progress becomes 4, the step
// that begins with Opening(3).
constexpr StoryBeat kStep3[] = {
    Loop(kHappyMusic),
    Bg(kRoom),
    Put(3, "rizo00"),
    Say(3, kTop),
    Put(3, "dexa01"),
    Say(3, "リゾのやつ、今日も絶好調だな。手がつけられないぜ。"),
    Put(3, "pima01"),
    Say(3, "ベズ先輩、元気出してください。明日はレースがありますよ。"),
    Put(3, "belu03"),
    Say(3, "だから打ちたくないって言ったし……。ほら、やっぱり負けたし。"),
    Empty(3),
    Narrate("翌日、部員たちの馬券は一枚残らず紙くずとなった。"),
    Preview("次回、雷鳴の卓。ピマの四暗刻か、それともギレの一発リーチか。すべてが一局で決まる！"),
};

// Beats run strictly in order, so each Clip stands before the line it belongs to and starts before
// ShowDialogue is called. After the Empty beats, slot 1 receives dexa01 and keeps it to the end;
// RunStoryStep clears the slots afterwards.
constexpr StoryBeat kStep4[] = {
    Opening(3),
    Put(3, "pima01"),
    Say(3, "ベズ先輩、今日も麻雀打ちましょう！"),
    Put(3, "belu00"),
    Say(3, "なんでまた俺なんだし？"),
    Put(3, "dexa01"),
    Say(3, "いいじゃないか、打とうぜ。"),
    Put(3, "belu03"),
    Clip("image\\yaran2.wav"),
    Say(3, "どうせまた負けるに決まってるし。やらんし！"),
    Put(1, "dexa01"),
    Say(1, "そう言うなって。勝つこともあるかもしれないだろ。"),
    Put(4, "pima01"),
    Say(4, "先輩がいないと卓が立たないんですよ～。"),
    Put(3, "belu00"),
    Say(3, "それならフヴォを誘えばいいし。"),
    Empty(1),
    Empty(3),
    Empty(4),
    Put(3, "gile00"),
    Clip("image\\door.wav"),
    Say(3, "よう。今日もリーチをかけに来たぞ。"),
    Put(3, "dexa01"),
    Say(3, "ギレか、ちょうどいい。さあ打とうぜ。"),
    Put(3, "belu00"),
    Say(3, "俺は打たんし。絶対打たんし。"),
    Put(1, "dexa01"),
    Say(1, "じゃあオレが抜ける。ベズ、お前が入れ。"),
    Put(3, "belu00"),
    Clip("image\\haa.wav"),
    Say(3, "はぁ！？　なんで俺が打たなきゃならんのだし！"),
    Put(1, "dexa01"),
    Say(1, "ほらほら、席は温めておいたぞ。"),
    Put(3, "belu03"),
    Say(3, "もう……どうにでもなれだし……。"),
    Opponents(2),
};

// Empty(3) comes before the narration because slot 3 would otherwise still hold pima01 during it
// and during the preview.
constexpr StoryBeat kStep5[] = {
    Loop(kHappyMusic),
    Bg(kRoom),
    Put(3, "rizo00"),
    Say(3, kTop),
    Put(3, "gile02"),
    Say(3, "まだだ……まだ諦めんぞ……。……いや、さすがにもう限界か。"),
    Put(3, "pima01"),
    Say(3, "最近、ぜんぜんトップが取れないです……。"),
    Empty(3),
    Narrate("暗刻の王も、リーチの王も倒れた。リゾの快進撃はどこまで続くのか。"),
    Preview("次回、雷鳴の卓。絶好調の二人がついに激突！　ウェク対リゾ、頂上決戦の幕が開く！"),
};

// belu00 is put in slot 3 six times here but loaded once, since StepPortraits skips a name it
// already has; each Put only looks up the handle.
constexpr StoryBeat kStep6[] = {
    Opening(4),
    Put(3, "pima01"),
    Say(3, "ベズ先輩、打ちましょう！"),
    Put(3, "belu00"),
    Say(3, "またかし……。"),
    Put(3, "dexa01"),
    Say(3, "後輩の頼みだぞ、聞いてやれよ。"),
    Put(3, "belu03"),
    Clip("image\\yaran2.wav"),
    Say(3, "嫌だし！　やらんし！"),
    Put(1, "dexa01"),
    Say(1, "そう言わずにさ。"),
    Put(4, "pima01"),
    Say(4, "お願いしますっ！"),
    Put(3, "belu00"),
    Say(3, "フヴォを誘えばいいし。"),
    Put(1, "dexa01"),
    Say(1, "フヴォさんは今日、仕事だってさ。"),
    Put(3, "belu00"),
    Say(3, "俺もこの後バイトだし。"),
    Put(1, "dexa00"),
    Say(1, "へえ、何時から？"),
    Put(3, "belu00"),
    Say(3, "……七時からだし。"),
    Put(1, "dexa01"),
    Say(1, "なら半荘一回ぶんの時間はあるな。"),
    Put(3, "belu00"),
    Say(3, "なんでそんなに打ちたがるんだし。お前ら、完全に麻雀中毒だし。"),
    Empty(1),
    Empty(3),
    Empty(4),
    Put(3, "wecu01"),
    Clip("image\\door.wav"),
    Say(3, "メンツ揃ってる？"),
    Put(3, "dexa01"),
    Say(3, "ウェクさんまで来たぞ。ベズ、もう逃げ場はないな。"),
    Put(3, "belu00"),
    Say(3, "は？"),
    Put(1, "dexa01"),
    Say(1, "オレは抜けるから、四人で打ってくれ。"),
    Put(3, "belu03"),
    Clip("image\\haa.wav"),
    Say(3, "はぁ……。結局こうなるんだし……。"),
    Opponents(3),
};

// Progress 7 gives k = 4: the preview uses the yokoku4 picture and title5.png, then stores
// progress 8.
constexpr StoryBeat kStep7[] = {
    Loop(kHappyMusic),
    Bg(kRoom),
    Put(3, "rizo00"),
    Say(3, kTop),
    Put(3, "wecu01"),
    Say(3, "リゾ、今日も好調だな。俺でも止められなかったか。"),
    Empty(3),
    Narrate("このまま勝ち続ければ、リゾは初めての月間トップに手が届くのか……？"),
    Preview("次回、雷鳴の卓。リゾの前に一年生のモスが現れる。初心者も歓迎、それが麻雀部の掟だ！"),
};

// Slot 1 changes hands between dexa01, dexa00 and mosu01 while slot 4 keeps pima01 to the end, as
// no later beat touches it.
constexpr StoryBeat kStep8[] = {
    Opening(5),
    Put(3, "dexa00"),
    Say(3, "モス、今日は打っていくか？"),
    Put(3, "mosu01"),
    Say(3, "あ、はい……。たぶん、打ちます。"),
    Put(3, "pima01"),
    Say(3, "ベズ先輩、モスくんが先輩と打ちたいそうですよ。"),
    Put(1, "dexa01"),
    Say(1, "一年生の頼みだぞ。"),
    Empty(1),
    Put(3, "belu03"),
    Clip("image\\yaran2.wav"),
    Say(3, "やらんし！"),
    Put(1, "dexa00"),
    Say(1, "一年生の頼みを断るのか？"),
    Put(4, "pima01"),
    Say(4, "先輩、お願いします！"),
    Put(1, "mosu01"),
    Say(1, "ぼ、僕からもお願いします……。"),
    Put(3, "belu00"),
    Say(3, "なんで俺ばっかり打たされるんだし。"),
    Put(1, "dexa01"),
    Say(1, "細かいことは気にするなって。"),
    Put(3, "belu00"),
    Say(3, "どうせデクサが俺からむしり取る気だし。"),
    Put(1, "dexa01"),
    Say(1, "じゃあオレは抜ける。それなら文句ないだろ？"),
    Put(3, "rizo00"),
    Say(3, "では、場所決めをしましょうか。"),
    Opponents(4),
};

// Progress 9 gives k = 5, title6.png and progress 10.
constexpr StoryBeat kStep9[] = {
    Loop(kHappyMusic),
    Bg(kRoom),
    Put(3, "rizo00"),
    Say(3, kTop),
    Put(3, "mosu00"),
    Say(3, "負けちゃいました……。麻雀って難しいです。"),
    Empty(3),
    Narrate("モスはこれから経験を積み、強くなっていくのだろう。"),
    Preview("次回、雷鳴の卓。麻雀聖人と呼ばれる男、ゼティ。その秘密がついに明かされる！"),
};

// This step has the most distinct portraits, eight of the nine that StepPortraits can hold, so
// only one new name still fits without raising kMaxStepPortraits.
constexpr StoryBeat kStep10[] = {
    Opening(6),
    Put(3, "dexa00"),
    Say(3, "今日は誰が打つんだ？"),
    Put(3, "belu00"),
    Say(3, "人数が足りないし。"),
    Put(3, "dexa01"),
    Say(3, "なら呼べばいいだろ。"),
    Put(1, "belu00"),
    Say(1, "$「呼べばいいだろ」$って、簡単に言うなし。"),
    Empty(1),
    Put(3, "dexa01"),
    Clip("image\\denwa.wav"),
    Say(3, "もしもし、ロビか？　今から部室に来られるか？"),
    Empty(1),
    Empty(3),
    Empty(4),
    Put(3, "lobi01"),
    Clip("image\\door.wav"),
    Say(3, "呼ばれたので来たぞ。"),
    Put(3, "belu01"),
    Say(3, "早っ！　電話してから一分もたってないし。"),
    Put(3, "zeti01"),
    Say(3, "皆さん、こんにちは。お邪魔しますよ。"),
    Put(1, "dexa01"),
    Say(1, "ゼティさん、ゼミはいいんですか？"),
    Put(3, "zeti00"),
    Say(3, "今日のゼミは休講でしてね。"),
    Put(1, "dexa01"),
    Say(1, "卒論は進んでるんですか？"),
    Put(3, "zeti01"),
    Say(3, "ええ、順調ですよ。麻雀の確率論で書いています。"),
    Put(1, "dexa01"),
    Say(1, "じゃあ、今日はゆっくり打てますね。"),
    Put(3, "zeti00"),
    Say(3, "いえ……本当は、一人になりたい時間もあるのですが。"),
    Put(1, "belu00"),
    Say(1, "一人になりたいって、誰か訪ねてくるのかし？"),
    Put(3, "zeti00"),
    Say(3, "……それは、その……。"),
    Put(1, "belu00"),
    Say(1, "あやしいし。"),
    Put(4, "lobi01"),
    Say(4, "ベズ、詮索はやめておけ。行儀よくしろ。"),
    Empty(1),
    Empty(3),
    Empty(4),
    Put(3, "vino00"),
    Say(3, "$ゼティ様ぁぁぁ！$　こんなところにいらしたのですね！"),
    Put(3, "belu00"),
    Say(3, "だ、誰だし！？　どこから入ってきたんだし！"),
    Opponents(5),
};

// The last step with a Preview: k = (11 + 1) / 2 = 6 gives yokoku06.ogg and title7.png. The music
// path has a fixed 0 before the number, so that naming holds two digits only while k stays below
// 10.
constexpr StoryBeat kStep11[] = {
    Loop(kHappyMusic),
    Bg(kRoom),
    Put(3, "rizo00"),
    Say(3, kTop),
    Put(3, "lobi01"),
    Say(3, "負けたか……。今日は完敗だ。"),
    Empty(3),
    Narrate("ゼティは$愛の鎖$に縛られた。それぞれの思いを胸に、今日の対局は幕を閉じる。"),
    Preview("次回、雷鳴の卓、最終章。宿命のライバル、デクサとの決戦。そしてベズには驚くべき秘密が……！"),
};

// The clip is started while slot 3 still holds dexa01; the Put after it only stores a handle, and
// the new portrait is in place before the next line.
constexpr StoryBeat kStep12[] = {
    Opening(7),
    Put(3, "dexa01"),
    Say(3, "ベズ、今日も打つぞ。"),
    Clip("image\\yaran2.wav"),
    Put(3, "belu03"),
    Say(3, "やらんし！"),
    Put(3, "dexa01"),
    Say(3, "今日はオレも打つからな。"),
    Put(1, "belu03"),
    Say(1, "ならなおさらやらんし！"),
    Empty(1),
    Put(3, "fuvo01"),
    Say(3, "ベズさん、一緒に打ちましょうよ。"),
    Put(1, "belu00"),
    Say(1, "フヴォまで……。今日はなんでみんな、そんなに乗り気なんだし？"),
    Empty(1),
    Put(3, "fuvo01"),
    Say(3, "競馬で勝ったんですよ。安いレートなら気楽です。"),
    Put(4, "dexa01"),
    Say(4, "そういうわけだ。さあ、打とうぜ。"),
    Empty(4),
    Put(1, "belu03"),
    Say(1, "……半荘一回だけだし。"),
    Put(3, "rizo00"),
    Say(3, "さあ、打ちましょう！"),
    Opponents(6),
};

// The Normal End.
constexpr StoryBeat kStep13[] = {
    Loop(kHappyMusic),
    Bg(kRoom),
    Put(3, "rizo00"),
    Say(3, "あれ……？　今月のトップって、もしかして僕ですか。"),
    Empty(3),
    // The narration fills the window up to its last row, which the signature
    // has to itself once the whole text is out (so in the True End too).
    Narrate("こうしてリゾは月間トップの座を手にし、麻雀部には穏やかな日々が戻った。"
            "ベズは今日もぼやきながら牌を握り、デクサはそれを笑っている。だが、リゾはまだ知らない。"
            "この部室の奥に眠る、鬼の素顔を。その鬼と出会う日は、まだ少し先の話である。"
            "　　　　　　　　-Normal End-"),
    Ending(0),
};

// The hidden chapter.
constexpr StoryBeat kStep14[] = {
    Opening(8),
    Clip("image\\onida.wav"),
    Put(3, "dexa01"),
    Say(3, "こ、この気配は……$鬼$だ！　鬼が出たぞ！"),
    Put(3, "belu01"),
    Say(3, "ロン。ハネマンだ。"),
    Put(3, "gile02"),
    Say(3, "ば、馬鹿な……。この俺が振り込んだだと……！？"),
    Put(1, "belu01"),
    Say(1, "悪いな、ギレ。今の俺に手加減はできん。"),
    Empty(1),
    Put(3, "rizo00"),
    Say(3, "ベズさん……。次は、僕と打ってください。"),
    Opponents(7),
};

// The True End.
constexpr StoryBeat kStep15[] = {
    Loop(kHappyMusic),
    Bg(kRoom),
    Put(3, "rizo00"),
    Say(3, "そうか……。ベズさんが、鬼だったんですね。"),
    Empty(3),
    Narrate("鬼を破ったリゾの名は、麻雀部の伝説となった。ベズは鬼の力を失って、"
            "また負け続ける日々に戻ったが、その顔はどこか晴れやかだ。部室には今日も牌の音が響き、"
            "新人の笑い声がこだまする。雷鳴のごとく響く麻雀部の物語は、これからも続いていく。"
            "　　　　　　　　　　　　　-True End-"),
    Ending(1),
};

// Taking the array by reference lets the compiler deduce N, so the count follows the table when
// beats are added or removed. The step keeps only a pointer to the beats, which stays valid
// because the tables have static storage.
template <std::size_t N>
constexpr StoryStep Step(const StoryBeat (&beats)[N]) {
  return {beats, static_cast<int>(N)};
}

}  // namespace

// The index is the progress value itself, so the order is part of what a save slot's progress
// means: inserting a step would shift every later one. Even steps play before a match and odd ones
// after it, and Preview's arithmetic relies on that. The ending tables must also stay at the
// indices StoryProgress gives them, since RunStoryStep skips its save by those values.
const StoryStep kStorySteps[kStoryStepCount] = {
    Step(kStep0),  Step(kStep1),  Step(kStep2),  Step(kStep3),  Step(kStep4),  Step(kStep5),
    Step(kStep6),  Step(kStep7),  Step(kStep8),  Step(kStep9),  Step(kStep10), Step(kStep11),
    Step(kStep12), Step(kStep13), Step(kStep14), Step(kStep15)};

}  // namespace screens
