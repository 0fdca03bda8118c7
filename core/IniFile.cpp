#include "IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include "AsciiCase.h"
#include "Blanks.h"

namespace quillo {
namespace {

// What some editors write at the start of a UTF-8 file.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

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

std::size_t IniFile::SectionLine(std::string_view section) const {
  std::size_t i = 0;
  while (i < lines_.size() && !IsSection(lines_[i], section)) ++i;
  return i;
}

std::size_t IniFile::KeyLine(std::string_view section, std::string_view key) const {
  for (std::size_t i = SectionLine(section) + 1; i < lines_.size(); ++i) {
    const ParsedLine parsed = ParseLine(lines_[i]);
    if (parsed.kind == ParsedLine::Kind::kSection) break;
    if (parsed.kind == ParsedLine::Kind::kKey && EqualsIgnoringAsciiCase(parsed.name, key)) {
      return i;
    }
  }
  return lines_.size();
}

std::string IniFile::NewLineEnd() const {
  for (const std::string& line : lines_) {
    if (line.back() == '\n') return std::string(LineEnd(line));
  }
  return "\n";
}

std::size_t IniFile::InsertLines(std::size_t at, std::vector<std::string> newLines) {
  // Inserting after a last line without "\n" first ends it; a last line that
  // ends in a lone "\r" becomes "\r\n" and keeps its content.
  if (at > 0 && !newLines.empty() && lines_[at - 1].back() != '\n') {
    lines_[at - 1] += lines_[at - 1].back() == '\r' ? "\n" : NewLineEnd();
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at),
                std::make_move_iterator(newLines.begin()), std::make_move_iterator(newLines.end()));
  return at + newLines.size();
}

std::optional<std::string> IniFile::Get(std::string_view section, std::string_view key) const {
  const std::size_t line = KeyLine(section, key);
  if (line == lines_.size()) return std::nullopt;
  return std::string(ParseLine(lines_[line]).value);
}

bool IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  return SetKeys(section, {{std::string(key), std::string(value)}});
}

bool IniFile::SetKeys(std::string_view section, const std::vector<Entry>& entries) {
  // Each key, folded, with the index of its entry.
  std::unordered_map<std::string, std::size_t> entryOfKey;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!CanWrite(section, entries[i].key, entries[i].value) ||
        !entryOfKey.emplace(AsciiFolded(entries[i].key), i).second) {
      return false;
    }
  }

  // A key that is there gets its new value on the line Get reads; the text
  // before the value stays as it was.
  const std::size_t header = SectionLine(section);
  std::vector<bool> written(entries.size(), false);
  std::size_t afterLastKey = header + 1;
  for (std::size_t i = header + 1; i < lines_.size(); ++i) {
    const ParsedLine parsed = ParseLine(lines_[i]);
    if (parsed.kind == ParsedLine::Kind::kSection) break;
    if (parsed.kind != ParsedLine::Kind::kKey) continue;
    afterLastKey = i + 1;
    const auto found = entryOfKey.find(AsciiFolded(parsed.name));
    if (found == entryOfKey.end() || written[found->second]) continue;
    written[found->second] = true;
    std::string& line = lines_[i];
    const std::string_view content = Content(line);
    const std::size_t equals = content.find('=');
    const std::string_view afterEquals = content.substr(equals + 1);
    const std::size_t spacing = afterEquals.size() - TrimLeft(afterEquals).size();
    line = std::string(content.substr(0, equals + 1 + spacing)) + entries[found->second].value +
           std::string(LineEnd(line));
  }

  // The other keys follow the section's last key line in their order, as
  // one Set after another adds them: the first may end the file's last line
  // or add the section, and each takes the file's line end as it is then.
  std::vector<std::string> added;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!written[i]) added.push_back(entries[i].key + "=" + entries[i].value);
  }
  if (added.empty()) return true;
  const std::string firstLineEnd = NewLineEnd();
  std::vector<std::string> firstLines;
  std::size_t at = afterLastKey;
  if (header == lines_.size()) {
    if (!lines_.empty() && !Trim(Content(lines_.back())).empty())
      firstLines.push_back(firstLineEnd);
    firstLines.push_back("[" + std::string(section) + "]" + firstLineEnd);
    at = lines_.size();
  }
  firstLines.push_back(added.front() + firstLineEnd);
  at = InsertLines(at, std::move(firstLines));
  const std::string lineEnd = NewLineEnd();
  std::vector<std::string> laterLines;
  laterLines.reserve(added.size() - 1);
  for (std::size_t i = 1; i < added.size(); ++i) laterLines.push_back(added[i] + lineEnd);
  InsertLines(at, std::move(laterLines));
  return true;
}

std::vector<IniFile::Entry> IniFile::Entries(std::string_view section) const {
  std::vector<Entry> entries;
  // The keys met so far, folded: a section of many keys is read in time
  // linear in its size.
  std::unordered_set<std::string> seen;
  for (std::size_t i = SectionLine(section) + 1; i < lines_.size(); ++i) {
    const ParsedLine parsed = ParseLine(lines_[i]);
    if (parsed.kind == ParsedLine::Kind::kSection) break;
    if (parsed.kind != ParsedLine::Kind::kKey) continue;
    if (seen.insert(AsciiFolded(parsed.name)).second) {
      entries.push_back({std::string(parsed.name), std::string(parsed.value)});
    }
  }
  return entries;
}

std::size_t IniFile::RemoveKeys(std::string_view section,
                                const std::vector<std::string_view>& keys) {
  std::unordered_set<std::string> removed;
  for (const std::string_view key : keys) removed.insert(AsciiFolded(key));
  // The section's kept lines move up over the removed ones in one pass.
  std::size_t i = SectionLine(section) + 1;
  std::size_t kept = i;
  for (; i < lines_.size(); ++i) {
    const ParsedLine parsed = ParseLine(lines_[i]);
    if (parsed.kind == ParsedLine::Kind::kSection) break;
    if (parsed.kind == ParsedLine::Kind::kKey && removed.contains(AsciiFolded(parsed.name))) {
      continue;
    }
    if (kept != i) lines_[kept] = std::move(lines_[i]);
    ++kept;
  }
  if (i > lines_.size()) return 0;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(kept),
               lines_.begin() + static_cast<std::ptrdiff_t>(i));
  return i - kept;
}

std::string IniFile::Text() const {
  std::string text = byteOrderMark_;
  for (const std::string& line : lines_) text += line;
  return text;
}

}  // namespace quillo
