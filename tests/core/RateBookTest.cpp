/*
 * Checks the text form of tax layers and the rate book kept in a profile's [Rates] section. Text
 * is parsed into layers, entries are read from an IniFile and written back to it in memory, and
 * its Text shows the resulting bytes. Two rules run through the tests: what is written reads back
 * as the same entries, and lines that are not the book's own stay as they were.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RateBook.h"

namespace quillo {
namespace {

using Layers = std::vector<TaxLayer>;

// The rate comes back with a point whatever the separator, so 9,975 becomes 9.975, but .5 and 5.
// gain no digits. "on total" counts only as words of its own, in either case: "Beton total" ends
// in the same letters and is a name. A percent sign after the number is dropped unless it is
// joined to the name, as in %GST.
TEST(ParseTaxLayers, ReadsRatesNamesAndLayersOnTotal) {
  const struct {
    const char* text;
    const char* separator;
    Layers layers;
  } cases[] = {
      {"8.25", ".", {{"8.25", ""}}},
      {"7 MwSt", ".", {{"7", "MwSt"}}},
      {"5 GST; 9.975 QST", ".", {{"5", "GST"}, {"9.975", "QST"}}},
      {"5 GST; 10 PST on total", ".", {{"5", "GST"}, {"10", "PST", true}}},
      {" \t9 CGST ;9 SGST\t", ".", {{"9", "CGST"}, {"9", "SGST"}}},
      {"10 on total", ".", {{"10", "", true}}},
      {"10 PST ON  Total", ".", {{"10", "PST", true}}},
      {"5 Beton total", ".", {{"5", "Beton total"}}},
      {"5 Taxe de vente du Québec", ".", {{"5", "Taxe de vente du Québec"}}},
      {".5 X; 5. Y", ".", {{".5", "X"}, {"5.", "Y"}}},
      {"9,975 QST", ",", {{"9.975", "QST"}}},
      {"5% GST; 9.975 % QST; 1 %", ".", {{"5", "GST"}, {"9.975", "QST"}, {"1", ""}}},
      {"5 %GST", ".", {{"5", "%GST"}}},
      {"9\u066B975", "\u066B", {{"9.975", ""}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseTaxLayers(c.text, c.separator), c.layers) << c.text;
  }
}

// One bad layer refuses the whole text. 9,975 fails here because the separator is a point unless
// another is passed. In "5% % GST" the first sign belongs to the rate and the rest, "% GST", is no
// valid name.
TEST(ParseTaxLayers, RefusesWhatIsNoLayer) {
  for (const char* text : {"",
                           " ",
                           "5;",
                           ";5",
                           "5;;6",
                           "GST",
                           "-5 X",
                           "+5 X",
                           "5%% X",
                           "%",
                           "1e3",
                           "5.5.5 X",
                           ". X",
                           "9,975 QST",
                           "5\tA\x01",
                           "5 \xC3",
                           "1000000000000000000000000000000000000000",
                           "0.00000000000000000000000000000000000000001",
                           "1;2;3;4;5;6;7;8;9",
                           "5 A on total on total",
                           "5% % GST"}) {
    EXPECT_EQ(ParseTaxLayers(text), std::nullopt) << text;
  }
  // Eight layers are the most a text may hold; nine are refused above.
  EXPECT_TRUE(ParseTaxLayers("1;2;3;4;5;6;7;8"));
}

TEST(TaxLayersText, IsReadBackAsWritten) {
  const Layers layers = {{"5", "GST"}, {"9.975", "QST", true}, {"2", ""}};
  EXPECT_EQ(TaxLayersText(layers), "5 GST; 9.975 QST on total; 2");
  EXPECT_EQ(TaxLayersText(layers, ","), "5 GST; 9,975 QST on total; 2");
  EXPECT_EQ(ParseTaxLayers(TaxLayersText(layers, ","), ","), layers);
}

TEST(RateBookNames, AreWhatReadsBack) {
  for (const char* name : {"", "GST", "Taxe québécoise", "a on totality"}) {
    EXPECT_TRUE(IsTaxLayerName(name)) << name;
  }
  // Written after a rate, these would not come back as they are: outer blanks are trimmed, a
  // semicolon starts another layer, "on total" turns into the flag, and a lone % is taken as the
  // rate's sign.
  for (const char* name :
       {" GST", "GST ", "A;B", "on total", "Tax on total", "\xFF", "a\tb", "%", "% GST"}) {
    EXPECT_FALSE(IsTaxLayerName(name)) << name;
  }
  for (const char* name : {"Texas", "Germany reduced", "PEI 2012", "Québec"}) {
    EXPECT_TRUE(IsRateBookName(name)) << name;
  }
  // An entry's name is a key in the file, so = would end it early, and ; or [ at its start would
  // make the line look like a comment or a section.
  for (const char* name : {"", " Texas", "a=b", ";x", "[x", "a\nb", "\xC3"}) {
    EXPECT_FALSE(IsRateBookName(name)) << name;
  }
}

constexpr const char* kProfile =
    "[Position]\n"
    "Left=12\n"
    "[Rates]\n"
    "; my rates\n"
    "Texas = 8.25\n"
    "Broken=five\n"
    "[No name=5\n"
    "Quebec=5 GST;9.975 QST\n"
    "[SalesTax]\n"
    "Rate=6.5\n";

TEST(ReadRateBook, OffersTheEntriesAndNamesTheUnreadable) {
  const RateBook book = ReadRateBook(IniFile::Parse(kProfile));
  const std::vector<RateBookEntry> expected = {{"Texas", {{"8.25", ""}}},
                                               {"Quebec", {{"5", "GST"}, {"9.975", "QST"}}}};
  EXPECT_EQ(book.entries, expected);
  // Broken fails by its value and "[No name" by its name, although 5 is a rate.
  EXPECT_EQ(book.unreadable, (std::vector<std::string>{"Broken", "[No name"}));
  EXPECT_TRUE(ReadRateBook(IniFile()).entries.empty());
}

TEST(WriteRateBook, ChangesOnlyWhatChangedAndKeepsTheRest) {
  IniFile profile = IniFile::Parse(kProfile);
  std::vector<RateBookEntry> entries = ReadRateBook(profile).entries;
  // Only Quebec's line is written anew, which also puts a blank after its semicolon; Texas keeps
  // the blanks around its equals sign.
  entries[1].layers[1].rate = "9.5";
  ASSERT_TRUE(WriteRateBook(profile, entries));
  EXPECT_EQ(profile.Text(),
            "[Position]\nLeft=12\n[Rates]\n; my rates\nTexas = 8.25\nBroken=five\n"
            "[No name=5\nQuebec=5 GST; 9.5 QST\n[SalesTax]\nRate=6.5\n");

  // Added, reordered, renamed or removed: the readable lines are written
  // anew in the new order, after the lines that stay.
  entries = {{"PEI 2012", {{"5", "GST"}, {"10", "PST", true}}}, {"TEXAS", {{"8.25", ""}}}};
  ASSERT_TRUE(WriteRateBook(profile, entries));
  EXPECT_EQ(profile.Text(),
            "[Position]\nLeft=12\n[Rates]\n; my rates\nBroken=five\n[No name=5\n"
            "PEI 2012=5 GST; 10 PST on total\nTEXAS=8.25\n[SalesTax]\nRate=6.5\n");
  EXPECT_EQ(ReadRateBook(profile).entries, entries);

  IniFile empty;
  ASSERT_TRUE(WriteRateBook(empty, entries));
  EXPECT_EQ(ReadRateBook(empty).entries, entries);
}

// A key written twice by hand is read once; the later line must not take
// the place of an entry that goes, bringing back a rate that was removed.
TEST(WriteRateBook, AnEntryThatGoesTakesItsUnreadDuplicatesWithIt) {
  // Keys match whatever their case, so texas=9 is a second Texas, and the first line, 8.25, is the
  // one read.
  constexpr const char* kDuplicated =
      "[Rates]\nTexas=8.25\nQuebec=5 GST; 9.975 QST\ntexas=9\n; kept\n[SalesTax]\nRate=6.5\n";
  const RateBookEntry quebec = {"Quebec", {{"5", "GST"}, {"9.975", "QST"}}};
  const RateBookEntry texas = {"Texas", {{"8.25", ""}}};
  const struct {
    const char* change;
    std::vector<RateBookEntry> entries;
  } changes[] = {
      {"removed", {quebec}},
      {"renamed", {{"Lone Star", {{"8.25", ""}}}, quebec}},
      {"moved", {quebec, texas}},
  };
  for (const auto& [change, entries] : changes) {
    IniFile profile = IniFile::Parse(kDuplicated);
    ASSERT_TRUE(WriteRateBook(profile, entries)) << change;
    EXPECT_EQ(ReadRateBook(profile).entries, entries) << change;
    EXPECT_EQ(profile.Text().find("texas=9"), std::string::npos) << change;
    EXPECT_NE(profile.Text().find("; kept\n[SalesTax]\nRate=6.5\n"), std::string::npos) << change;
  }
}

// The bytes a whole book's rewrite gives in files of every shape: line
// ends, a byte-order mark, an unended last line, no [Rates] yet, a later
// [rates] that is never read.
TEST(WriteRateBook, WritesTheBookInTheFilesOwnShape) {
  const RateBookEntry quebec = {"Quebec", {{"5", "GST"}, {"9.975", "QST"}}};
  const RateBookEntry texas = {"Texas", {{"8.25", ""}}};
  const RateBookEntry pei = {"PEI 2012", {{"5", "GST"}, {"10", "PST", true}}};
  // Where a value is replaced, the blanks before it stay and the one after it goes: "Texas =  7 "
  // becomes "Texas =  8.25". An unended last line stays unended if nothing follows it and gets its
  // end when lines are added. New lines take the file's own line ends, here \r\n after [Position].
  const struct {
    const char* before;
    std::vector<RateBookEntry> entries;
    const char* after;
  } cases[] = {
      {"\xEF\xBB\xBF[Rates]\r\nTexas=8.25\r\n; c\r\nBroken=x\r\nQuebec=5 GST; 9.975 QST\r\n",
       {quebec, texas},
       "\xEF\xBB\xBF[Rates]\r\n; c\r\nBroken=x\r\nQuebec=5 GST; 9.975 QST\r\nTexas=8.25\r\n"},
      {"[Rates]\r\nTexas =  7 \r\nQuebec=5 GST; 9.975 QST",
       {texas, quebec},
       "[Rates]\r\nTexas =  8.25\r\nQuebec=5 GST; 9.975 QST"},
      {"[Rates]\nTexas=8.25",
       {texas, pei},
       "[Rates]\nTexas=8.25\nPEI 2012=5 GST; 10 PST on total\n"},
      {"[Position]\r\nLeft=3",
       {texas, quebec},
       "[Position]\r\nLeft=3\r\n\r\n[Rates]\r\nTexas=8.25\r\nQuebec=5 GST; 9.975 QST\r\n"},
      {"[Rates]\nTexas=8.25\n\n[rates]\nQuebec=1\n",
       {pei},
       "[Rates]\nPEI 2012=5 GST; 10 PST on total\n\n[rates]\nQuebec=1\n"},
      {"[Rates]\n; only a comment\n",
       {texas, quebec},
       "[Rates]\nTexas=8.25\nQuebec=5 GST; 9.975 QST\n; only a comment\n"},
  };
  for (const auto& [before, entries, after] : cases) {
    IniFile profile = IniFile::Parse(before);
    ASSERT_TRUE(WriteRateBook(profile, entries)) << before;
    EXPECT_EQ(profile.Text(), after) << before;
  }
}

TEST(WriteRateBook, RefusesWhatCannotBeReadBack) {
  // Texas and texas would be one key. broken collides with the unreadable Broken line, which stays
  // in the file. Rates must be bare numbers with a point, so 5% and 9,975 are refused although
  // ParseTaxLayers can read both from text.
  const std::vector<std::vector<RateBookEntry>> refused = {
      {{"Texas", {{"8.25", ""}}}, {"texas", {{"6", ""}}}},
      {{"broken", {{"5", ""}}}},
      {{"a=b", {{"5", ""}}}},
      {{"A", {}}},
      {{"A", {{"5%", ""}}}},
      {{"A", {{"9,975", ""}}}},
      {{"A", {{"5", "GST;QST"}}}},
      {{"A", {{"5", "Tax on total"}}}},
  };
  for (const auto& entries : refused) {
    IniFile profile = IniFile::Parse(kProfile);
    EXPECT_FALSE(WriteRateBook(profile, entries)) << entries.front().name;
    // A refusal has to be decided before the first edit, so that the caller keeps a whole profile.
    EXPECT_EQ(profile.Text(), kProfile);
  }
}

}  // namespace
}  // namespace quillo
