// bonus_text.cpp -- copies the bonus text out of the asset folder or archive.
#include <cstring>

#include "frame/save_file.h"
#include "platform/kit.h"
#include "platform/plain_file.h"

namespace {

constexpr int kBonusTextBytes = 2762;
// The reading buffer, with room to spare over the bytes copied.
char g_bonusBuffer[48000];

}  // namespace

int ExportBonusText() {
  // Cleared first: a short source is written padded with zeros rather than
  // with whatever the buffer held before.
  std::memset(g_bonusBuffer, 0, sizeof g_bonusBuffer);
  const int source = OpenReadFile("image\\omake.txt", 0);
  if (source == -1) return 0;  // nothing to copy: no file is made
  ReadFromFile(g_bonusBuffer, kBonusTextBytes, source);
  CloseReadFile(source);
  SavePlainFile("おまけ.txt", g_bonusBuffer, kBonusTextBytes);
  return 0;
}
