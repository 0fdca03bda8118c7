#include "CodesetToUtf8.h"

#include <iconv.h>

#include <cerrno>

#include "Utf8.h"

namespace quillo {
namespace {

// No character of any codeset takes more than 4 bytes in UTF-8, and none of
// iconv's stateful codesets writes anything for the bytes that only shift
// state, so 4 bytes of output for each byte of input always suffice.
constexpr std::size_t kMaxUtf8BytesPerInputByte = 4;

}  // namespace

std::optional<std::string> CodesetToUtf8(std::string_view text, const std::string& codeset) {
  if (codeset == "UTF-8") {
    if (!IsValidUtf8(text)) return std::nullopt;
    return std::string(text);
  }
  if (codeset.empty()) return std::nullopt;
  const iconv_t converter = iconv_open("UTF-8", codeset.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;

  std::string converted(text.size() * kMaxUtf8BytesPerInputByte, '\0');
  // iconv's interface takes a non-const input pointer but never writes
  // through it.
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  char* out = converted.data();
  std::size_t outLeft = converted.size();
  // The second call ends a stateful codeset's last shift sequence.
  const bool ok =
      iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1) &&
      iconv(converter, nullptr, nullptr, &out, &outLeft) != static_cast<std::size_t>(-1);
  iconv_close(converter);
  if (!ok || inLeft != 0) return std::nullopt;
  converted.resize(converted.size() - outLeft);
  // Whatever iconv made of the text, only valid UTF-8 leaves here.
  if (!IsValidUtf8(converted)) return std::nullopt;
  return converted;
}

}  // namespace quillo
