#pragma once
// The core's texts (UTF-8 in std::string) as Qt strings.

#include <QString>
#include <string_view>

namespace quillo {

// text read as UTF-8 whole, whatever bytes it holds: an embedded NUL does
// not end it, and a byte that is no UTF-8 becomes U+FFFD.
inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace quillo
