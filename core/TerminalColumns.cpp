/*
 * Sums wcwidth over the code points of a text while the calling thread is switched to a temporary
 * C.UTF-8 locale.
 */
#include "TerminalColumns.h"

#include <locale.h>
#include <wchar.h>

#include "Utf8.h"

namespace quillo {

std::size_t TerminalColumns(std::string_view text) {
  const std::u32string codePoints = CodePoints(text);
  const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  if (utf8 == locale_t{}) return codePoints.size();
  const locale_t previous = uselocale(utf8);
  std::size_t columns = 0;
  // glibc's wchar_t holds a code point whatever the locale.
  for (const char32_t c : codePoints) {
    const int width = wcwidth(static_cast<wchar_t>(c));
    columns += width < 0 ? 1 : static_cast<std::size_t>(width);
  }
  // The previous locale must be back before utf8 is freed, since a locale in use may not be freed.
  uselocale(previous);
  freelocale(utf8);
  return columns;
}

}  // namespace quillo
