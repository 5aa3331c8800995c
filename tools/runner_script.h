// runner_script.h -- the script language of raimei-headless.
//
// One event per line, frames counted by presented frames from the start:
//   # a comment (also after an event)
//   at 120 move 400 300
//   at 121 press left          (also: release left, press right, release right;
//                               a press and its release in one frame are a short click)
//   at 200 click 420 560       (move and press, release two frames later; "right" may follow)
//   at 240 shot title.png      (a screenshot into the current folder)
//   at 900 close               (the window is closed)
//
// Header-only so that the tests can use the parser directly.
#pragma once
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace runner {

inline constexpr int kLeft = 1;    // GetMouseButtons' left button
inline constexpr int kRight = 2;   // and right button
inline constexpr int kMaxFrame = 100000000;
inline constexpr int kScreenWidth = 800;
inline constexpr int kScreenHeight = 600;

enum class Action { Move, Press, Release, Shot, Close };

struct Event {
  int frame = 0;
  Action action = Action::Move;
  int x = 0, y = 0;    // Move
  int button = 0;      // Press, Release: kLeft or kRight
  std::string file;    // Shot
  int line = 0;        // the script line it came from
};

struct ParseResult {
  bool ok = true;
  std::string error;          // "line 3: ..." when not ok
  std::vector<Event> events;  // in the order they take effect
};

namespace detail {

inline bool ParseInt(const std::string& s, int lo, int hi, int* out) {
  if (s.empty() || s.size() > 10) return false;
  size_t i = 0;
  if (s[0] == '-') i = 1;
  if (i == s.size()) return false;
  for (size_t k = i; k < s.size(); ++k)
    if (!std::isdigit(static_cast<unsigned char>(s[k]))) return false;
  const long long v = std::strtoll(s.c_str(), nullptr, 10);
  if (v < lo || v > hi) return false;
  *out = static_cast<int>(v);
  return true;
}

inline bool ParseButton(const std::string& s, int* out) {
  if (s == "left") *out = kLeft;
  else if (s == "right") *out = kRight;
  else return false;
  return true;
}

// A screenshot goes into the current folder: a plain file name ending in .png.
inline bool ValidShotName(const std::string& s) {
  if (s.size() < 5 || s == "." || s == "..") return false;
  if (s.find('/') != std::string::npos || s.find('\\') != std::string::npos) return false;
  if (s[0] == '.') return false;
  std::string ext = s.substr(s.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".png";
}

}  // namespace detail

// Parses one line. An empty or comment line gives no events. On an error,
// returns false and sets *error (without the line number).
inline bool ParseLine(const std::string& raw, int lineNo, std::vector<Event>* out,
                      std::string* error) {
  std::string text = raw;
  if (!text.empty() && text.back() == '\r') text.pop_back();
  const size_t hash = text.find('#');
  if (hash != std::string::npos) text.erase(hash);
  std::istringstream in(text);
  std::vector<std::string> w;
  for (std::string t; in >> t;) w.push_back(t);
  if (w.empty()) return true;

  auto fail = [&](const std::string& message) {
    *error = message;
    return false;
  };
  if (w[0] != "at") return fail("expected \"at <frame> <event>\", got \"" + w[0] + "\"");
  if (w.size() < 3) return fail("expected \"at <frame> <event>\"");
  Event e;
  e.line = lineNo;
  if (!detail::ParseInt(w[1], 0, kMaxFrame, &e.frame))
    return fail("bad frame number \"" + w[1] + "\" (0 to " + std::to_string(kMaxFrame) + ")");
  const std::string& verb = w[2];
  const size_t args = w.size() - 3;
  auto point = [&](size_t at) {
    if (!detail::ParseInt(w[at], 0, kScreenWidth - 1, &e.x))
      return fail("bad x \"" + w[at] + "\" (0 to 799)");
    if (!detail::ParseInt(w[at + 1], 0, kScreenHeight - 1, &e.y))
      return fail("bad y \"" + w[at + 1] + "\" (0 to 599)");
    return true;
  };
  if (verb == "move") {
    if (args != 2) return fail("usage: at <frame> move <x> <y>");
    if (!point(3)) return false;
    e.action = Action::Move;
    out->push_back(e);
  } else if (verb == "press" || verb == "release") {
    if (args != 1 || !detail::ParseButton(w[3], &e.button))
      return fail("usage: at <frame> " + verb + " left|right");
    e.action = verb == "press" ? Action::Press : Action::Release;
    out->push_back(e);
  } else if (verb == "click") {
    if (args != 2 && args != 3) return fail("usage: at <frame> click <x> <y> [right]");
    if (!point(3)) return false;
    int button = kLeft;
    if (args == 3) {
      if (w[5] != "right" && w[5] != "left") return fail("usage: at <frame> click <x> <y> [right]");
      button = w[5] == "right" ? kRight : kLeft;
    }
    if (e.frame > kMaxFrame - 2) return fail("click too late (its release falls after the last frame)");
    Event move = e;
    move.action = Action::Move;
    Event press = e;
    press.action = Action::Press;
    press.button = button;
    Event release = press;
    release.action = Action::Release;
    release.frame = e.frame + 2;
    out->push_back(move);
    out->push_back(press);
    out->push_back(release);
  } else if (verb == "shot") {
    if (args != 1) return fail("usage: at <frame> shot <file>.png");
    if (!detail::ValidShotName(w[3]))
      return fail("bad screenshot name \"" + w[3] + "\" (a file name in the current folder ending in .png)");
    e.action = Action::Shot;
    e.file = w[3];
    out->push_back(e);
  } else if (verb == "close") {
    if (args != 0) return fail("usage: at <frame> close");
    e.action = Action::Close;
    out->push_back(e);
  } else {
    return fail("unknown event \"" + verb + "\" (move, press, release, click, shot, close)");
  }
  return true;
}

// Parses a whole script. Events are ordered by frame; events of one frame keep
// the order of the script.
inline ParseResult ParseScript(const std::string& script) {
  ParseResult r;
  std::istringstream in(script);
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    std::string error;
    if (!ParseLine(line, lineNo, &r.events, &error)) {
      r.ok = false;
      r.error = "line " + std::to_string(lineNo) + ": " + error;
      r.events.clear();
      return r;
    }
  }
  std::stable_sort(r.events.begin(), r.events.end(),
                   [](const Event& a, const Event& b) { return a.frame < b.frame; });
  return r;
}

// The mouse after applying one event to (x, y, buttons).
inline void ApplyMouse(const Event& e, int* x, int* y, int* buttons) {
  switch (e.action) {
    case Action::Move: *x = e.x; *y = e.y; break;
    case Action::Press: *buttons |= e.button; break;
    case Action::Release: *buttons &= ~e.button; break;
    default: break;
  }
}

}  // namespace runner
