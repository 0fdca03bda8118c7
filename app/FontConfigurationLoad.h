#pragma once
// Loading the font configuration (fontconfig's files and font caches) takes
// about 10 ms, the longest single step before a window can show text. It
// needs nothing from Qt, so it runs on a thread of its own while the
// application object connects to the display; Qt then finds it loaded. It
// is read under the C locale, so that no locale can break its numbers.

#include <thread>

namespace quillo {

class FontConfigurationLoad {
 public:
  // Starts loading.
  FontConfigurationLoad();
  // Waits for the load to end.
  ~FontConfigurationLoad();
  FontConfigurationLoad(const FontConfigurationLoad&) = delete;
  FontConfigurationLoad& operator=(const FontConfigurationLoad&) = delete;

  // Waits for the load to end. Call it before the first window is created:
  // were Qt to ask for the configuration while it loads, fontconfig would
  // load a second one in Qt's thread.
  void Wait();

 private:
  std::thread thread_;
};

}  // namespace quillo
