#include "FontConfigurationLoad.h"

#include <fontconfig/fontconfig.h>

namespace quillo {

// FcInit makes the loaded configuration the current one; failing, fontconfig
// falls back on its defaults, as it would have in Qt's thread.
FontConfigurationLoad::FontConfigurationLoad() : thread_([] { FcInit(); }) {}

FontConfigurationLoad::~FontConfigurationLoad() { Wait(); }

void FontConfigurationLoad::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace quillo
