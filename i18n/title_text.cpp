/*
 * Removes display-only markup from interface texts. One function trims spaces and ideographic
 * spaces from both ends of a title; the other drops accelerator marks, keeping "&&" as one "&" and
 * removing a bracketed "(&S)" whole.
 */
#include "i18n/title_text.h"

namespace vaporin {

std::string TrimmedTitle(std::string_view title) {
  constexpr std::string_view IdeographicSpace = "\u3000";
  for (bool trimmed = true; trimmed;) {
    trimmed = false;
    for (const std::string_view blank : {std::string_view(" "), IdeographicSpace}) {
      if (title.starts_with(blank)) {
        title.remove_prefix(blank.size());
        trimmed = true;
      }
      if (title.ends_with(blank)) {
        title.remove_suffix(blank.size());
        trimmed = true;
      }
    }
  }
  return std::string(title);
}

std::string WithoutAccelerator(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      plain += text[i];
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '&') {
      plain += '&';
      ++i;
      continue;
    }
    // "(&S)": the letter in brackets goes with the mark.
    if (!plain.empty() && plain.back() == '(' && i + 2 < text.size() && text[i + 2] == ')') {
      plain.pop_back();
      i += 2;
    }
  }
  return plain;
}

}  // namespace vaporin
