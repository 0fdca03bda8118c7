#pragma once
// Making the folders of the program's files, private to their user.

#include <string>

namespace quillo {

// Makes folder and every missing folder above it, each with the permission
// bits 0700 whatever the umask (the base-directory rules ask that of the
// folders a program makes under the user's configuration home), so that no
// other user can plant a file in one. Folders already there keep their
// bits. True when folder is there afterwards as a folder (or a link to
// one).
//   MakePrivateFolders("/home/u/.config/quillo") with only /home/u there
//       -> makes .config and .config/quillo, both 0700
bool MakePrivateFolders(const std::string& folder);

}  // namespace quillo
