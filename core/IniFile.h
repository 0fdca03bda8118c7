#pragma once
// INI profile files: sections of "key=value" lines.
//
// Reading: section and key names match without regard to ASCII case; spaces
// around names and values are trimmed; lines starting with ";" are comments;
// the first occurrence of a section or key wins. A missing or unreadable
// file reads as empty.
//
// Writing a key keeps every other line of the file as it was (comments,
// other sections, order, line endings) and replaces the file atomically.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillo {

class IniFile {
 public:
  IniFile() = default;
  // Parses text; any bytes are accepted.
  static IniFile Parse(std::string_view text);
  // Reads a file; missing, unreadable or not a regular file: empty.
  static IniFile Load(const std::string& path);

  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  // Replaces the first occurrence of key in the first occurrence of section,
  // else adds the key at the end of that section, else adds the section at
  // the end of the file.
  void Set(std::string_view section, std::string_view key, std::string_view value);

  // The file's text, every untouched line as it was read.
  std::string Text() const;

 private:
  std::vector<std::string> lines_;
};

// Writes contents to path through a temporary file in the same folder,
// flushed to disk and renamed over path: a crash leaves the old file or the
// new one, never a torn one. Returns false (path untouched) on any failure.
bool ReplaceFileAtomically(const std::string& path, std::string_view contents);

}  // namespace quillo
