#pragma once
// The program profile, QUILLO.INI in the configuration folder: the
// calculator window's position and its last tax rate between runs, read when
// the window is made and written when it closes. It knows no windows: the
// window hands in and takes out plain values.
//
//   [Position]
//   Left=447        the window frame's left edge, in screen pixels
//   Top=22          its top edge
//   [SalesTax]
//   Rate=6.5        the text of the Tax Rate box
//
// Every other line of the file is the user's and stays as it is.

#include <optional>
#include <string>
#include <vector>

#include "RateBook.h"

namespace quillo {

inline constexpr char kProfileFileName[] = "QUILLO.INI";

// What the profile holds for the window; nullopt where it holds nothing
// usable, and the window's designed value applies.
struct ProgramProfile {
  std::optional<int> left;
  std::optional<int> top;
  // The Tax Rate text. A zero as the window writes it untouched in any
  // region, "0" + one separator + "00" ("0.00", "0,00", "0\u066B00"), reads
  // as nullopt: the window's own zero, in the regional separator, stays.
  std::optional<std::string> rate;
};

// Reads the profile at path. A missing or unreadable file gives nothing; an
// edge that is no decimal integer of int's range ("", "abc", "1.5",
// "99999999999") is nullopt. Spaces around a value are no part of it.
ProgramProfile ReadProgramProfile(const std::string& path);

// Writes the values that are there into the profile at path, keeping every
// other line (what others wrote since it was read, too), and makes its
// folder (MakePrivateFolders) when missing. A line break in the rate becomes
// a space, so it cannot start a key or section of its own. False, with the
// file as it was, when path is empty, when the file is there but was not
// read (too large, unreadable: rewriting it would replace what it holds with
// these keys), when the result would be larger than what is read back
// (IniFile::kMaxFileBytes), or when ReplaceFileAtomically refuses or fails.
bool SaveProgramProfile(const std::string& path, const ProgramProfile& values);

// The rate book the profile at path keeps in its [Rates] section
// (RateBook.h); a missing or unreadable file has none.
RateBook ReadProfileRateBook(const std::string& path);

// Writes entries as the profile's rate book (WriteRateBook), as
// SaveProgramProfile writes its values: every other line kept, the folder
// made, the file replaced atomically. False, with the file as it was, in
// the cases SaveProgramProfile gives and when WriteRateBook refuses.
bool SaveProfileRateBook(const std::string& path, const std::vector<RateBookEntry>& entries);

// A rectangle of the screen arithmetic, in pixels; wide enough that no edge
// stored in a profile overflows it.
struct ScreenArea {
  long long left = 0, top = 0, width = 0, height = 0;
};

struct WindowPosition {
  int left = 0, top = 0;
};

// Where the window of the given size opens: at the stored edges when the
// window placed there overlaps some screen; else the stored left edge with
// the designed top, else the designed left with the stored top, each only
// where it overlaps a screen; else the designed position. A missing edge is
// the designed one. So a screen since removed or a hand-edited file
// ("Left=2147483647") never puts the window where it cannot be found.
//   screens {0,0,1920,1080} and {0,1080,1920,1080}, stored 447,1200
//       -> 447,1200 (on the lower screen)
//   screens {0,0,1920,1080}, stored -5000,22, designed 447,22 -> 447,22
WindowPosition PlacedWindow(const ProgramProfile& profile, WindowPosition designed, int width,
                            int height, const std::vector<ScreenArea>& screens);

}  // namespace quillo
