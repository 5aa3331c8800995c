// save_fuzz.cpp -- any bytes as a "save.bin": every whole field among the
// first 84 bytes is taken as it stands, every other field keeps its value.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "frame/game_state.h"
#include "frame/save_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ResetGameStateForTest();
  unsigned char before[kSaveFileSize];
  EncodeSaveData(before);
  DecodeSaveData(data, size);
  unsigned char after[kSaveFileSize];
  EncodeSaveData(after);
  std::size_t whole = size / 4;
  if (whole > static_cast<std::size_t>(kSaveFieldCount)) whole = kSaveFieldCount;
  if (std::memcmp(after, data, 4 * whole) != 0) std::abort();
  if (std::memcmp(after + 4 * whole, before + 4 * whole, kSaveFileSize - 4 * whole) != 0) {
    std::abort();
  }
  // Written and read back, the values stay.
  DecodeSaveData(after, sizeof after);
  unsigned char third[kSaveFileSize];
  EncodeSaveData(third);
  if (std::memcmp(after, third, sizeof after) != 0) std::abort();
  return 0;
}
