#pragma once
// Where the program's own files are, the profile QUILLO.INI and intl.ini:
// one rule for the calculator window and quillo-calc.

#include <string>
#include <string_view>

namespace quillo {

// The optional regional settings beside the profile.
inline constexpr char kIntlFileName[] = "intl.ini";

// "$XDG_CONFIG_HOME/quillo" when XDG_CONFIG_HOME is an absolute path (a
// relative one is ignored, as the base-directory rules ask), else
// "HOME/.config/quillo". HOME is $HOME when that is an absolute path, else
// the home folder of the effective user in the password database. Empty
// when neither gives an absolute path: the program then keeps no files.
//   XDG_CONFIG_HOME=/x/config          -> "/x/config/quillo"
//   HOME=/home/u, XDG_CONFIG_HOME=cfg  -> "/home/u/.config/quillo"
//   HOME unset or "home/u", root       -> "/root/.config/quillo"
std::string ConfigFolder();

// name in folder; empty, so that nothing is read or written, when folder is.
//   ConfigFile("/home/u/.config/quillo", "intl.ini")
//       -> "/home/u/.config/quillo/intl.ini"
std::string ConfigFile(const std::string& folder, std::string_view name);

}  // namespace quillo
