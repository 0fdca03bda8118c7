#include "PrivateFolders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quillo {
namespace {

bool IsFolder(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// mkdir's bits are cut by the umask and never exceed 0700 here, so no other
// user can use the folder before the chmod makes it exactly 0700. The chmod
// goes through a descriptor of the folder just made, never a link put there
// meanwhile.
bool MakePrivateFolder(const std::string& path) {
  if (mkdir(path.c_str(), 0700) != 0) return errno == EEXIST && IsFolder(path);
  const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = fchmod(fd, 0700) == 0;
  close(fd);
  return ok;
}

}  // namespace

bool MakePrivateFolders(const std::string& folder) {
  if (folder.empty()) return false;
  if (IsFolder(folder)) return true;
  // Each folder from the top down; the ones there already are passed.
  for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
       slash = folder.find('/', slash + 1)) {
    if (folder[slash - 1] == '/') continue;  // "a//b"
    if (!MakePrivateFolder(folder.substr(0, slash))) return false;
  }
  return folder.back() == '/' || MakePrivateFolder(folder);
}

}  // namespace quillo
