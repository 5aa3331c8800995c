// hand_tool.cpp -- raimei-hand: evaluates hands given as JSON lines and prints
// the hand result, one JSON line per input line, in order (the lines' form is
// described in hand_lines.cpp).
//
//   echo '{"seat":1,"tile":14,"g_hand":"23678m456p99p345s","g_riichi":1}' | raimei-hand
#include <iostream>
#include <string>

#include "platform/headless.h"
#include "tools/hand_lines.h"

int main() {
  headless::Enable();
  std::ios::sync_with_stdio(false);
  std::string text;
  long long lineNumber = 0;
  while (std::getline(std::cin, text)) {
    std::cout << AnswerLine(text, ++lineNumber, std::cerr) << '\n';
    // Answers go out as soon as no further line is already waiting.
    if (std::cin.rdbuf()->in_avail() <= 0) std::cout.flush();
  }
  return 0;
}
