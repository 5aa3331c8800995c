// hand_result.cpp -- storage of the evaluator's hand result and work areas.
#include "rules/hand_result.h"

int g_yakuFlags[YakuId::Count];
int g_limitFlags[LimitKind::Count];
int g_han;
int g_fu;
int g_doraCount;
int g_yakumanFlag;
int g_dealerShare;
int g_nonDealerShare;
int g_chomboFlag;
int g_evalSets[7];
int g_evalPair;
