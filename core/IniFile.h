#pragma once
// INI profile files: sections of "key=value" lines.
//
// Reading: section and key names match without regard to ASCII case; spaces
// and tabs around names and values are trimmed; lines whose first non-blank
// character is ";" are comments; a section header is "[name]" (anything after
// the "]" is ignored); lines before the first header belong to no section,
// lines without "=" hold no key. The first occurrence of a section, and of a key within it, wins;
// later duplicates are never read or written. A value is the raw bytes after
// the "=", so "Rate=1,5" reads back "1,5". A UTF-8 byte-order mark
// ("\xEF\xBB\xBF") at the very start of the text is no part of the first
// line: "\xEF\xBB\xBF[intl]" is the section "intl".
//
// Writing a key keeps every other line of the file byte for byte (comments,
// other sections, order, "\n" or "\r\n" line ends, a byte-order mark);
// ReplaceFileAtomically (FileReplacement.h) puts the text in place.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillo {

class IniFile {
 public:
  // A profile is a few lines; a file larger than this is not one of ours and
  // reads as empty (so it costs neither time nor memory).
  static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

  IniFile() = default;
  // Parses text; any bytes are accepted, in time linear in the text's size.
  static IniFile Parse(std::string_view text);
  // Reads a file. Missing, unreadable, not a regular file (a folder, a FIFO:
  // never waits for a writer) or larger than kMaxFileBytes: empty.
  static IniFile Load(const std::string& path);
  // Reads a file that is about to be rewritten with changes: a missing file
  // reads as empty, a file read whole gives its contents, and a file that is
  // there but was not read (unreadable, not a regular file, larger than
  // kMaxFileBytes, a read error) gives nullopt, so that the caller leaves it
  // as it is instead of replacing what it holds with a few keys.
  static std::optional<IniFile> LoadForRewrite(const std::string& path);

  // The trimmed value of key in section, or nullopt.
  //   "[Position]\r\nLeft = 12 \r\n": Get("position", "LEFT") == "12"
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;

  // Sets key in section so that Get(section, key) gives value, trimmed as
  // every value is read ("Rate=  6.5 " reads "6.5"): replaces the value on
  // the first occurrence of key in the first occurrence of section (the text
  // before the value stays as it was), else adds "key=value" after the
  // section's last key line, else adds the section at the end of the file.
  // New lines take the file's line end. Returns false, changing nothing, for
  // what a line-based file cannot hold: a value containing a line break ("\r"
  // or "\n"); a section or key that is empty, has spaces or tabs around it or
  // contains a line break; a section containing "]"; a key containing "=" or
  // starting with ";" or "[".
  bool Set(std::string_view section, std::string_view key, std::string_view value);

  // Sets each key to its value as Set does, one entry after the other, in
  // time linear in the file and the entries. Returns false, changing
  // nothing, when Set would refuse one of them or two keys are the same but
  // for ASCII case.
  struct Entry {
    std::string key;
    std::string value;
  };
  bool SetKeys(std::string_view section, const std::vector<Entry>& entries);

  // The keys of the first occurrence of section with their trimmed values,
  // in the file's order; a key that occurs again (in any case) is left out,
  // as Get never reads it.
  //   "[Rates]\nTexas = 8.25\n; note\ntexas=9\n": {{"Texas", "8.25"}}
  std::vector<Entry> Entries(std::string_view section) const;

  // Removes every line of each of keys (in any case) in the first occurrence
  // of section: the one Get reads and the later ones it never reads. Every
  // other line stays. Returns how many lines went; linear in the file and
  // the keys.
  std::size_t RemoveKeys(std::string_view section, const std::vector<std::string_view>& keys);

  // The file's text, every untouched line as it was read.
  std::string Text() const;

 private:
  // The index of the first header of section, or lines_.size().
  std::size_t SectionLine(std::string_view section) const;
  // The index of the line Get(section, key) reads, or lines_.size().
  std::size_t KeyLine(std::string_view section, std::string_view key) const;
  // The line end new lines take: that of the first line ending in "\n",
  // else "\n".
  std::string NewLineEnd() const;
  // Inserts newLines before line at, first ending the line before it if it
  // is the last and has no "\n"; returns the index after them.
  std::size_t InsertLines(std::size_t at, std::vector<std::string> newLines);

  // Each line with its own line end ("\n", "\r\n"; a last line may end in a
  // lone "\r" or nothing), so Text() gives back the bytes read.
  std::vector<std::string> lines_;
  // The byte-order mark that began the text, given back by Text(); empty
  // when there was none.
  std::string byteOrderMark_;
};

}  // namespace quillo
