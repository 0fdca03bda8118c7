#include "SystemInfo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <map>

#include "Blanks.h"
#include "StringTable.h"

namespace quillo {
namespace {

std::string UnknownFigure() { return std::string(LoadStr(StringId::SUnknownFigure)); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }
bool IsControlOrSpace(char c) { return c == ' ' || IsControl(c); }

// The system's files may end their lines in "\r" and hold other controls:
// none of them belongs to a value.
std::string_view TrimControls(std::string_view text) { return TrimWhere(text, IsControlOrSpace); }

// Calls visit(line) for each line of text, without its line end.
template <typename Visit>
void ForEachLine(std::string_view text, Visit visit) {
  while (!text.empty()) {
    const auto end = text.find('\n');
    visit(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

// An os-release value as the shell would read it: "…" with backslash
// escapes, '…' literally, or bare with backslash escapes.
std::string UnquoteValue(std::string_view value) {
  std::string out;
  const char quote =
      (!value.empty() && (value.front() == '"' || value.front() == '\'')) ? value.front() : 0;
  if (quote != 0) value.remove_prefix(1);
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (quote != 0 && c == quote) break;
    if (c == '\\' && quote != '\'' && i + 1 < value.size()) {
      out += value[++i];
    } else {
      out += c;
    }
  }
  std::erase_if(out, IsControl);
  return std::string(TrimControls(out));
}

std::map<std::string, std::string, std::less<>> ParseOsRelease(std::string_view text) {
  std::map<std::string, std::string, std::less<>> fields;
  ForEachLine(text, [&](std::string_view line) {
    line = TrimControls(line);
    if (line.empty() || line.front() == '#') return;
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return;
    // Later assignments win, as when the file is sourced by a shell.
    fields[std::string(TrimControls(line.substr(0, equals)))] =
        UnquoteValue(TrimControls(line.substr(equals + 1)));
  });
  return fields;
}

// The words after "key :" on the first line whose key is key, padded with
// spaces on both sides so a word can be found as " word "; nullopt when no
// line has that key.
std::optional<std::string> FeatureList(std::string_view cpuinfo, std::string_view key) {
  std::optional<std::string> found;
  ForEachLine(cpuinfo, [&](std::string_view line) {
    if (found) return;
    const auto colon = line.find(':');
    if (colon == std::string_view::npos || TrimControls(line.substr(0, colon)) != key) return;
    std::string words = " ";
    for (char c : line.substr(colon + 1)) words += IsBlank(c) ? ' ' : c;
    found = words + " ";
  });
  return found;
}

bool HasWord(const std::string& paddedList, std::string_view word) {
  return paddedList.find(" " + std::string(word) + " ") != std::string::npos;
}

// Leading decimal digits of text, at most maxDigits of them; nullopt when
// there are none or more.
std::optional<std::uint64_t> LeadingNumber(std::string_view& text, std::size_t maxDigits) {
  std::size_t length = 0;
  while (length < text.size() && IsDigit(text[length])) ++length;
  if (length == 0 || length > maxDigits) return std::nullopt;
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < length; ++i)
    value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
  text.remove_prefix(length);
  return value;
}

// A kernel's major or minor number has a few digits; more is garbage.
constexpr std::size_t kMaxVersionDigits = 6;

// At most kMaxSystemFileBytes of the file at path, and when endMark is given
// only up to the end of its first occurrence; "" when the file cannot be
// read. Only a regular file is read: a pipe or a device put in its place
// could block or never end, so the file is opened without blocking and
// checked before any read.
std::string ReadFile(const char* path, std::string_view endMark = {}) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return {};
  std::string text;
  struct stat status {};
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    char chunk[4096];
    while (text.size() < kMaxSystemFileBytes) {
      const ssize_t count = ::read(fd, chunk, sizeof chunk);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) break;
      // The mark may straddle two chunks.
      const std::size_t searchFrom = text.size() - std::min(text.size(), endMark.size());
      text.append(chunk, static_cast<std::size_t>(count));
      if (endMark.empty()) continue;
      if (const auto at = text.find(endMark, searchFrom); at != std::string::npos) {
        text.resize(at + endMark.size());
        break;
      }
    }
  }
  ::close(fd);
  text.resize(std::min(text.size(), kMaxSystemFileBytes));
  return text;
}

}  // namespace

