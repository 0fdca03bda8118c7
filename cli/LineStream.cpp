#include "LineStream.h"

#include <unistd.h>

#include <cerrno>

namespace quillo {
namespace {

constexpr std::size_t kReadSize = 64 * 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutCarriageReturn(std::string_view line) {
  return !line.empty() && line.back() == '\r' ? line.substr(0, line.size() - 1) : line;
}

}  // namespace

int ReadLines(int fd, const std::function<void(std::optional<std::string_view> line)>& onLine,
              const std::function<bool()>& afterEachRead) {
  std::string pending;
  // Set while the rest of a line too long to keep is passed over.
  bool overlong = false;
  const auto endLine = [&](std::string_view line) {
    if (overlong || line.size() > kMaxLineBytes) {
      onLine(std::nullopt);
    } else {
      onLine(WithoutCarriageReturn(line));
    }
    overlong = false;
  };
  char buffer[kReadSize];
  // Set until the first bytes are known to be, or not to be, a byte-order mark.
  bool atStart = true;
  for (;;) {
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count < 0) {
      return errno;
    }
    if (count == 0) {
      break;
    }
    pending.append(buffer, static_cast<std::size_t>(count));
    if (atStart) {
      if (pending.size() < kByteOrderMark.size() && kByteOrderMark.starts_with(pending)) {
        continue;  // too few bytes yet to tell
      }
      if (pending.starts_with(kByteOrderMark)) {
        pending.erase(0, kByteOrderMark.size());
      }
      atStart = false;
    }
    std::size_t start = 0;
    for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
      endLine(std::string_view(pending).substr(start, end - start));
    }
    pending.erase(0, start);
    if (pending.size() > kMaxLineBytes) {
      pending.clear();
      overlong = true;
    }
    if (!afterEachRead()) {
      return 0;
    }
  }
  if (!pending.empty() || overlong) {
    endLine(pending);
    afterEachRead();
  }
  return 0;
}

}  // namespace quillo
