// case_names.h -- names for the cases of parameterised tests, made from the
// cases' own words or fields, the same at every build.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace case_names {

// Letters and digits: what a test name holds besides the '_'.
inline bool IsNameChar(char ch) {
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9');
}

// `text` as a test name: letters and digits kept, every run of other
// characters one '_', none at either end ("a lone honour, a pair" gives
// "a_lone_honour_a_pair"). A sign in front of a number is spelt out, so that
// "+250" and "-250" stay apart ("plus250", "minus250"); a hyphen inside a
// word is a '_' ("kan-dora" gives "kan_dora"). Empty text gives "case".
inline std::string NameOf(std::string_view text) {
  std::string n;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    const bool signOfANumber = (ch == '+' || ch == '-') && i + 1 < text.size() &&
                               text[i + 1] >= '0' && text[i + 1] <= '9' &&
                               (i == 0 || !IsNameChar(text[i - 1]));
    if (IsNameChar(ch)) {
      n += ch;
    } else if (signOfANumber) {
      n += ch == '+' ? "plus" : "minus";
    } else if (!n.empty() && n.back() != '_') {
      n += '_';
    }
  }
  while (!n.empty() && n.back() == '_') n.pop_back();
  return n.empty() ? std::string("case") : n;
}

// A number in a test name, the minus sign spelt out ("Minus500", "250").
inline std::string Number(long long v) {
  return v < 0 ? "Minus" + std::to_string(-v) : std::to_string(v);
}

// The name `nameOf` gives row `index` of `rows`, with "_<index>" added when
// another row of the table would get the same name.
template <typename Rows, typename NameFn>
std::string UniqueIn(const Rows& rows, std::size_t index, NameFn nameOf) {
  std::vector<std::string> names;
  for (const auto& row : rows) names.push_back(nameOf(row));
  const std::string& name = names.at(index);
  return std::count(names.begin(), names.end(), name) == 1 ? name
                                                           : name + "_" + std::to_string(index);
}

// The name generator of a table whose rows carry their own words in one
// field: case_names::ByField<&Row::name>().
template <auto Field>
struct ByField {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return NameOf(info.param.*Field);
  }
};

}  // namespace case_names
