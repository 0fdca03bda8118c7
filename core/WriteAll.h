#pragma once
// Writing a whole text to a file descriptor.

#include <string_view>

namespace quillo {

// Writes all of text to fd from its file position, going on after a write
// that wrote only part of it or was interrupted by a signal (EINTR). Gives 0
// once all is written, else the errno of the failed write (ENOSPC, EPIPE,
// EFBIG...), or EIO for a write that wrote nothing. Part of text may have
// been written when it fails.
int WriteAll(int fd, std::string_view text);

}  // namespace quillo
