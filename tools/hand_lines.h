// hand_lines.h -- raimei-hand's line handling, shared by the tool, its tests
// and its benchmark.
#pragma once
#include <ostream>
#include <string>

// One input line to its output line (without the newline); the reason for an
// error line also goes to `err`, with `lineNumber`.
std::string AnswerLine(std::string text, long long lineNumber, std::ostream& err);
