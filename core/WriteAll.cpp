/*
 * Calls write() repeatedly, dropping what was written from the front of text, until it is empty.
 */
#include "WriteAll.h"

#include <unistd.h>

#include <cerrno>

namespace quillo {

int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    // Retrying instead could loop forever.
    if (written == 0) return EIO;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

}  // namespace quillo
