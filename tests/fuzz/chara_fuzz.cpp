// chara_fuzz.cpp -- any bytes as a "chara.txt": no crash, no read or write out
// of bounds, and a record the game can show and play.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "frame/custom_characters.h"

namespace {

// The two marker texts in Shift-JIS, spelled as bytes (this file is not
// compiled with the game's Shift-JIS literals).
const char kNoDataMarker[] = "\x83\x66\x81\x5B\x83\x5E\x82\xC8\x82\xB5";
const char kBadDataMarker[] = "\x83\x66\x81\x5B\x83\x5E\x95\x73\x90\xB3";

template <std::size_t N>
void CheckTerminated(const char (&text)[N]) {
  if (std::memchr(text, '\0', N) == nullptr) std::abort();
}

void CheckRecord(const CustomCharacter& c) {
  CheckTerminated(c.shortName);
  CheckTerminated(c.displayName);
  for (const auto& line : c.profile) CheckTerminated(line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char* bytes = reinterpret_cast<const char*>(data);
  CustomCharacter c;
  std::memset(&c, 0xa5, sizeof c);
  ParseCustomCharacterText(bytes, size, &c);
  CheckRecord(c);
  // No line end is left at the end of a text field.
  for (const char* text : {c.shortName, c.displayName}) {
    if (std::strchr(text, '\n') != nullptr) std::abort();
  }

  // CR LF reads as LF.
  std::string lf;
  for (std::size_t i = 0; i < size; ++i) {
    if (bytes[i] == '\r' && i + 1 < size && bytes[i + 1] == '\n') continue;
    lf.push_back(bytes[i]);
  }
  // (The reader drops the CR of each CR LF in one pass, so "\r\r\n" reads as
  // "\r\n"; the check holds where that pass leaves no CR LF behind.)
  if (lf.find("\r\n") == std::string::npos) {
    CustomCharacter again;
    ParseCustomCharacterText(lf.data(), lf.size(), &again);
    if (std::memcmp(&c, &again, sizeof c) != 0) std::abort();
  }

  const int clearState = size > 0 ? data[0] % 3 : 0;
  FinishCustomCharacter(&c, clearState, kNoDataMarker, kBadDataMarker);
  CheckRecord(c);
  if (c.ability < 100) {
    // Selectable: a valid ability and defence.
    if (c.ability < 0 || c.ability > 9 || c.defence < 0 || c.defence > 9) std::abort();
    if (c.ability == 9 && clearState < 2) std::abort();
  } else {
    if (c.ability != 100 || c.defence != 4 || c.callLevel != 4 || c.riichiLevel != 4) std::abort();
    if (std::strcmp(c.displayName, kNoDataMarker) != 0 &&
        std::strcmp(c.displayName, kBadDataMarker) != 0) {
      std::abort();
    }
    for (const auto& line : c.profile) {
      if (line[0] != '\0') std::abort();
    }
  }
  return 0;
}
