#pragma once
// The core's texts (UTF-8 in std::string) as Qt strings and back: the one
// place where the two meet.

#include <QString>
#include <string>
#include <string_view>

namespace quillo {

// text read as UTF-8 whole, whatever bytes it holds: an embedded NUL does
// not end it, and a byte that is no UTF-8 becomes U+FFFD.
inline QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// text as the core's UTF-8; a lone surrogate becomes U+FFFD.
inline std::string ToUtf8(const QString& text) { return text.toStdString(); }

}  // namespace quillo
