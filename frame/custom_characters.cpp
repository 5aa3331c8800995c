// custom_characters.cpp -- loading the four "chara.txt" files at start-up.
#include "frame/custom_characters.h"

#include <cstdio>
#include <string>

#include "frame/game_state.h"
#include "platform/plain_file.h"

CustomCharacter g_customCharacters[4];

namespace {

const char kNoDataMarker[] = "データなし";
const char kBadDataMarker[] = "データ不正";

}  // namespace

void LoadCustomCharacters() {
  for (int i = 0; i < 4; ++i) {
    CustomCharacter* c = &g_customCharacters[i];
    char path[32];
    std::snprintf(path, sizeof path, "chara%d\\chara.txt", i + 1);
    std::FILE* f = OpenPlainFile(path, "rb");
    if (f == nullptr) {
      SetCustomCharacterMissing(c);
      continue;
    }
    // The reads below take a few kilobytes of text (and any blank space before
    // the numbers); a file larger than this is read as if it ended here.
    constexpr std::size_t kMaxBytes = 16u << 20;
    std::string bytes;
    char chunk[4096];
    std::size_t n;
    while (bytes.size() < kMaxBytes && (n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
      bytes.append(chunk, n);
    }
    std::fclose(f);
    ParseCustomCharacterText(bytes.data(), bytes.size(), c);
  }
  for (int i = 0; i < 4; ++i) {
    FinishCustomCharacter(&g_customCharacters[i], g_clearState, kNoDataMarker, kBadDataMarker);
  }
}
