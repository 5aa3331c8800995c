// save_data.cpp -- the 21 fields of "save.bin" and their byte form.
//
// Kept apart from the file functions so that the fuzz targets can build it
// without the platform layer.
#include "frame/game_state.h"
#include "frame/save_file.h"

namespace {

// The fields in file order; field i sits at offset 4 i.
int* const kSaveFields[kSaveFieldCount] = {
    &g_clearState,       &g_seVolume,         &g_bgmVolume,        &g_textWait,
    &g_storyProgress[0], &g_storyProgress[1], &g_storyProgress[2], &g_totalPointsNormal,
    &g_totalPointsAbility, &g_ruleKuitan,     &g_ruleManeman,      &g_ruleRenkou,
    &g_ruleDaiminkanPao, &g_ruleUraDora,      &g_ruleKanDora,      &g_ruleKanUraDora,
    &g_ruleDoubleRon,    &g_ruleKuikae,       &g_ruleChanceYaku,   &g_ruleTwoHanMinimum,
    &g_timeLimit};

const int kSaveDefaults[kSaveFieldCount] = {0, 80, 80, 1, 0, 0, 100, 0, 0, 1, 1,
                                            1, 1,  1,  1, 1, 1, 0,   1, 1, 300};

}  // namespace

void SetSaveDefaults() {
  for (int i = 0; i < kSaveFieldCount; ++i) *kSaveFields[i] = kSaveDefaults[i];
}

void EncodeSaveData(unsigned char out[kSaveFileSize]) {
  for (int i = 0; i < kSaveFieldCount; ++i) {
    const unsigned int v = static_cast<unsigned int>(*kSaveFields[i]);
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
    *kSaveFields[i] = static_cast<int>(v);
  }
}
