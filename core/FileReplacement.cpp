#include "FileReplacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "WriteAll.h"

namespace quillo {
namespace {

// Owns an open file descriptor; -1 is none.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  // Closes now, reporting a failure of the close (a delayed write error).
  bool Close() { return close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

std::optional<std::string> ReadAll(int fd) {
  std::string text;
  char buffer[64 * 1024];
  for (off_t offset = 0;;) {
    const ssize_t got = pread(fd, buffer, sizeof buffer, offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) return text;
    text.append(buffer, static_cast<std::size_t>(got));
    offset += got;
  }
}

// Root is trusted with every file; anyone else is not.
bool IsTrustedOwner(uid_t owner) { return owner == geteuid() || owner == 0; }

// A folder in which no other user can rename, remove or add an entry that
// the lookup would then follow: the user's or root's, and, when all may
// write to it, sticky (only an entry's owner may remove or rename it).
bool IsSafeFolder(int fd) {
  struct stat status {};
  return fstat(fd, &status) == 0 && S_ISDIR(status.st_mode) && IsTrustedOwner(status.st_uid) &&
         ((status.st_mode & S_IWOTH) == 0 || (status.st_mode & S_ISVTX) != 0);
}

FileDescriptor OpenSafeFolder(int at, const char* name) {
  FileDescriptor folder(openat(at, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  return folder && IsSafeFolder(folder.get()) ? std::move(folder) : FileDescriptor();
}

// Adds the parts of path, last first, so that the next part to look up is
// at the back; empty parts ("a//b", a trailing "/") and "." are none.
void PushParts(std::string_view path, std::vector<std::string>& parts) {
  std::vector<std::string> found;
  while (!path.empty()) {
    const std::size_t slash = std::min(path.find('/'), path.size());
    const std::string_view part = path.substr(0, slash);
    if (!part.empty() && part != ".") found.emplace_back(part);
    path.remove_prefix(std::min(slash + 1, path.size()));
  }
  parts.insert(parts.end(), found.rbegin(), found.rend());
}

struct ReplaceableFile {
  FileDescriptor folder;  // an O_PATH descriptor of the folder that holds it
  std::string name;
  bool exists = false;
};

// The file at the end of path and its links, looked up part by part under
// the rules of ReplaceFileAtomically; nullopt where they are not met.
std::optional<ReplaceableFile> FindReplaceableFile(const std::string& path) {
  if (path.empty() || path.back() == '/') return std::nullopt;
  FileDescriptor folder = OpenSafeFolder(AT_FDCWD, path.front() == '/' ? "/" : ".");
  std::vector<std::string> parts;
  PushParts(path, parts);
  int links = 0;
  while (folder && !parts.empty()) {
    const std::string name = std::move(parts.back());
    parts.pop_back();
    const bool last = parts.empty();
    struct stat status {};
    if (fstatat(folder.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT || !last || name == "..") return std::nullopt;
      return ReplaceableFile{std::move(folder), name, false};
    }
    if (S_ISLNK(status.st_mode)) {
      if (!IsTrustedOwner(status.st_uid) || ++links > kMaxSymbolicLinks) return std::nullopt;
      std::vector<char> target(PATH_MAX);
      const ssize_t length = readlinkat(folder.get(), name.c_str(), target.data(), target.size());
      if (length <= 0 || static_cast<std::size_t>(length) == target.size()) return std::nullopt;
      const std::string_view next(target.data(), static_cast<std::size_t>(length));
      // A link to a folder ("dotfiles/") names no file at the end.
      if (last && next.back() == '/') return std::nullopt;
      if (next.front() == '/') folder = OpenSafeFolder(AT_FDCWD, "/");
      PushParts(next, parts);
      if (parts.empty()) return std::nullopt;
      continue;
    }
    if (last) {
      if (name == ".." || !S_ISREG(status.st_mode) || status.st_uid != geteuid() ||
          (status.st_mode & S_IWUSR) == 0) {
        return std::nullopt;
      }
      return ReplaceableFile{std::move(folder), name, true};
    }
    folder = OpenSafeFolder(folder.get(), name.c_str());
  }
  return std::nullopt;
}

// mkostemp's replacement for "XXXXXX": six ASCII letters or digits.
constexpr std::size_t kTemporarySuffixLength = 6;
constexpr std::string_view kTemporaryLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool IsTemporaryLetter(char c) { return kTemporaryLetters.find(c) != std::string_view::npos; }

// A new file prefix + six random letters or digits in folder, 0600 (or
// less, by the umask; the caller sets the bits), opened for writing.
std::pair<FileDescriptor, std::string> CreateTemporary(int folder, const std::string& prefix) {
  std::random_device entropy;
  std::uniform_int_distribution<std::size_t> letter(0, kTemporaryLetters.size() - 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = prefix;
    for (std::size_t i = 0; i < kTemporarySuffixLength; ++i)
      name += kTemporaryLetters[letter(entropy)];
    FileDescriptor fd(
        openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (fd) return {std::move(fd), name};
    if (errno != EEXIST) break;
  }
  return {FileDescriptor(), std::string()};
}

// Removes the temporary files named prefix + six letters or digits in folder
// that are regular files and have not changed for kStaleTemporaryAge: what a
// replacement that was killed left behind. Failures are ignored; they leave
// only a hidden file.
void RemoveStaleTemporaries(int folder, std::string_view prefix) {
  const int readable = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (readable < 0) return;
  DIR* const entries = fdopendir(readable);
  if (entries == nullptr) {
    close(readable);
    return;
  }
  const time_t now = time(nullptr);
  while (const dirent* entry = readdir(entries)) {
    const std::string_view name = entry->d_name;
    if (name.size() != prefix.size() + kTemporarySuffixLength || !name.starts_with(prefix))
      continue;
    const std::string_view suffix = name.substr(prefix.size());
    if (!std::all_of(suffix.begin(), suffix.end(), IsTemporaryLetter)) continue;
    struct stat status {};
    if (fstatat(dirfd(entries), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(status.st_mode) || now - status.st_mtime < kStaleTemporaryAge.count()) {
      continue;
    }
    unlinkat(dirfd(entries), entry->d_name, 0);
  }
  closedir(entries);
}

// The names of from's extended attributes, each ending in a NUL; nullopt
// when they cannot be listed. A file system without attributes has none.
std::optional<std::vector<char>> AttributeNames(int from) {
  for (;;) {
    const ssize_t size = flistxattr(from, nullptr, 0);
    if (size < 0) return errno == ENOTSUP ? std::optional(std::vector<char>()) : std::nullopt;
    std::vector<char> names(static_cast<std::size_t>(size));
    const ssize_t got = flistxattr(from, names.data(), names.size());
    if (got >= 0) {
      names.resize(static_cast<std::size_t>(got));
      return names;
    }
    if (errno != ERANGE) return std::nullopt;  // ERANGE: one was added meanwhile
  }
}

bool CopyExtendedAttributes(int from, int to) {
  const std::optional<std::vector<char>> names = AttributeNames(from);
  if (!names) return false;
  for (std::size_t at = 0; at < names->size();) {
    const std::string name(names->data() + at);
    at += name.size() + 1;
    std::vector<char> value;
    ssize_t size;
    for (;;) {  // ERANGE: the value grew between the two calls
      size = fgetxattr(from, name.c_str(), nullptr, 0);
      if (size < 0) break;
      value.resize(static_cast<std::size_t>(size));
      size = fgetxattr(from, name.c_str(), value.data(), value.size());
      if (size >= 0 || errno != ERANGE) break;
    }
    if (size < 0) {
      if (errno == ENODATA) continue;  // removed meanwhile
      return false;
    }
    if (fsetxattr(to, name.c_str(), value.data(), static_cast<std::size_t>(size), 0) != 0 &&
        !name.starts_with("security.")) {
      return false;
    }
  }
  return true;
}

// Writes contents over the file name in folder, which must still be the
// file old describes; on a failure writes its old contents back.
bool WriteInPlace(int folder, const std::string& name, const struct stat& old,
                  std::string_view contents) {
  FileDescriptor fd(openat(folder, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat status {};
  if (!fd || fstat(fd.get(), &status) != 0 || status.st_dev != old.st_dev ||
      status.st_ino != old.st_ino) {
    return false;
  }
  const std::optional<std::string> before = ReadAll(fd.get());
  if (!before) return false;
  // Overwriting first and cutting after keeps the old file's blocks: what
  // fails is growing it, and the old contents fit where they were.
  if (WriteAll(fd.get(), contents) == 0 &&
      ftruncate(fd.get(), static_cast<off_t>(contents.size())) == 0 && fsync(fd.get()) == 0) {
    return true;
  }
  // Each step of putting the old contents back goes as far as it can: a
  // failure here has nothing left to fall back on.
  if (lseek(fd.get(), 0, SEEK_SET) == 0) WriteAll(fd.get(), *before);
  [[maybe_unused]] const int cut = ftruncate(fd.get(), static_cast<off_t>(before->size()));
  fsync(fd.get());
  return false;
}

// While it lives, SIGXFSZ is ignored, so that a write past the file-size
// limit (ulimit -f) fails with EFBIG instead of killing the process.
class FileSizeSignalIgnored {
 public:
  FileSizeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, &previous_);
  }
  ~FileSizeSignalIgnored() { sigaction(SIGXFSZ, &previous_, nullptr); }
  FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
  FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

 private:
  struct sigaction previous_ {};
};

}  // namespace

bool ReplaceFileAtomically(const std::string& path, std::string_view contents) {
  const std::optional<ReplaceableFile> target = FindReplaceableFile(path);
  if (!target) return false;
  const int folder = target->folder.get();
  const std::string& name = target->name;

  // The old file, opened and checked as the one found, gives its bits and
  // attributes to the new one.
  FileDescriptor old;
  struct stat existing {};
  if (target->exists) {
    old = FileDescriptor(
        openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!old || fstat(old.get(), &existing) != 0 || !S_ISREG(existing.st_mode) ||
        existing.st_uid != geteuid()) {
      return false;
    }
  }

  const FileSizeSignalIgnored noKillAtTheLimit;
  const std::string temporaryPrefix = "." + name + ".saving-";
  auto [temporary, temporaryName] = CreateTemporary(folder, temporaryPrefix);
  if (!temporary) return false;
  bool ok = WriteAll(temporary.get(), contents) == 0 &&
            fchmod(temporary.get(), old ? existing.st_mode & 07777 : 0600) == 0 &&
            (!old || CopyExtendedAttributes(old.get(), temporary.get())) &&
            fsync(temporary.get()) == 0;
  ok = temporary.Close() && ok;
  if (ok && renameat(folder, temporaryName.c_str(), folder, name.c_str()) == 0) {
    RemoveStaleTemporaries(folder, temporaryPrefix);
    // The rename is done; flushing the folder makes it durable. Some file
    // systems refuse fsync on a folder, which does not undo the replacement.
    if (const FileDescriptor readable(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        readable) {
      fsync(readable.get());
    }
    return true;
  }
  const int renameError = errno;
  unlinkat(folder, temporaryName.c_str(), 0);
  return ok && old && (renameError == EBUSY || renameError == EXDEV) &&
         WriteInPlace(folder, name, existing, contents);
}

}  // namespace quillo
