// hand_result.h -- the hand evaluator's result and the scoring operations.
//
// Every EvaluateHand call replaces the whole result of the previous one; the
// settlement, the win screen and the players read it afterwards.
#pragma once

// One flag per yaku, in the order of the win screen's lines.
namespace YakuId {
inline constexpr int Riichi = 0;
inline constexpr int DoubleRiichi = 1;
inline constexpr int Ippatsu = 2;
inline constexpr int MenzenTsumo = 3;
inline constexpr int Honitsu = 4;
inline constexpr int Chinitsu = 5;
inline constexpr int Chanta = 6;
inline constexpr int Junchan = 7;
inline constexpr int Tanyao = 8;
inline constexpr int Pinfu = 9;
inline constexpr int Iipeikou = 10;
inline constexpr int Chiitoitsu = 11;
inline constexpr int Haku = 12;
inline constexpr int Hatsu = 13;
inline constexpr int Chun = 14;
inline constexpr int Shousangen = 15;
inline constexpr int SeatWind = 16;
inline constexpr int RoundWind = 17;
inline constexpr int Toitoi = 18;
inline constexpr int SanshokuDoujun = 19;
inline constexpr int Ittsu = 20;
inline constexpr int SanshokuDoukou = 21;
inline constexpr int Honroutou = 22;
inline constexpr int Sanankou = 23;
inline constexpr int Sanrenkou = 24;
inline constexpr int Rinshan = 25;
inline constexpr int Chankan = 26;
inline constexpr int Haitei = 27;
inline constexpr int Sankantsu = 28;
inline constexpr int Ryanpeikou = 29;
inline constexpr int Renhou = 30;
inline constexpr int NagashiMangan = 31;
inline constexpr int Suuankou = 32;
inline constexpr int Daisangen = 33;
inline constexpr int Tsuuiisou = 34;
inline constexpr int Shousuushii = 35;
inline constexpr int Daisuushii = 36;
inline constexpr int Ryuuiisou = 37;
inline constexpr int Chinroutou = 38;
inline constexpr int Suukantsu = 39;
inline constexpr int Chuuren = 40;
inline constexpr int Tenhou = 41;
inline constexpr int Chiihou = 42;
inline constexpr int Suurenkou = 43;
inline constexpr int Kokushi = 44;
inline constexpr int Paarenchan = 45;
inline constexpr int Count = 46;
}  // namespace YakuId

namespace LimitKind {
inline constexpr int Mangan = 0;
inline constexpr int Haneman = 1;
inline constexpr int Baiman = 2;
inline constexpr int Sanbaiman = 3;
inline constexpr int Yakuman = 4;
inline constexpr int DoubleYakuman = 5;
inline constexpr int Count = 6;
}  // namespace LimitKind

// ---- The hand result ---------------------------------------------------------
extern int g_yakuFlags[YakuId::Count];
extern int g_limitFlags[LimitKind::Count];
extern int g_han;
extern int g_fu;
extern int g_doraCount;
extern int g_yakumanFlag;
// The dealer's share of a self-draw, twice the basic points (4000 for a
// mangan); a ron's settlement replaces it with the whole ron payment. Also the
// match's end-of-hand flag: 0 while the hand goes on.
extern int g_dealerShare;
// Each non-dealer's share of a non-dealer's self-draw: the basic points.
extern int g_nonDealerShare;
extern int g_chomboFlag;
// Work areas of one evaluation (nothing a caller may rely on afterwards).
extern int g_evalSets[7];
extern int g_evalPair;

// ---- Operations ----------------------------------------------------------------
// Slots 0-12 of the seat's hand plus `tile` as the fourteenth.
int EvaluateHand(int seat, int tile);
void SettleWin(int winner, int payer);
int IsRiichiKanIllegal(int kanTile, int seat);
int IsFuriten(int seat);

// ---- Names -------------------------------------------------------------------
// The YakuId's own name ("Riichi", "SanshokuDoujun"); "" outside 0-45.
const char* YakuIdName(int yaku);
// The LimitKind's own name ("Mangan"); "" outside 0-5.
const char* LimitKindName(int limit);
