// save_file.cpp -- reading and writing "save.bin".
#include "frame/save_file.h"

#include <cstdio>

#include "platform/plain_file.h"

int ReadSaveFile() {
  std::FILE* f = OpenPlainFile("save.bin", "rb");
  if (f == nullptr) {
    SetSaveDefaults();
    return 0;
  }
  // Only the first 84 bytes count; a longer file's rest is ignored.
  unsigned char bytes[kSaveFileSize];
  std::size_t got = 0;
  while (got < sizeof bytes) {
    const std::size_t n = std::fread(bytes + got, 1, sizeof bytes - got, f);
    if (n == 0) break;
    got += n;
  }
  std::fclose(f);
  DecodeSaveData(bytes, got);
  return 0;
}

int WriteSaveFile() {
  unsigned char bytes[kSaveFileSize];
  EncodeSaveData(bytes);
  // Written beside the old file and renamed over it, so a crash or a full
  // disk never leaves a cut "save.bin" that would reset the story progress.
  // A read-only "save.bin" stays as it is; a save that cannot be written at
  // all is reported on standard error, and the settings stay in memory.
  SavePlainFile("save.bin", bytes, sizeof bytes);
  return 0;
}

void RemoveStaleTemporarySaves() {
  RemoveStaleTemporaryFiles("save.bin");
  RemoveStaleTemporaryFiles("おまけ.txt");
}
