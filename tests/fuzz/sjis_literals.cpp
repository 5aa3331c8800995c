// sjis_literals.cpp -- copies a C++ source with every string and character
// literal's non-ASCII text turned into the octal escapes of its Shift-JIS
// (code page 932) bytes, so that clang, which has no Shift-JIS execution
// character set, builds the game's texts as GCC does:
//   sjis_literals <in> <out>
// Comments and code outside literals are copied unchanged.
#include <iconv.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

std::string ToCp932(const std::string& utf8, const char* file) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    std::fprintf(stderr, "sjis_literals: no CP932 converter\n");
    std::exit(1);
  }
  std::string out(utf8.size() * 2 + 4, '\0');
  char* in = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  char* o = out.data();
  std::size_t outLeft = out.size();
  if (iconv(cd, &in, &inLeft, &o, &outLeft) == static_cast<std::size_t>(-1)) {
    std::fprintf(stderr, "sjis_literals: %s: text with no Shift-JIS form\n", file);
    std::exit(1);
  }
  iconv_close(cd);
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: sjis_literals <in> <out>\n");
    return 2;
  }
  std::ifstream inFile(argv[1], std::ios::binary);
  if (!inFile) {
    std::fprintf(stderr, "sjis_literals: cannot read %s\n", argv[1]);
    return 1;
  }
  const std::string s((std::istreambuf_iterator<char>(inFile)), std::istreambuf_iterator<char>());
  std::string out;
  std::size_t i = 0;
  const std::size_t n = s.size();
  while (i < n) {
    const char c = s[i];
    if (c == '/' && i + 1 < n && s[i + 1] == '/') {
      const std::size_t end = s.find('\n', i);
      const std::size_t stop = end == std::string::npos ? n : end;
      out.append(s, i, stop - i);
      i = stop;
    } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
      const std::size_t end = s.find("*/", i + 2);
      const std::size_t stop = end == std::string::npos ? n : end + 2;
      out.append(s, i, stop - i);
      i = stop;
    } else if (c == '"' || c == '\'') {
      // A literal: escapes copied as they are, runs of non-ASCII converted.
      out.push_back(c);
      ++i;
      while (i < n && s[i] != c && s[i] != '\n') {
        if (s[i] == '\\' && i + 1 < n) {
          out.append(s, i, 2);
          i += 2;
        } else if (static_cast<unsigned char>(s[i]) >= 0x80) {
          std::size_t j = i;
          while (j < n && static_cast<unsigned char>(s[j]) >= 0x80) ++j;
          for (unsigned char b : ToCp932(s.substr(i, j - i), argv[1])) {
            char esc[5];
            std::snprintf(esc, sizeof esc, "\\%03o", b);
            out += esc;
          }
          i = j;
        } else {
          out.push_back(s[i++]);
        }
      }
      if (i < n) out.push_back(s[i++]);
    } else {
      out.push_back(c);
      ++i;
    }
  }
  std::ofstream outFile(argv[2], std::ios::binary | std::ios::trunc);
  outFile << out;
  return outFile ? 0 : 1;
}
