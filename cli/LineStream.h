#pragma once
// Lines of a file descriptor as they arrive: each read takes what is there,
// so a caller that answers the lines of one read and then writes answers a
// pipe as it streams, without waiting for the end.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quillo {

// Lines longer than this are not kept: a number and a rate need far less.
inline constexpr std::size_t kMaxLineBytes = 64 * 1024;

// Calls onLine for each line of fd (a UTF-8 byte-order mark at its start
// is passed over), without its "\n" or a "\r" before it (a
// last line without "\n" counts too), or with nullopt for a line longer
// than kMaxLineBytes; then afterEachRead once the lines of each read are
// done, which stops the reading when it gives false. Gives an errno value
// when a read fails, else 0.
int ReadLines(int fd, const std::function<void(std::optional<std::string_view> line)>& onLine,
              const std::function<bool()>& afterEachRead);

}  // namespace quillo
