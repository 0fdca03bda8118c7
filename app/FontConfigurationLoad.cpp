#include "FontConfigurationLoad.h"

#include <fontconfig/fontconfig.h>
#include <locale.h>

namespace quillo {
namespace {

// FcInit makes the loaded configuration the current one; failing, fontconfig
// falls back on its defaults, as it would have in Qt's thread.
//
// Its files write numbers with ".", which fontconfig reads through strtod
// after putting the locale's decimal point in: a locale whose LC_NUMERIC
// has none makes strtod abort. This thread reads them under the C locale,
// whatever the process's locale is or becomes meanwhile.
void LoadFontConfiguration() {
  const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  if (cLocale != locale_t{}) uselocale(cLocale);
  FcInit();
  if (cLocale != locale_t{}) {
    uselocale(LC_GLOBAL_LOCALE);
    freelocale(cLocale);
  }
}

}  // namespace

FontConfigurationLoad::FontConfigurationLoad() : thread_(LoadFontConfiguration) {}

FontConfigurationLoad::~FontConfigurationLoad() { Wait(); }

void FontConfigurationLoad::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace quillo
