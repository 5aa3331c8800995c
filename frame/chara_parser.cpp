// chara_parser.cpp -- the line reader behind "chara.txt".
//
// A player's file is read by line number, on the bytes in memory:
//   - CR LF is read as LF first, so a file saved with either line end (an
//     editor on Windows writes CR LF) reads the same;
//   - a line read into a field of n bytes is taken whole only when its bytes
//     and the line feed fit in n - 1; otherwise the field takes n - 1 bytes
//     and the rest goes to the next read, so the later lines move down;
//   - a number skips any white space first, blank lines included, and a line
//     without a number leaves the field as it was and its text to the next read.
// An overlong line or a missing number is therefore no error: the file still
// loads, its fields taken from wherever the reads have come to, and the
// character can still be chosen when its numbers are in range.
#include <climits>
#include <cstring>
#include <string>

#include "frame/custom_characters.h"
#include "frame/game_state.h"

namespace {

struct TextStream {
  const char* bytes;
  std::size_t size;
  std::size_t pos;
};

// One line into a field of `limit` bytes: at most limit - 1 bytes, up to and
// including the first line feed, then a terminating zero.
// False, with `out` untouched, when the text has already ended.
bool ReadLine(TextStream& s, char* out, int limit) {
  if (s.pos >= s.size) return false;
  int n = 0;
  while (n < limit - 1 && s.pos < s.size) {
    const char ch = s.bytes[s.pos++];
    out[n++] = ch;
    if (ch == '\n') break;
  }
  out[n] = '\0';
  return true;
}

bool IsSpace(char ch) {
  return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// A number: white space skipped, an optional sign, then digits. A number too
// large for an int saturates at INT_MAX or INT_MIN; a range check then
// refuses it.
void ReadNumber(TextStream& s, int* field) {
  while (s.pos < s.size && IsSpace(s.bytes[s.pos])) ++s.pos;
  if (s.pos >= s.size) return;
  bool negative = false;
  if (s.bytes[s.pos] == '+' || s.bytes[s.pos] == '-') {
    negative = s.bytes[s.pos] == '-';
    ++s.pos;  // a sign is taken even when no digit follows
  }
  if (s.pos >= s.size || !IsDigit(s.bytes[s.pos])) return;
  long long value = 0;
  const long long cap = 1LL + INT_MAX;
  while (s.pos < s.size && IsDigit(s.bytes[s.pos])) {
    if (value <= cap) value = value * 10 + (s.bytes[s.pos] - '0');
    ++s.pos;
  }
  if (value > cap) value = cap;
  if (negative) value = -value;
  *field = ClampToInt(value);
}

bool SkipLines(TextStream& s, int count) {
  char scratch[1000];
  for (int i = 0; i < count; ++i) {
    if (!ReadLine(s, scratch, 400)) return false;
  }
  return true;
}

bool ReadFields(TextStream& s, CustomCharacter* c) {
  if (!SkipLines(s, 15)) return false;
  if (!ReadLine(s, c->shortName, 14)) return false;
  if (!ReadLine(s, c->displayName, 26)) return false;
  if (!SkipLines(s, 6)) return false;
  ReadNumber(s, &c->ability);
  if (!SkipLines(s, 4)) return false;  // the rest of the number's line, then three more
  ReadNumber(s, &c->riichiLevel);
  if (!SkipLines(s, 4)) return false;
  ReadNumber(s, &c->callLevel);
  if (!SkipLines(s, 4)) return false;
  ReadNumber(s, &c->defence);
  if (!SkipLines(s, 6)) return false;
  for (int i = 0; i < 6; ++i) {
    if (!ReadLine(s, c->profile[i], 62)) return false;
  }
  return true;
}

// A field that holds its line feed loses its last byte (the line feed).
void CutLineEnd(char* text) {
  if (std::strchr(text, '\n') != nullptr) text[std::strlen(text) - 1] = '\0';
}

void CopyMarker(char* out, std::size_t size, const char* marker) {
  std::size_t n = marker != nullptr ? std::strlen(marker) : 0;
  if (n > size - 1) n = size - 1;
  if (n > 0) std::memcpy(out, marker, n);
  out[n] = '\0';
}

int LowerLevel(int level) { return level == INT_MIN ? INT_MIN : level - 1; }

}  // namespace

void ParseCustomCharacterText(const char* bytes, std::size_t size, CustomCharacter* c) {
  std::memset(c, 0, sizeof *c);
  std::string text;
  text.reserve(size);
  for (std::size_t i = 0; i < size; ++i) {
    if (bytes[i] == '\r' && i + 1 < size && bytes[i + 1] == '\n') continue;
    text.push_back(bytes[i]);
  }
  TextStream s{text.data(), text.size(), 0};
  if (!ReadFields(s, c)) c->ability = 100;
  CutLineEnd(c->shortName);
  CutLineEnd(c->displayName);
  for (int i = 0; i < 6; ++i) CutLineEnd(c->profile[i]);
}

void SetCustomCharacterMissing(CustomCharacter* c) {
  std::memset(c, 0, sizeof *c);
  c->ability = 90;
}

void FinishCustomCharacter(CustomCharacter* c, int clearState, const char* noDataMarker,
                           const char* badDataMarker) {
  c->callLevel = LowerLevel(c->callLevel);
  c->riichiLevel = LowerLevel(c->riichiLevel);
  const bool invalid = c->ability < 0 || c->ability > 9 || c->defence < 0 || c->defence > 9 ||
                       (c->ability == 9 && clearState < 2);
  if (!invalid) return;
  CopyMarker(c->displayName, sizeof c->displayName, c->ability == 90 ? noDataMarker : badDataMarker);
  for (int i = 0; i < 6; ++i) c->profile[i][0] = '\0';
  c->ability = 100;
  c->defence = 4;
  c->callLevel = 4;
  c->riichiLevel = 4;
}
