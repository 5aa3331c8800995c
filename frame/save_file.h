// save_file.h -- "save.bin": settings, rules and story progress.
//
// The file is 21 little-endian 32-bit ints (84 bytes, no header): clear
// state, effect and music volume, text wait, the progress of the three slots,
// the two point totals, the eleven rule switches and the time to answer.
#pragma once
#include <cstddef>

inline constexpr int kSaveFieldCount = 21;
inline constexpr int kSaveFileSize = 84;

// Loads "save.bin", or sets the defaults when it is missing. Always 0.
int ReadSaveFile();
// Writes "save.bin" safely (a temporary file renamed over the old one; in
// place where the folder takes no new file). A read-only "save.bin" is left
// alone; a save that cannot be written is reported on standard error and the
// old file stays as it was. Always 0.
int WriteSaveFile();
// Copies "image\omake.txt" (archive or folder) to "おまけ.txt", written as
// "save.bin" is.
int ExportBonusText();
// Removes what a write cut short by a crash or a kill left of the temporary
// files of "save.bin" and "おまけ.txt" (start-up, once the set-up holds the
// one-copy lock).
void RemoveStaleTemporarySaves();

// The building blocks under the file functions (no platform, no file).
// The values of a missing file.
void SetSaveDefaults();
// The 84 bytes the current settings are written as.
void EncodeSaveData(unsigned char out[kSaveFileSize]);
// Takes every whole field among the first `size` bytes (at most 21 fields);
// a field that the end cuts, and every field after it, keeps its value.
void DecodeSaveData(const unsigned char* data, std::size_t size);
