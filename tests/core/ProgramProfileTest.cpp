// The program profile: its values read back, where the window opens, and
// what a save writes and makes.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "ProgramProfile.h"
#include "TempFolder.h"

namespace quillo {
namespace {

// Gives the permission bits of path, set-id and sticky bits included, or 0 when stat fails. A
// missing file thus fails the comparisons with 0700, 0600 and 0755 without a check of its own.
unsigned Mode(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0u;
}

// Each text is written to both keys, so left and top are held to the same rules. A value outside
// int is not clamped: 2147483647 is read, and 2147483648, one more, gives nullopt like text that
// is no number.
TEST(ProgramProfileTest, EdgesAreDecimalIntegersOfIntsRange) {
  struct Case {
    const char* stored;
    std::optional<int> edge;
  };
  const Case cases[] = {
      {"300", 300},
      {" -100 ", -100},
      {"+12", 12},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"2147483648", std::nullopt},
      {"99999999999", std::nullopt},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"1.5", std::nullopt},
      {"12px", std::nullopt},
      {"0x10", std::nullopt},
      {"--1", std::nullopt},
  };
  TempFolder folder;
  const std::string path = folder / kProfileFileName;
  for (const Case& c : cases) {
    WriteFile(path, std::string("[Position]\nLeft=") + c.stored + "\nTop=" + c.stored + "\n");
    const ProgramProfile profile = ReadProgramProfile(path);
    EXPECT_EQ(profile.left, c.edge) << c.stored;
    EXPECT_EQ(profile.top, c.edge) << c.stored;
  }
  WriteFile(path, "[Position]\nLeft=5\n");
  EXPECT_EQ(ReadProgramProfile(path).top, std::nullopt);
}

// The zero the window starts with, written untouched by a run in any region,
// reads as no rate, so that a run in another region keeps its own zero
// instead of reporting the other one's as no number.
TEST(ProgramProfileTest, AnUntouchedZeroOfAnyRegionIsNoRate) {
  struct Case {
    const char* stored;
    std::optional<std::string> rate;
  };
  // Some literals are split after a hex escape because it takes in every hex digit that follows:
  // \xAB00 in one piece would be a single number too large for a char.
  const Case cases[] = {
      {"0.00", std::nullopt},
      {"0,00", std::nullopt},
      {"0\xD9\xAB"
       "00",
       std::nullopt},  // the Arabic decimal separator
      {" 0,00 ", std::nullopt},
      {"6.5", "6.5"},
      {"0,5", "0,5"},
      {"0.000", "0.000"},
      {"00,00", "00,00"},
      {"0500", "0500"},
      {"0\xD9"
       "00",
       "0\xD9"
       "00"},  // no character between, not UTF-8
      {"", ""},
  };
  TempFolder folder;
  const std::string path = folder / kProfileFileName;
  for (const Case& c : cases) {
    WriteFile(path, std::string("[SalesTax]\nRate=") + c.stored + "\n");
    EXPECT_EQ(ReadProgramProfile(path).rate, c.rate) << c.stored;
  }
}

