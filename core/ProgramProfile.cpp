/*
 * Loads the window's position, tax rate and rate book from an INI profile, saves them back, and
 * picks the spot where the window opens. Nothing is cached between calls: reads load the file
 * anew, and both save functions hand a change to RewriteProfile, which applies it to a fresh copy
 * and replaces the file whole. PlacedWindow touches no file; it takes the values a caller has
 * read, with the designed position and the screens.
 */
#include "ProgramProfile.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <string_view>

#include "FileReplacement.h"
#include "IniFile.h"
#include "PrivateFolders.h"
#include "Utf8.h"

namespace quillo {
namespace {

constexpr char kPositionSection[] = "Position";
constexpr char kLeftKey[] = "Left";
constexpr char kTopKey[] = "Top";
constexpr char kSalesTaxSection[] = "SalesTax";
constexpr char kRateKey[] = "Rate";

// from_chars accepts "-" but no "+", so a plus is dropped first. It must also consume the whole
// text: "1.5" stops at the "." and is refused, as is a number outside int's range.
std::optional<int> Edge(const IniFile& profile, const char* key) {
  const std::optional<std::string> text = profile.Get(kPositionSection, key);
  if (!text) return std::nullopt;
  std::string_view digits = *text;
  if (digits.starts_with('+')) digits.remove_prefix(1);
  int edge = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), edge);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return edge;
}

// "0" + one character that is no digit + "00": the designed zero of the
// Tax Rate box in the region of the run that wrote it.
bool IsUntouchedZero(std::string_view rate) {
  // Four bytes is the least that leaves room for a separator, so separator[0] below exists. "0,00"
  // leaves ","; a separator of two bytes makes five and leaves both.
  if (rate.size() < 4 || !rate.starts_with('0') || !rate.ends_with("00")) return false;
  const std::string_view separator = rate.substr(1, rate.size() - 3);
  return IsValidUtf8(separator) && CodePointCount(separator) == 1 &&
         !(separator[0] >= '0' && separator[0] <= '9');
}

// Each character is replaced on its own, so "\r\n" becomes two spaces.
std::string OneLine(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return text;
}

// A bare file name lies in ".", and "/x.ini" in "/", where cutting at the slash would leave an
// empty path.
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Applies change to the profile at path, read again so that what others
// wrote since stays, and replaces the file. A file that is there but was not
// read is left as it is: rewriting it would replace what it holds.
bool RewriteProfile(const std::string& path, const std::function<bool(IniFile&)>& change) {
  if (path.empty()) return false;
  std::optional<IniFile> profile = IniFile::LoadForRewrite(path);
  // The change is made to the copy in memory, so a change that returns false leaves the file
  // untouched.
  if (!profile || !change(*profile)) return false;
  const std::string text = profile->Text();
  // The size is tested first, so a text that is too large makes no folders either.
  return text.size() <= IniFile::kMaxFileBytes && MakePrivateFolders(FolderOf(path)) &&
         ReplaceFileAtomically(path, text);
}

// Areas that only touch do not overlap: a window at left 1920 is off a screen spanning 0 to 1920.
// The sums are made in long long, so a left edge of 2147483647 plus a width does not overflow.
bool Overlaps(long long left, long long top, int width, int height, const ScreenArea& screen) {
  return left < screen.left + screen.width && screen.left < left + width &&
         top < screen.top + screen.height && screen.top < top + height;
}

}  // namespace

ProgramProfile ReadProgramProfile(const std::string& path) {
  const IniFile profile = IniFile::Load(path);
  ProgramProfile values;
  values.left = Edge(profile, kLeftKey);
  values.top = Edge(profile, kTopKey);
  values.rate = profile.Get(kSalesTaxSection, kRateKey);
  if (values.rate && IsUntouchedZero(*values.rate)) values.rate.reset();
  return values;
}

bool SaveProgramProfile(const std::string& path, const ProgramProfile& values) {
  return RewriteProfile(path, [&](IniFile& profile) {
    // A missing value sets nothing, so the line the file has for it stays.
    if (values.left) profile.Set(kPositionSection, kLeftKey, std::to_string(*values.left));
    if (values.top) profile.Set(kPositionSection, kTopKey, std::to_string(*values.top));
    if (values.rate) profile.Set(kSalesTaxSection, kRateKey, OneLine(*values.rate));
    return true;
  });
}

RateBook ReadProfileRateBook(const std::string& path) { return ReadRateBook(IniFile::Load(path)); }

bool SaveProfileRateBook(const std::string& path, const std::vector<RateBookEntry>& entries) {
  return RewriteProfile(path, [&](IniFile& profile) { return WriteRateBook(profile, entries); });
}

WindowPosition PlacedWindow(const ProgramProfile& profile, WindowPosition designed, int width,
                            int height, const std::vector<ScreenArea>& screens) {
  // In order of preference. Stored -5000,22 with designed 447,22 and a width of 300: the first two
  // end at -4700, left of a screen that begins at 0, and the third, 447,22, is taken.
  const WindowPosition candidates[] = {
      {profile.left.value_or(designed.left), profile.top.value_or(designed.top)},
      {profile.left.value_or(designed.left), designed.top},
      {designed.left, profile.top.value_or(designed.top)},
  };
  for (const WindowPosition& at : candidates) {
    for (const ScreenArea& screen : screens) {
      if (Overlaps(at.left, at.top, width, height, screen)) return at;
    }
  }
  // Reached without a test against the screens, also when the list of screens is empty.
  return designed;
}

}  // namespace quillo
