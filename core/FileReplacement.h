#pragma once
// Replacing a file's contents so that a crash leaves the old file or the new
// one, never a torn one, through the symbolic links that lead to it.

#include <chrono>
#include <string>
#include <string_view>

namespace quillo {

// Far beyond the milliseconds a write of a profile (at most a megabyte)
// takes, even on a slow disk.
inline constexpr std::chrono::seconds kStaleTemporaryAge = std::chrono::hours(1);

// The longest chain of symbolic links ReplaceFileAtomically follows: the
// kernel's own limit for a path's lookup.
inline constexpr int kMaxSymbolicLinks = 40;

// Writes contents to path through a uniquely named temporary file in the
// same folder, flushed to disk (fsync) and renamed over path, then flushes
// the folder: a crash leaves the old file or the new one, never a torn or
// empty one. An existing file keeps its permission bits and its extended
// attributes (and so its POSIX ACLs); a new file gets 0600 whatever the
// umask. Returns false on any failure (no folder, no write permission, disk
// full, an attribute that cannot be copied, a file-size limit: the write
// fails with EFBIG instead of the process being killed by SIGXFSZ...), with
// path untouched and the temporary file removed. Attributes of the security
// namespace (an SELinux label), which the system gives a new file itself
// and only a privileged process may set, are copied where they can be.
//
// A file that cannot be renamed over because it is a mount point (a file
// bind-mounted there, as sandboxes and containers do: EBUSY) or lies on
// another file system (EXDEV) is written in place instead: overwritten from
// its start, cut to the new length and flushed. That write is not atomic: a
// crash during it can leave a torn file. When it fails (disk full, a
// file-size limit), the old contents are written back and false returned.
//
// Every part of the path is looked up without following links implicitly:
// each folder on the way, and each symbolic link, must be the effective
// user's or root's, and a folder that every user may write must have the
// sticky bit (as /tmp has), so that no other user can swap a part of the
// path for a link to somewhere else. A symbolic link is followed, link by
// link (at most kMaxSymbolicLinks), and the file it ends at is the one
// replaced, in its own folder, so the link stays; a link that ends at no
// file gets that file made. Nothing is written, and false returned, unless
// that file is the effective user's own regular file with its owner's write
// permission: a profile made read-only (0444), or a link to another user's
// or the system's file, is left as it is, for root too.
//
// The temporary file of a file "dir/NAME" is "dir/.NAME.saving-XXXXXX" (six
// letters or digits). One that a crash left behind is removed by a later
// successful replacement of the same file once its last change is
// kStaleTemporaryAge old; a younger one may be another process's write in
// progress and stays.
bool ReplaceFileAtomically(const std::string& path, std::string_view contents);

}  // namespace quillo
