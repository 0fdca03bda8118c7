#include "IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <unordered_set>

#include "Blanks.h"

namespace quillo {
namespace {

// What some editors write at the start of a UTF-8 file.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

bool HasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

// A line without its line end: "\n", "\r\n", or a lone "\r" ending the file.
std::string_view Content(std::string_view line) {
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

std::string_view LineEnd(std::string_view line) { return line.substr(Content(line).size()); }

struct ParsedLine {
  enum class Kind { kOther, kSection, kKey } kind = Kind::kOther;
  std::string_view name;   // section or key name, trimmed
  std::string_view value;  // key value, trimmed
};

ParsedLine ParseLine(std::string_view line) {
  const std::string_view text = Trim(Content(line));
  if (text.empty() || text.front() == ';') return {};
  if (text.front() == '[') {
    const auto close = text.find(']');
    if (close != std::string_view::npos) {
      return {ParsedLine::Kind::kSection, Trim(text.substr(1, close - 1)), {}};
    }
  }
  const auto equals = text.find('=');
  if (equals == std::string_view::npos) return {};
  const std::string_view key = Trim(text.substr(0, equals));
  if (key.empty()) return {};
  return {ParsedLine::Kind::kKey, key, Trim(text.substr(equals + 1))};
}

bool IsSection(std::string_view line, std::string_view section) {
  const ParsedLine parsed = ParseLine(line);
  return parsed.kind == ParsedLine::Kind::kSection && EqualsIgnoringAsciiCase(parsed.name, section);
}

bool CanWrite(std::string_view section, std::string_view key, std::string_view value) {
  if (section.empty() || Trim(section) != section || HasLineBreak(section) ||
      section.find(']') != std::string_view::npos) {
    return false;
  }
  if (key.empty() || Trim(key) != key || HasLineBreak(key) ||
      key.find('=') != std::string_view::npos || key.front() == ';' || key.front() == '[') {
    return false;
  }
  return !HasLineBreak(value);
}

}  // namespace

IniFile IniFile::Parse(std::string_view text) {
  IniFile file;
  if (text.starts_with(kUtf8ByteOrderMark)) {
    file.byteOrderMark_ = kUtf8ByteOrderMark;
    text.remove_prefix(kUtf8ByteOrderMark.size());
  }
  while (!text.empty()) {
    const auto newline = text.find('\n');
    const std::size_t length = newline == std::string_view::npos ? text.size() : newline + 1;
    file.lines_.emplace_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return file;
}

IniFile IniFile::Load(const std::string& path) { return LoadForRewrite(path).value_or(IniFile{}); }

std::optional<IniFile> IniFile::LoadForRewrite(const std::string& path) {
  // O_NONBLOCK keeps the open of a FIFO from waiting for a writer.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno == ENOENT ? std::optional<IniFile>(IniFile{}) : std::nullopt;
  std::string text;
  struct stat status {};
  bool usable = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                static_cast<std::size_t>(status.st_size) <= kMaxFileBytes;
  // The size may change while reading: read at most one byte past the limit.
  char buffer[64 * 1024];
  while (usable) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      usable = got == 0;
      break;
    }
    text.append(buffer, static_cast<std::size_t>(got));
    usable = text.size() <= kMaxFileBytes;
  }
  close(fd);
  return usable ? std::optional<IniFile>(Parse(text)) : std::nullopt;
}

std::size_t IniFile::KeyLine(std::string_view section, std::string_view key) const {
  std::size_t i = 0;
  while (i < lines_.size() && !IsSection(lines_[i], section)) ++i;
  for (++i; i < lines_.size(); ++i) {
    const ParsedLine parsed = ParseLine(lines_[i]);
    if (parsed.kind == ParsedLine::Kind::kSection) break;
    if (parsed.kind == ParsedLine::Kind::kKey && EqualsIgnoringAsciiCase(parsed.name, key)) {
      return i;
    }
  }
  return lines_.size();
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
  const std::size_t line = KeyLine(section, key);
  if (line == lines_.size()) return std::nullopt;
  return std::string(ParseLine(lines_[line]).value);
}

bool IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  if (!CanWrite(section, key, value)) return false;

  std::string lineEnd = "\n";
  for (const std::string& line : lines_) {
    if (line.back() == '\n') {
      lineEnd = LineEnd(line);
      break;
    }
  }
  // Inserting after a last line without "\n" first ends it; a last line that
  // ends in a lone "\r" becomes "\r\n" and keeps its content.
  const auto insertAt = [&](std::size_t at, std::vector<std::string> newLines) {
    if (at > 0 && lines_[at - 1].back() != '\n')
      lines_[at - 1] += lines_[at - 1].back() == '\r' ? "\n" : lineEnd;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), newLines.begin(),
                  newLines.end());
  };
  const std::string keyLine = std::string(key) + "=" + std::string(value) + lineEnd;

  std::size_t header = 0;
  while (header < lines_.size() && !IsSection(lines_[header], section)) ++header;
  if (header == lines_.size()) {
    std::vector<std::string> newLines;
    if (!lines_.empty() && !Trim(Content(lines_.back())).empty()) newLines.push_back(lineEnd);
    newLines.push_back("[" + std::string(section) + "]" + lineEnd);
    newLines.push_back(keyLine);
    insertAt(lines_.size(), std::move(newLines));
    return true;
  }

  std::size_t afterLastKey = header + 1;
  for (std::size_t i = header + 1; i < lines_.size(); ++i) {
    const ParsedLine parsed = ParseLine(lines_[i]);
    if (parsed.kind == ParsedLine::Kind::kSection) break;
    if (parsed.kind != ParsedLine::Kind::kKey) continue;
    if (EqualsIgnoringAsciiCase(parsed.name, key)) {
      std::string& line = lines_[i];
      const std::string_view content = Content(line);
      const std::size_t equals = content.find('=');
      const std::string_view afterEquals = content.substr(equals + 1);
      const std::size_t spacing = afterEquals.size() - TrimLeft(afterEquals).size();
      line = std::string(content.substr(0, equals + 1 + spacing)) + std::string(value) +
             std::string(LineEnd(line));
      return true;
    }
    afterLastKey = i + 1;
  }
  insertAt(afterLastKey, {keyLine});
  return true;
}

std::vector<IniFile::Entry> IniFile::Entries(std::string_view section) const {
  std::vector<Entry> entries;
  // The keys met so far, in lower case: a section of many keys is read in
  // time linear in its size.
  std::unordered_set<std::string> seen;
  std::size_t i = 0;
  while (i < lines_.size() && !IsSection(lines_[i], section)) ++i;
  for (++i; i < lines_.size(); ++i) {
    const ParsedLine parsed = ParseLine(lines_[i]);
    if (parsed.kind == ParsedLine::Kind::kSection) break;
    if (parsed.kind != ParsedLine::Kind::kKey) continue;
    std::string folded(parsed.name);
    std::transform(folded.begin(), folded.end(), folded.begin(), AsciiLower);
    if (seen.insert(std::move(folded)).second) {
      entries.push_back({std::string(parsed.name), std::string(parsed.value)});
    }
  }
  return entries;
}

bool IniFile::Remove(std::string_view section, std::string_view key) {
  const std::size_t line = KeyLine(section, key);
  if (line == lines_.size()) return false;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(line));
  return true;
}

std::string IniFile::Text() const {
  std::string text = byteOrderMark_;
  for (const std::string& line : lines_) text += line;
  return text;
}

}  // namespace quillo
