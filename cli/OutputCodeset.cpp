#include "OutputCodeset.h"

#include <langinfo.h>
#include <locale.h>

#include <cerrno>

namespace quillo {
namespace {

// Transliteration writes at most a few bytes for each byte it reads ("€",
// three bytes, becomes "EUR"); the loop below grows the room when not.
constexpr std::size_t kRoomPerByte = 2;

}  // namespace

OutputCodeset::OutputCodeset() {
  const locale_t locale = newlocale(LC_CTYPE_MASK, "", locale_t{});
  if (locale == locale_t{}) return;
  const std::string codeset = nl_langinfo_l(CODESET, locale);
  freelocale(locale);
  if (codeset == "UTF-8" || codeset == "ANSI_X3.4-1968" || codeset.empty()) return;
  converter_ = iconv_open((codeset + "//TRANSLIT").c_str(), "UTF-8");
}

OutputCodeset::~OutputCodeset() {
  if (Active()) iconv_close(converter_);
}

void OutputCodeset::Append(std::string_view utf8, std::string& text) {
  // iconv's interface takes a non-const input pointer but never writes
  // through it.
  char* in = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  std::size_t written = text.size();
  while (inLeft > 0) {
    text.resize(written + inLeft * kRoomPerByte + 16);
    char* out = text.data() + written;
    std::size_t outLeft = text.size() - written;
    const std::size_t result = iconv(converter_, &in, &inLeft, &out, &outLeft);
    written = text.size() - outLeft;
    if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
    // A byte that is not UTF-8 (EILSEQ), or a character cut at the end
    // (EINVAL): one "?" for it, and on with the next byte.
    text.resize(written);
    text += '?';
    written = text.size();
    ++in;
    --inLeft;
  }
  text.resize(written);
}

}  // namespace quillo
