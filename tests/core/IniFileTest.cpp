/*
 * Checks IniFile, which keeps a profile's text byte for byte while reading and changing single
 * values in it. Most tests parse a literal, call Set, SetKeys or RemoveKeys, and compare the whole
 * Text afterwards, so an unwanted change to a comment, blank or line end fails as well. The later
 * tests use a temporary folder to check which files Load and LoadForRewrite accept. The last one
 * joins the steps a saved setting goes through: load, set, replace the file, load again.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "FileReplacement.h"
#include "IniFile.h"
#include "TempFolder.h"

namespace quillo {
namespace {

namespace fs = std::filesystem;

// Shared by several tests. It has a repeated key and a repeated section in another case, lines
// that are no keys, blanks and tabs around "=", mixed line ends, and a last line without one. The
// Set test searches for two of its lines by their exact text.
const char kProfile[] =
    "; Quillo profile\r\n"
    "orphan=before any section\r\n"
    "[Position]\r\n"
    "  Left = 12  \r\n"
    "left=99\r\n"
    "\r\n"
    "[ SalesTax ]   ; the rate\r\n"
    "Rate=1,5\r\n"
    "; Rate=7\r\n"
    "not a key line\r\n"
    "Empty=\r\n"
    "Tabbed\t=\tvalue with = inside\t\r\n"
    "[position]\r\n"
    "Top=3\r\n"
    "[Last]\n"
    "Bare\rCR=x";

TEST(IniFileTest, GetMatchesNamesLooselyAndTheFirstOccurrenceWins) {
  const IniFile file = IniFile::Parse(kProfile);
  struct Case {
    const char* section;
    const char* key;
    std::optional<std::string> value;
  };
  // Blanks around names and values are trimmed, inside the header's brackets too, so "[ SalesTax
  // ]" answers to SalesTax. A line is split at its first "=", and later ones stay in the value.
  const Case cases[] = {
      {"Position", "Left", "12"},
      {"POSITION", "left", "12"},         // first key wins, any case
      {"Position", "Top", std::nullopt},  // only the first [Position] is read
      {"SalesTax", "Rate", "1,5"},        // a comma is just a character
      {"salestax", "Empty", ""},
      {"SalesTax", "Tabbed", "value with = inside"},
      {"SalesTax", "; Rate", std::nullopt},
      {"SalesTax", "not a key line", std::nullopt},
      {"", "orphan", std::nullopt},
      {"Last", "Bare\rCR", "x"},  // a lone CR is no line end
      {"Missing", "Rate", std::nullopt},
      {"Position", "Missing", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(file.Get(c.section, c.key), c.value) << c.section << " / " << c.key;
  }
}

TEST(IniFileTest, TextGivesBackAnyBytesParsed) {
  // The length 10 keeps the leading NUL, which would otherwise end the string at once, and takes
  // in the literal's own terminator, so this input ends in a NUL too.
  const std::string inputs[] = {
      "", "\n", "\r\n\r\n", "a=b", "[s]\nk=v\n", std::string("\0\xFF[\n=\r\r\n;", 10), kProfile,
  };
  for (const std::string& input : inputs) {
    EXPECT_EQ(IniFile::Parse(input).Text(), input) << testing::PrintToString(input);
  }
}

TEST(IniFileTest, AByteOrderMarkAtTheStartIsSkippedAndKept) {
  const std::string mark = "\xEF\xBB\xBF";
  IniFile file = IniFile::Parse(mark + "[intl]\r\nsDecimal=,\r\n[SalesTax]\r\nRate=7\r\n");
  // If the mark were taken as part of the first line, the [intl] header would be hidden and this
  // would find nothing.
  EXPECT_EQ(file.Get("intl", "sDecimal"), ",");
  ASSERT_TRUE(file.Set("intl", "sDecimal", "."));
  ASSERT_TRUE(file.Set("Position", "Left", "3"));
  EXPECT_EQ(file.Text(), mark +
                             "[intl]\r\nsDecimal=.\r\n[SalesTax]\r\nRate=7\r\n"
                             "\r\n[Position]\r\nLeft=3\r\n");

  // A key on the first line, and a file that is only the mark.
  IniFile keyFirst = IniFile::Parse(mark + "Left=1\n[S]\nK=v\n");
  EXPECT_EQ(keyFirst.Get("S", "K"), "v");
  IniFile onlyMark = IniFile::Parse(mark);
  // A file of only the mark counts as empty: no blank line goes before the new section.
  ASSERT_TRUE(onlyMark.Set("S", "K", "v"));
  EXPECT_EQ(onlyMark.Text(), mark + "[S]\nK=v\n");

  // Two marks and a cut one must come back whole as well; skipping is for reading only.
  for (const std::string& input : {mark, mark + mark + "[s]\r\n", std::string("\xEF\xBB")}) {
    EXPECT_EQ(IniFile::Parse(input).Text(), input) << testing::PrintToString(input);
  }

  // Only one mark, only at the very start: a second one, or one after a
  // blank, is part of the line and hides the header as any other byte would.
  EXPECT_EQ(IniFile::Parse(mark + mark + "[S]\nK=v\n").Get("S", "K"), std::nullopt);
  EXPECT_EQ(IniFile::Parse(" " + mark + "[S]\nK=v\n").Get("S", "K"), std::nullopt);
  EXPECT_EQ(IniFile::Parse("[T]\n" + mark + "[S]\nK=v\n").Get("S", "K"), std::nullopt);
}

TEST(IniFileTest, SetReplacesOnlyTheValueOfTheFirstOccurrence) {
  IniFile file = IniFile::Parse(kProfile);
  ASSERT_TRUE(file.Set("position", "LEFT", "40"));
  ASSERT_TRUE(file.Set("SalesTax", "Tabbed", "2"));
  std::string expected = kProfile;
  // The 13 characters include the two blanks after 12: blanks behind the old value go with it,
  // while the indent and those around "=" stay. The later "left=99" line is left alone.
  expected.replace(expected.find("  Left = 12  "), 13, "  Left = 40");
  expected.replace(expected.find("Tabbed\t=\tvalue with = inside\t"), 29, "Tabbed\t=\t2");
  EXPECT_EQ(file.Text(), expected);
  EXPECT_EQ(file.Get("Position", "Left"), "40");
}

TEST(IniFileTest, SetAddsKeysAfterTheSectionsLastKeyAndNewSectionsAtTheEnd) {
  IniFile file = IniFile::Parse(
      "[Position]\r\n"
      "Left=1\r\n"
      "\r\n"
      "; about the rate\r\n"
      "[SalesTax]\r\n"
      "Rate=5");
  // Top goes right after Left, not at the section's end, so the blank line and the comment stay
  // with the [SalesTax] header they precede.
  ASSERT_TRUE(file.Set("Position", "Top", "2"));
  // The last line has no line end, so Rate=5 must be given one before Mode can follow.
  ASSERT_TRUE(file.Set("SalesTax", "Mode", "x"));
  // A new section is set off by a blank line and uses the file's CRLF.
  ASSERT_TRUE(file.Set("Window", "Topmost", "1"));
  EXPECT_EQ(file.Text(),
            "[Position]\r\n"
            "Left=1\r\n"
            "Top=2\r\n"
            "\r\n"
            "; about the rate\r\n"
            "[SalesTax]\r\n"
            "Rate=5\r\n"
            "Mode=x\r\n"
            "\r\n"
            "[Window]\r\n"
            "Topmost=1\r\n");
}

TEST(IniFileTest, SetOnAnEmptyFileAKeylessSectionOrAnUnendedLastLine) {
  IniFile empty;
  ASSERT_TRUE(empty.Set("SalesTax", "Rate", "1,5"));
  // With no line end to follow, "\n" is used, and no blank line comes before the first section.
  EXPECT_EQ(empty.Text(), "[SalesTax]\nRate=1,5\n");

  IniFile keyless = IniFile::Parse("[SalesTax]\n; none yet\n[Other]\n");
  // Without a key line to follow, the new key goes directly under the header, ahead of the
  // comment. An empty value is stored and reads back as "", not as missing.
  ASSERT_TRUE(keyless.Set("SalesTax", "Rate", ""));
  EXPECT_EQ(keyless.Text(), "[SalesTax]\nRate=\n; none yet\n[Other]\n");
  EXPECT_EQ(keyless.Get("SalesTax", "Rate"), "");

  // A file cut after a lone CR: that CR must become a line end, not glue the
  // new line onto the last one.
  IniFile cut = IniFile::Parse("[SalesTax]\r");
  ASSERT_TRUE(cut.Set("SalesTax", "Rate", "7"));
  EXPECT_EQ(cut.Text(), "[SalesTax]\r\nRate=7\n");
  // Parsed afresh, because the written text is what the next start of the program would read.
  EXPECT_EQ(IniFile::Parse(cut.Text()).Get("SalesTax", "Rate"), "7");
}

TEST(IniFileTest, SetRefusesWhatCannotBeReadBack) {
  struct Case {
    std::string_view section, key, value;
  };
  // Each row would be read back differently or not at all. Key "a=b" with value "v" would be split
  // at the first "=" into key "a" and value "b=v"; ";K" would become a comment, and a name ending
  // in a blank would be trimmed.
  const Case cases[] = {
      {"S", "K", "two\nlines"}, {"S", "K", "cr\r"}, {"S", "K", "\r\n"}, {"", "K", "v"},
      {" S", "K", "v"},         {"S]", "K", "v"},   {"S\n", "K", "v"},  {"S", "", "v"},
      {"S", "K ", "v"},         {"S", "a=b", "v"},  {"S", ";K", "v"},   {"S", "[K]", "v"},
      {"S", "K\r\nX", "v"},
  };
  for (const Case& c : cases) {
    // A new file for each row, so that the text comparison shows that this very refusal changed
    // nothing.
    IniFile file = IniFile::Parse("[S]\nK=old\n");
    EXPECT_FALSE(file.Set(c.section, c.key, c.value))
        << testing::PrintToString(std::string(c.value));
    EXPECT_EQ(file.Text(), "[S]\nK=old\n");
  }
}

TEST(IniFileTest, SetWritesSurroundingSpacesThatReadingTrims) {
  // A rate box may hold " 6.5 "; it is kept as typed and reads back as 6.5.
  IniFile file = IniFile::Parse("[SalesTax]\nRate=1\n");
  ASSERT_TRUE(file.Set("SalesTax", "Rate", " 6.5\t"));
  EXPECT_EQ(file.Text(), "[SalesTax]\nRate= 6.5\t\n");
  EXPECT_EQ(file.Get("SalesTax", "Rate"), "6.5");
}

// A batch writes what one Set after another writes: keys that are there
// change in place, the others follow the section's last key line in order.
TEST(IniFileTest, SetKeysWritesWhatSetWritesOneAfterAnother) {
  constexpr const char* kFile = "[S]\r\nA = 1\r\n; c\r\nB=2\r\n\r\n[T]\r\nX=1";
  const std::vector<IniFile::Entry> batch = {{"c", "3"}, {"b", "9"}, {"D", " 4"}, {"a", "5"}};
  IniFile batched = IniFile::Parse(kFile);
  ASSERT_TRUE(batched.SetKeys("s", batch));
  // The entries a and b change where they stand and keep the file's spelling, A and B. The entries
  // c and D are new and follow the last key line in batch order; the comment "; c" does not count
  // as a key c.
  EXPECT_EQ(batched.Text(), "[S]\r\nA = 5\r\n; c\r\nB=9\r\nc=3\r\nD= 4\r\n\r\n[T]\r\nX=1");
  // Two cases for adding: T holds none of the keys and ends without a line end, and New has to be
  // created once for the whole batch.
  for (const char* section : {"T", "New"}) {
    IniFile oneByOne = IniFile::Parse(kFile);
    batched = IniFile::Parse(kFile);
    for (const IniFile::Entry& entry : batch)
      ASSERT_TRUE(oneByOne.Set(section, entry.key, entry.value));
    ASSERT_TRUE(batched.SetKeys(section, batch));
    EXPECT_EQ(batched.Text(), oneByOne.Text()) << section;
  }

  const std::vector<std::vector<IniFile::Entry>> refused = {
      {{"K", "1"}, {"k", "2"}},  // the second would only change the first's line
      {{"K", "1"}, {"L", "two\nlines"}},
      {{"K", "1"}, {";L", "2"}},
  };
  for (const auto& entries : refused) {
    IniFile file = IniFile::Parse(kFile);
    EXPECT_FALSE(file.SetKeys("S", entries)) << entries.back().key;
    // The valid first entry is not written either: a batch is applied whole or not at all.
    EXPECT_EQ(file.Text(), kFile);
  }
}

TEST(IniFileTest, EntriesAndRemoveKeysSeeOnlyTheSectionGetReads) {
  IniFile file = IniFile::Parse(
      "[Rates]\r\n; Canada\r\nQuebec = 5 GST; 9.975 QST \r\nTexas=8.25\r\nquebec=1\r\n"
      "[Other]\r\nA=1\r\n[rates]\r\nLater=2\r\n");
  const std::vector<IniFile::Entry> entries = file.Entries("RATES");
  // Only two: "quebec=1" repeats the first key in another case, and Later stands in a second
  // [rates] section.
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].key, "Quebec");
  // A semicolon within a value starts no comment; only the blank at the end is trimmed.
  EXPECT_EQ(entries[0].value, "5 GST; 9.975 QST");
  EXPECT_EQ(entries[1].key, "Texas");
  EXPECT_TRUE(IniFile().Entries("Rates").empty());

  // Removing a key takes its unread later lines too, and only in the
  // section Get reads.
  EXPECT_EQ(file.RemoveKeys("Rates", {"QUEBEC", "Later", "A"}), 2u);
  EXPECT_EQ(file.Text(),
            "[Rates]\r\n; Canada\r\nTexas=8.25\r\n"
            "[Other]\r\nA=1\r\n[rates]\r\nLater=2\r\n");
  EXPECT_EQ(file.RemoveKeys("Missing", {"A"}), 0u);
}

TEST(IniFileTest, LoadReadsOnlySmallRegularFiles) {
  TempFolder folder;
  WriteFile(folder / "intl.ini", "[intl]\nsCurrency=\xE2\x82\xAC\n");
  EXPECT_EQ(IniFile::Load(folder / "intl.ini").Get("intl", "sCurrency"), "\xE2\x82\xAC");

  EXPECT_EQ(IniFile::Load(folder / "missing.ini").Text(), "");
  EXPECT_EQ(IniFile::Load(folder / "").Text(), "");  // the folder itself
  EXPECT_EQ(IniFile::Load("").Text(), "");

  ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
  EXPECT_EQ(IniFile::Load(folder / "fifo").Text(), "");  // returns at once, no writer needed

  // The section and key lines take 8 bytes, so the file is exactly kMaxFileBytes long and is still
  // read; one more ";" makes it too large.
  const std::string atLimit = "[s]\nk=v\n" + std::string(IniFile::kMaxFileBytes - 8, ';');
  WriteFile(folder / "limit.ini", atLimit);
  EXPECT_EQ(IniFile::Load(folder / "limit.ini").Get("s", "k"), "v");
  WriteFile(folder / "large.ini", atLimit + ";");
  EXPECT_EQ(IniFile::Load(folder / "large.ini").Text(), "");
  WriteFile(folder / "huge.ini", "");
  fs::resize_file(folder / "huge.ini", 100u << 20);  // sparse: rejected by its size, never read
  EXPECT_EQ(IniFile::Load(folder / "huge.ini").Text(), "");
}

TEST(IniFileTest, LoadSurvivesBinaryGarbage) {
  TempFolder folder;
  // A fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 random(20240611);
  std::string garbage(256 * 1024, '\0');
  for (char& c : garbage) c = static_cast<char>(random());
  // The first "\n" ends the last garbage line; without it the header would not stand at the start
  // of a line.
  garbage += "\n[intl]\nsDecimal=,\n";
  WriteFile(folder / "garbage.ini", garbage);
  const IniFile file = IniFile::Load(folder / "garbage.ini");
  EXPECT_EQ(file.Text(), garbage);
  EXPECT_EQ(file.Get("intl", "sDecimal"), ",");
}

TEST(IniFileTest, LoadForRewriteTellsAMissingFileFromOneNotRead) {
  TempFolder folder;
  WriteFile(folder / "quillo.ini", "[s]\nk=v\n");
  // With value_or, a failed load shows up as a text mismatch instead of an access to an empty
  // optional.
  EXPECT_EQ(IniFile::LoadForRewrite(folder / "quillo.ini").value_or(IniFile{}).Text(),
            "[s]\nk=v\n");
  // A missing file gives an empty IniFile, which a caller may fill and write. A file that exists
  // but was not read gives nullopt, so that its contents are not replaced by a nearly empty file.
  ASSERT_TRUE(IniFile::LoadForRewrite(folder / "missing.ini"));
  EXPECT_EQ(IniFile::LoadForRewrite(folder / "missing.ini")->Text(), "");

  ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
  WriteFile(folder / "large.ini", "");
  fs::resize_file(folder / "large.ini", IniFile::kMaxFileBytes + 1);
  // In order: the folder itself, a pipe, a file one byte over the limit, and a path that runs
  // through a regular file, which is an error other than plain absence.
  for (const char* notRead : {"", "fifo", "large.ini", "quillo.ini/below-a-file"}) {
    EXPECT_FALSE(IniFile::LoadForRewrite(folder / notRead)) << notRead;
  }
}

TEST(IniFileTest, LoadSetReplaceRoundTrip) {
  TempFolder folder;
  const std::string path = folder / "quillo.ini";
  WriteFile(path, "; mine\r\n[Position]\r\nLeft=5\r\n");
  IniFile file = IniFile::Load(path);
  ASSERT_TRUE(file.Set("SalesTax", "Rate", "1,5"));
  // Set changes only the object in memory; the file on disk changes here, and the second Load
  // reads the result.
  ASSERT_TRUE(ReplaceFileAtomically(path, file.Text()));
  EXPECT_EQ(ReadFile(path), "; mine\r\n[Position]\r\nLeft=5\r\n\r\n[SalesTax]\r\nRate=1,5\r\n");
  EXPECT_EQ(IniFile::Load(path).Get("SalesTax", "Rate"), "1,5");
}

}  // namespace
}  // namespace quillo
