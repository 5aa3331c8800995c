// Stand-in until the special abilities land: no ability acts.
#include "match/abilities.h"

void ApplyOnePinDeal() {}
