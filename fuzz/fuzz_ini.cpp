// Any bytes as an INI file, and any section, key and value to set in it:
// parsing gives the bytes back, Set either refuses and changes nothing or
// makes Get return the trimmed value (also after reparsing) while every
// other key reads as before and every other line (and a leading byte-order
// mark) survives byte for byte.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "IniFile.h"

namespace {

using quillo::IniFile;

void Check(bool condition) {
  if (!condition) std::abort();
}

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

bool SameName(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// Lines with their line ends.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto newline = text.find('\n');
    const std::size_t length = newline == std::string_view::npos ? text.size() : newline + 1;
    lines.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return lines;
}

// A line of the old text as it may appear in the new one: the same, or, for
// a last line without "\n", the same given a line end.
bool Survives(std::string_view oldLine, bool isLast, std::string_view newLine) {
  if (oldLine == newLine) return true;
  if (!isLast || oldLine.back() == '\n' || !newLine.starts_with(oldLine)) return false;
  const std::string_view added = newLine.substr(oldLine.size());
  return added == "\n" || added == "\r\n";
}

// The new lines are the old ones with one replaced or some inserted, after
// a byte-order mark that began the old text and still begins the new one.
bool KeepsOtherLines(std::string_view oldText, std::string_view newText) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (oldText.starts_with(kByteOrderMark)) {
    if (!newText.starts_with(kByteOrderMark)) return false;
    oldText.remove_prefix(kByteOrderMark.size());
    newText.remove_prefix(kByteOrderMark.size());
  }
  const auto before = Lines(oldText);
  const auto after = Lines(newText);
  if (before.size() == after.size()) {
    std::size_t changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (!Survives(before[i], i + 1 == before.size(), after[i])) ++changed;
    }
    return changed <= 1;
  }
  std::size_t matched = 0;
  for (std::size_t j = 0; j < after.size() && matched < before.size(); ++j) {
    if (Survives(before[matched], matched + 1 == before.size(), after[j])) ++matched;
  }
  return after.size() > before.size() && matched == before.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string section = input.ConsumeRandomLengthString(16);
  const std::string key = input.ConsumeRandomLengthString(16);
  const std::string value = input.ConsumeRandomLengthString(32);
  const std::string probeSection = input.ConsumeRandomLengthString(16);
  const std::string probeKey = input.ConsumeRandomLengthString(16);
  const std::string text = input.ConsumeRemainingBytesAsString();

  const IniFile original = IniFile::Parse(text);
  Check(original.Text() == text);
  const auto probed = original.Get(probeSection, probeKey);

  IniFile changed = original;
  if (!changed.Set(section, key, value)) {
    Check(changed.Text() == text);
    return 0;
  }
  const IniFile reread = IniFile::Parse(changed.Text());
  Check(changed.Get(section, key) == Trimmed(value));
  Check(reread.Get(section, key) == Trimmed(value));
  if (!SameName(section, probeSection) || !SameName(key, probeKey)) {
    Check(reread.Get(probeSection, probeKey) == probed);
  }
  Check(KeepsOtherLines(text, changed.Text()));
  return 0;
}
