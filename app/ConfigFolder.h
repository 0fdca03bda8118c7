#pragma once
// Where the program's own files are: the profile QUILLO.INI and intl.ini.

#include <QString>

namespace quillo {

// "$XDG_CONFIG_HOME/quillo" when XDG_CONFIG_HOME is an absolute path (a
// relative one is ignored, as the base-directory rules ask), else
// "HOME/.config/quillo". HOME is $HOME when that is an absolute path, else
// the home directory of the effective user in the password database. Empty
// when neither gives an absolute path: the program then keeps no files.
QString ConfigFolder();

}  // namespace quillo