std::string OsNameText(std::string_view osRelease) {
  const auto fields = ParseOsRelease(osRelease);
  const auto field = [&](std::string_view key) {
    const auto it = fields.find(key);
    return it == fields.end() ? std::string() : it->second;
  };
  if (const auto pretty = field("PRETTY_NAME"); !pretty.empty()) return pretty;
  const auto name = field("NAME");
  const auto version = field("VERSION_ID");
  if (name.empty()) return UnknownFigure();
  return version.empty() ? name : name + " " + version;
}

std::string KernelText(std::string_view name, std::string_view release) {
  name = TrimControls(name);
  release = TrimControls(release);
  const auto major = LeadingNumber(release, kMaxVersionDigits);
  if (name.empty() || !major) return UnknownFigure();
  std::string text = std::string(name) + " " + std::to_string(*major);
  if (!release.empty() && release.front() == '.') {
    release.remove_prefix(1);
    if (const auto minor = LeadingNumber(release, kMaxVersionDigits))
      text += "." + std::to_string(*minor);
  }
  return text;
}

std::string OperatingModeText(int wordBits) {
  if (wordBits == 64) return std::string(LoadStr(StringId::S64BitMode));
  if (wordBits == 32) return std::string(LoadStr(StringId::S32BitMode));
  return UnknownFigure();
}

std::string CoprocessorText(std::string_view cpuinfo) {
  bool present = false;
  if (const auto x86 = FeatureList(cpuinfo, "flags")) {
    present = HasWord(*x86, "fpu");
  } else if (const auto arm = FeatureList(cpuinfo, "Features")) {
    present = HasWord(*arm, "fp") || HasWord(*arm, "vfp");
  } else {
    return UnknownFigure();
  }
  return std::string(
      LoadStr(present ? StringId::SCoprocessorPresent : StringId::SCoprocessorNotPresent));
}

MemoryFigures ParseMeminfo(std::string_view meminfo) {
  MemoryFigures figures;
  ForEachLine(meminfo, [&](std::string_view line) {
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return;
    const auto key = line.substr(0, colon);
    auto rest = TrimControls(line.substr(colon + 1));
    std::optional<std::uint64_t>* target = key == "MemAvailable" ? &figures.availableKb
                                           : key == "MemTotal"   ? &figures.totalKb
                                                                 : nullptr;
    if (target == nullptr || target->has_value()) return;
    const auto value = LeadingNumber(rest, kMaxMeminfoDigits);
    rest = TrimControls(rest);
    if (value && (rest.empty() || rest == "kB")) *target = value;
  });
  return figures;
}

std::string FreeMemoryText(const MemoryFigures& memory) {
  if (!memory.availableKb) return UnknownFigure();
  return FmtLoadStr(StringId::SFreeMemory, std::to_string(*memory.availableKb));
}

std::string FreeResourcesText(const MemoryFigures& memory) {
  if (!memory.availableKb || !memory.totalKb || *memory.totalKb == 0) return UnknownFigure();
  const std::uint64_t available = std::min(*memory.availableKb, *memory.totalKb);
  return FmtLoadStr(StringId::SFreeResources, std::to_string(available * 100 / *memory.totalKb));
}

std::string ProcSystemInfoSource::OsRelease() const {
  auto text = ReadFile("/etc/os-release");
  return text.empty() ? ReadFile("/usr/lib/os-release") : text;
}

std::string ProcSystemInfoSource::KernelName() const {
  utsname names{};
  return ::uname(&names) == 0 ? std::string(names.sysname) : std::string();
}

std::string ProcSystemInfoSource::KernelRelease() const {
  utsname names{};
  return ::uname(&names) == 0 ? std::string(names.release) : std::string();
}

int ProcSystemInfoSource::WordBits() const { return static_cast<int>(sizeof(void*) * CHAR_BIT); }

// The kernel writes a block per processor, each ending with an empty line;
// the rows need the first one only, and writing the others costs the kernel
// time on a machine with many processors.
std::string ProcSystemInfoSource::CpuInfo() const { return ReadFile("/proc/cpuinfo", "\n\n"); }

std::string ProcSystemInfoSource::MemInfo() const { return ReadFile("/proc/meminfo"); }

SystemRows ReadSystemRows(const SystemInfoSource& source) {
  return {OsNameText(source.OsRelease()), KernelText(source.KernelName(), source.KernelRelease()),
          OperatingModeText(source.WordBits()), CoprocessorText(source.CpuInfo())};
}

MemoryRows ReadMemoryRows(const SystemInfoSource& source) {
  const auto figures = ParseMeminfo(source.MemInfo());
  return {FreeMemoryText(figures), FreeResourcesText(figures)};
}

}  // namespace quillo
