// save_data.cpp -- the 21 fields of "save.bin" and their byte form.
//
// Kept apart from the file functions so that the fuzz targets can build it
// without the platform layer.
#include "frame/game_state.h"
#include "frame/save_file.h"

namespace {

// One field of the file and the value it takes when there is no save file.
struct SaveField {
  int* value;
  int fallback;
};

// The fields in file order; field i sits at offset 4 i.
const SaveField kSaveFields[kSaveFieldCount] = {
    {&g_clearState, 0},
    {&g_seVolume, 80},
    {&g_bgmVolume, 80},
    {&g_textWait, 1},
    {&g_storyProgress[0], 0},
    {&g_storyProgress[1], 0},
    {&g_storyProgress[2], StoryProgress::FreePlay},
    {&g_totalPointsNormal, 0},
    {&g_totalPointsAbility, 0},
    {&g_ruleKuitan, 1},
    {&g_ruleManeman, 1},
    {&g_ruleRenkou, 1},
    {&g_ruleDaiminkanPao, 1},
    {&g_ruleUraDora, 1},
    {&g_ruleKanDora, 1},
    {&g_ruleKanUraDora, 1},
    {&g_ruleDoubleRon, 1},
    {&g_ruleKuikae, 0},
    {&g_ruleChanceYaku, 1},
    {&g_ruleTwoHanMinimum, 1},
    {&g_timeLimit, 300},
};

}  // namespace

void SetSaveDefaults() {
  for (const SaveField& f : kSaveFields) *f.value = f.fallback;
}

void EncodeSaveData(unsigned char out[kSaveFileSize]) {
  for (int i = 0; i < kSaveFieldCount; ++i) {
    const unsigned int v = static_cast<unsigned int>(*kSaveFields[i].value);
    out[4 * i + 0] = static_cast<unsigned char>(v & 0xff);
    out[4 * i + 1] = static_cast<unsigned char>((v >> 8) & 0xff);
    out[4 * i + 2] = static_cast<unsigned char>((v >> 16) & 0xff);
    out[4 * i + 3] = static_cast<unsigned char>((v >> 24) & 0xff);
  }
}

void DecodeSaveData(const unsigned char* data, std::size_t size) {
  std::size_t whole = size / 4;
  if (whole > static_cast<std::size_t>(kSaveFieldCount)) whole = kSaveFieldCount;
  for (std::size_t i = 0; i < whole; ++i) {
    const unsigned char* p = data + 4 * i;
    const unsigned int v = static_cast<unsigned int>(p[0]) | (static_cast<unsigned int>(p[1]) << 8) |
                           (static_cast<unsigned int>(p[2]) << 16) |
                           (static_cast<unsigned int>(p[3]) << 24);
    *kSaveFields[i].value = static_cast<int>(v);
  }
}
