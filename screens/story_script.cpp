// story_script.cpp -- the story's data: who sits at the table in each chapter.
#include "screens/screens_internal.h"

namespace screens {

// Chapters one to six, the final chapter (with character 2, the hidden
// chapter's condition) and the hidden chapter.
const int kChapterOpponents[8][3] = {{30, 40, 50},  {60, 70, 80},  {90, 110, 120},
                                     {30, 60, 90},  {40, 70, 110}, {50, 80, 120},
                                     {20, 30, 40},  {100, 90, 120}};

}  // namespace screens
