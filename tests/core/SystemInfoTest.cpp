/*
 * Checks how raw Linux system text and a word size become the short texts shown to the user, with
 * "Unknown" wherever the input gives no usable answer. The table tests feed literal input straight
 * to the parsing functions, so their results do not depend on the machine. The last test reads the
 * running system through ProcSystemInfoSource and therefore asserts little more than that values
 * were found.
 */
#include <gtest/gtest.h>

#include <string>

#include "SystemInfo.h"

namespace quillo {
namespace {

struct TextCase {
  const char* name;
  std::string input;
  std::string expected;
};

TEST(SystemInfoTest, OsNameFromOsRelease) {
  // PRETTY_NAME wins over NAME with VERSION_ID unless it is empty. Backslash escapes are undone in
  // double quotes but kept in single quotes. Dropping control characters removes only the escape
  // byte of a colour sequence, so its "[31m" stays as text. The garbage case passes its length of
  // 10 because its leading NUL would otherwise end the string at once.
  const TextCase cases[] = {
      {"debian",
       "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian "
       "GNU/Linux\"\nVERSION_ID=\"12\"\n",
       "Debian GNU/Linux 12 (bookworm)"},
      {"name and version", "NAME=Fedora\nVERSION_ID=39\n", "Fedora 39"},
      {"name only", "NAME='Arch Linux'\n", "Arch Linux"},
      {"empty pretty name falls back", "PRETTY_NAME=\"\"\nNAME=Void\n", "Void"},
      {"escapes undone", "PRETTY_NAME=\"A \\\"quoted\\\" \\$name\"\n", "A \"quoted\" $name"},
      {"single quotes are literal", "PRETTY_NAME='back\\slash'\n", "back\\slash"},
      {"comments, blanks and CRLF", "# PRETTY_NAME=no\n\n  PRETTY_NAME=Yes\r\n", "Yes"},
      {"later assignment wins", "PRETTY_NAME=First\nPRETTY_NAME=Second\n", "Second"},
      {"control characters dropped", "PRETTY_NAME=\"a\tb\x1b[31mc\"\n", "ab[31mc"},
      {"unterminated quote", "PRETTY_NAME=\"Open", "Open"},
      {"empty", "", "Unknown"},
      {"garbage", std::string("\0\xff\xfe=\n=\n\"\"\"", 10), "Unknown"},
      {"key without value", "PRETTY_NAME\nNAME=\n", "Unknown"},
  };
  for (const auto& c : cases) EXPECT_EQ(OsNameText(c.input), c.expected) << c.name;
}

TEST(SystemInfoTest, KernelNameAndMajorMinor) {
  // Only the leading major and minor numbers are kept, and surrounding white space is ignored. A
  // missing minor is left out along with its dot, while a major that is absent or too long to be a
  // number makes the whole text Unknown.
  struct Case {
    const char* name;
    const char* release;
    const char* expected;
  } const cases[] = {
      {"Linux", "6.1.0-18-amd64\n", "Linux 6.1"},
      {"Linux", "5.15.133.1-microsoft-standard-WSL2", "Linux 5.15"},
      {"Linux", "7", "Linux 7"},
      {"Linux", "4.", "Linux 4"},
      {"Linux\n", " 6.10.3", "Linux 6.10"},
      {"", "6.1", "Unknown"},
      {"Linux", "", "Unknown"},
      {"Linux", "x.1", "Unknown"},
      {"Linux", "99999999999999999999999.1", "Unknown"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KernelText(c.name, c.release), c.expected) << c.name << "|" << c.release;
}

TEST(SystemInfoTest, OperatingModeFromWordSize) {
  EXPECT_EQ(OperatingModeText(64), "64-bit Mode");
  EXPECT_EQ(OperatingModeText(32), "32-bit Mode");
  EXPECT_EQ(OperatingModeText(0), "Unknown");
  EXPECT_EQ(OperatingModeText(16), "Unknown");
}

TEST(SystemInfoTest, CoprocessorFromFirstCpuFeatures) {
  // Features match as whole words, so fpu_exception does not count as fpu, nor fphp as fp. The
  // first feature list decides even when a later processor differs, and having no list at all
  // gives Unknown rather than Not Present.
  const TextCase cases[] = {
      {"x86 with fpu", "processor\t: 0\nflags\t\t: fpu vme de pse\n", "Present"},
      {"x86 fpu last", "flags\t\t: vme de fpu", "Present"},
      {"x86 without fpu", "flags\t\t: vme de pse fpu_exception\n", "Not Present"},
      {"first cpu decides", "flags\t: vme\n\nflags\t: fpu\n", "Not Present"},
      {"aarch64", "processor\t: 0\nFeatures\t: fp asimd evtstrm\n", "Present"},
      {"arm32 vfp", "Features\t: half thumb vfp edsp\n", "Present"},
      {"arm without fp", "Features\t: half thumb\n", "Not Present"},
      {"fp as part of a word", "Features\t: fphp asimdhp\n", "Not Present"},
      {"no feature list", "processor\t: 0\nisa\t: rv64imafdc\n", "Unknown"},
      {"empty", "", "Unknown"},
  };
  for (const auto& c : cases) EXPECT_EQ(CoprocessorText(c.input), c.expected) << c.name;
}

TEST(SystemInfoTest, MemoryFiguresFromMeminfo) {
  // The percentage is rounded down: 4079602 * 100 / 16318412 is just under 25 and shows 24. It is
  // capped at 100, but the KB figure beside it is not. Numbers of up to fifteen digits are
  // accepted, and a rejected total leaves the free figure usable. A zero total gives Unknown, as
  // there is nothing to divide by.
  struct Case {
    const char* name;
    std::string meminfo;
    const char* memory;
    const char* resources;
  } const cases[] = {
      {"typical",
       "MemTotal:       16318412 kB\nMemFree:         1000000 kB\nMemAvailable:    4079602 kB\n",
       "4079602 KB Free", "24% Free"},
      {"all available", "MemTotal: 100 kB\nMemAvailable: 100 kB\n", "100 KB Free", "100% Free"},
      {"available above total is capped", "MemTotal: 100 kB\nMemAvailable: 150 kB\n", "150 KB Free",
       "100% Free"},
      {"rounded down", "MemTotal: 3 kB\nMemAvailable: 2 kB\n", "2 KB Free", "66% Free"},
      {"largest accepted", "MemTotal: 999999999999999 kB\nMemAvailable: 999999999999999 kB\n",
       "999999999999999 KB Free", "100% Free"},
      {"too many digits", "MemTotal: 1000000000000000 kB\nMemAvailable: 5 kB\n", "5 KB Free",
       "Unknown"},
      {"total zero", "MemTotal: 0 kB\nMemAvailable: 0 kB\n", "0 KB Free", "Unknown"},
      {"no MemAvailable", "MemTotal: 100 kB\nMemFree: 50 kB\n", "Unknown", "Unknown"},
      {"first occurrence wins", "MemTotal: 200 kB\nMemAvailable: 50 kB\nMemAvailable: 7 kB\n",
       "50 KB Free", "25% Free"},
      {"not a number", "MemTotal: lots kB\nMemAvailable: -5 kB\n", "Unknown", "Unknown"},
      {"trailing garbage", "MemTotal: 100 kB\nMemAvailable: 50 kBx\n", "Unknown", "Unknown"},
      {"empty", "", "Unknown", "Unknown"},
  };
  for (const auto& c : cases) {
    const auto figures = ParseMeminfo(c.meminfo);
    EXPECT_EQ(FreeMemoryText(figures), c.memory) << c.name;
    EXPECT_EQ(FreeResourcesText(figures), c.resources) << c.name;
  }
}

TEST(SystemInfoTest, ThisSystemGivesFigures) {
  const ProcSystemInfoSource source;
  const auto rows = ReadSystemRows(source);
  EXPECT_NE(rows.kernel, "Unknown");
  EXPECT_NE(rows.mode, "Unknown");
  EXPECT_NE(ReadMemoryRows(source).memory, "Unknown");
#if defined(__x86_64__) || defined(__i386__)
  // Only the first processor's block, whole.
  const std::string cpuinfo = source.CpuInfo();
  // The first blank line must be the last two characters, so the block is complete and no second
  // processor follows. Empty text fails as well, since 0 - 2 wraps to one less than npos.
  EXPECT_EQ(cpuinfo.find("\n\n"), cpuinfo.size() - 2);
  EXPECT_EQ(rows.coprocessor, "Present");
#endif
}

}  // namespace
}  // namespace quillo
