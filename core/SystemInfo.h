#pragma once
// The system figures the About box shows: pure functions on the texts the
// system publishes (os-release, /proc/cpuinfo, /proc/meminfo, the kernel's
// name and release), and a source that supplies those texts. Every function
// accepts any bytes; a figure it cannot find is "Unknown", never an error.
// The words come from the string table, so they follow its language.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillo {

// The system's name from os-release text (os-release(5)): PRETTY_NAME, else
// NAME and VERSION_ID joined by a space, else NAME. Quotes and backslash
// escapes are undone; control characters are dropped.
//   "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"" -> "Debian GNU/Linux 12 (bookworm)"
//   "NAME=Fedora\nVERSION_ID=39"                      -> "Fedora 39"
//   "" or no such key                                 -> "Unknown"
std::string OsNameText(std::string_view osRelease);

// The kernel's name and the major.minor numbers of its release.
//   ("Linux", "6.1.0-18-amd64\n") -> "Linux 6.1"
//   ("Linux", "7")                -> "Linux 7"
//   ("", "6.1") or ("Linux", "x") -> "Unknown"
std::string KernelText(std::string_view name, std::string_view release);

// The mode the processor runs this program in, from its word size in bits.
//   64 -> "64-bit Mode", 32 -> "32-bit Mode", anything else -> "Unknown"
std::string OperatingModeText(int wordBits);

// Whether the first processor in cpuinfo text has a floating-point unit: the
// x86 "flags" list holds "fpu"; the ARM "Features" list holds "fp" (64-bit)
// or "vfp" (32-bit).
//   "flags\t\t: fpu vme de" -> "Present"
//   "flags\t\t: vme de"     -> "Not Present"
//   no feature list         -> "Unknown"
std::string CoprocessorText(std::string_view cpuinfo);

// MemAvailable and MemTotal in kilobytes from /proc/meminfo text; a key that
// is missing, not a number or longer than kMaxMeminfoDigits is empty.
struct MemoryFigures {
  std::optional<std::uint64_t> availableKb;
  std::optional<std::uint64_t> totalKb;
};
MemoryFigures ParseMeminfo(std::string_view meminfo);

// 15 digits are below 10^15 kB (a petabyte of memory) and keep
// "value * 100" well inside 64 bits.
inline constexpr std::size_t kMaxMeminfoDigits = 15;

// The free memory in kilobytes, plain digits: {16318412, …} -> "16318412 KB Free".
std::string FreeMemoryText(const MemoryFigures& memory);

// MemAvailable as a whole percentage of MemTotal, rounded down and at most
// 100: {4000, 16000} -> "25% Free"; a missing figure or MemTotal 0 -> "Unknown".
std::string FreeResourcesText(const MemoryFigures& memory);

// Supplies the raw texts. Each returns "" when its source cannot be read.
class SystemInfoSource {
 public:
  virtual ~SystemInfoSource() = default;
  virtual std::string OsRelease() const = 0;
  virtual std::string KernelName() const = 0;
  virtual std::string KernelRelease() const = 0;
  virtual int WordBits() const = 0;
  virtual std::string CpuInfo() const = 0;
  virtual std::string MemInfo() const = 0;
};

// The running system: /etc/os-release (else /usr/lib/os-release), uname(2),
// /proc/cpuinfo (its first processor's block) and /proc/meminfo. Reads at
// most kMaxSystemFileBytes of a file.
class ProcSystemInfoSource final : public SystemInfoSource {
 public:
  std::string OsRelease() const override;
  std::string KernelName() const override;
  std::string KernelRelease() const override;
  int WordBits() const override;
  std::string CpuInfo() const override;
  std::string MemInfo() const override;
};

// /proc/cpuinfo of a machine with a few hundred processors stays below this.
inline constexpr std::size_t kMaxSystemFileBytes = 4 * 1024 * 1024;

// The rows that stay the same while the program runs.
struct SystemRows {
  std::string os;           // "Debian GNU/Linux 12 (bookworm)"
  std::string kernel;       // "Linux 6.1"
  std::string mode;         // "64-bit Mode"
  std::string coprocessor;  // "Present"
};
SystemRows ReadSystemRows(const SystemInfoSource& source);

// The rows that change: read afresh on every showing.
struct MemoryRows {
  std::string memory;     // "16318412 KB Free"
  std::string resources;  // "25% Free"
};
MemoryRows ReadMemoryRows(const SystemInfoSource& source);

}  // namespace quillo