TEST(ProgramProfileTest, PlacedWindowIsOnSomeScreen) {
  const std::vector<ScreenArea> one = {{0, 0, 1920, 1080}};
  const std::vector<ScreenArea> stacked = {{0, 0, 1920, 1080}, {0, 1080, 1920, 1080}};
  // An L: the right screen lies lower than the left one.
  const std::vector<ScreenArea> offset = {{0, 0, 1000, 1000}, {1000, 1000, 1000, 1000}};
  struct Case {
    const char* name;
    std::optional<int> left, top;
    // In the row without a screen this reference binds to a temporary made from {}. Brace
    // initialisation of an aggregate keeps it alive as long as cases; a constructor taking the
    // vector by reference would leave it dangling.
    const std::vector<ScreenArea>& screens;
    int placedLeft, placedTop;
  };
  // -100 with the width 165 ends at 65 and -50 with the height 117 at 67, so part of that window
  // still shows and it stays. The edges are judged as a pair: 1500 is within the right screen's
  // columns and 22 within the left one's rows, yet no screen holds both. At INT_MAX the sum of
  // edge and width no longer fits an int.
  const Case cases[] = {
      {"nothing stored", std::nullopt, std::nullopt, one, 447, 22},
      {"on the screen", 300, 500, one, 300, 500},
      {"partly off the screen", -100, -50, one, -100, -50},
      {"only the left edge", 300, std::nullopt, one, 300, 22},
      {"only the top edge", std::nullopt, 900, one, 447, 900},
      {"on the lower of stacked screens", 447, 1200, stacked, 447, 1200},
      {"below every screen", 447, 5000, stacked, 447, 22},
      {"left of every screen", -5000, 500, one, 447, 500},
      {"both off", -5000, 5000, one, 447, 22},
      {"off together, each on alone", 1500, 22, offset, 447, 22},
      {"on the lower right screen", 1500, 1500, offset, 1500, 1500},
      {"largest left edge", INT_MAX, 22, one, 447, 22},
      {"smallest left edge", INT_MIN, 22, one, 447, 22},
      {"largest top edge", 447, INT_MAX, one, 447, 22},
      {"smallest edges", INT_MIN, INT_MIN, one, 447, 22},
      {"no screen", 300, 300, {}, 447, 22},
  };
  for (const Case& c : cases) {
    const WindowPosition placed =
        PlacedWindow({c.left, c.top, std::nullopt}, {447, 22}, 165, 117, c.screens);
    EXPECT_EQ(placed.left, c.placedLeft) << c.name;
    EXPECT_EQ(placed.top, c.placedTop) << c.name;
  }
}

TEST(ProgramProfileTest, SaveWritesItsKeysAndKeepsEverythingElse) {
  TempFolder folder;
  const std::string path = folder / kProfileFileName;
  // The line breaks in the rate must not start lines of their own, or the text would add a second
  // [Position]. Each \r and \n becomes one blank, hence two before Left.
  ASSERT_TRUE(SaveProgramProfile(path, {447, 22, "6\n[Position]\r\nLeft=1"}));
  EXPECT_EQ(ReadFile(path),
            "[Position]\nLeft=447\nTop=22\n\n[SalesTax]\nRate=6 [Position]  Left=1\n");

  WriteFile(path, "; mine\r\n[Position]\r\nLeft=5\r\n[Other]\r\nKeep=me\r\n");
  ASSERT_TRUE(SaveProgramProfile(path, {-3, 1200, std::nullopt}));
  EXPECT_EQ(ReadFile(path),
            "; mine\r\n[Position]\r\nLeft=-3\r\nTop=1200\r\n[Other]\r\nKeep=me\r\n");
  const ProgramProfile read = ReadProgramProfile(path);
  EXPECT_EQ(read.left, -3);
  EXPECT_EQ(read.top, 1200);
  EXPECT_FALSE(SaveProgramProfile("", {1, 2, "3"}));
}

// Folders that a save makes are the user's alone, whatever the umask: no
// other user can plant a file in them.
TEST(ProgramProfileTest, SaveMakesMissingFoldersPrivateWhateverTheUmask) {
  // 0277 would take the owner's write bit from a new folder, 0700 becoming 0500, and an ordinary
  // user could then make nothing inside it.
  for (const mode_t mask : {0000, 0022, 0077, 0277}) {
    SCOPED_TRACE("umask " + std::to_string(mask));
    TempFolder folder;
    WriteFile(folder / "kept", "");
    ASSERT_EQ(chmod((folder / "kept").c_str(), 0755), 0);
    // The umask belongs to the whole process, so it is put back before the assertion, whose early
    // return would otherwise leave it changed for later tests.
    const mode_t old = umask(mask);
    const bool saved =
        SaveProgramProfile(folder / "config/quillo/" + kProfileFileName, {447, 22, "6.5"});
    umask(old);
    ASSERT_TRUE(saved);
    EXPECT_EQ(Mode(folder / "config"), 0700u);
    EXPECT_EQ(Mode(folder / "config/quillo"), 0700u);
    EXPECT_EQ(Mode(folder / "config/quillo/" + kProfileFileName), 0600u);
    EXPECT_EQ(Mode(folder / "kept"), 0755u);
  }
}

}  // namespace
}  // namespace quillo
