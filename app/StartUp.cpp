#include "StartUp.h"

#include <QFile>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "Aboutbx.h"
#include "Calform.h"
#include "ConfigFolder.h"
#include "EndingRequests.h"
#include "Fsplash.h"
#include "LaunchProgram.h"
#include "ProgramPicture.h"
#include "ProgramProfile.h"
#include "QuilloApplication.h"
#include "ReadmeCommand.h"
#include "RegionalSettings.h"
#include "Translations.h"
#include "Unit1.h"

namespace quillo {

bool PreferX11InWaylandSession() {
  const bool wayland =
      qgetenv("XDG_SESSION_TYPE") == "wayland" || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  if (wayland && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
  }
  return false;
}

std::optional<QByteArray> SetAsideUnusableScaleFactor() {
  constexpr char kVariable[] = "QT_SCALE_FACTOR";
  constexpr double kSmallest = 1;
  constexpr double kLargest = 8;
  const QByteArray value = qgetenv(kVariable);
  // Read as Qt reads it; Qt takes an empty value for no value.
  if (value.isEmpty()) return std::nullopt;
  bool isNumber = false;
  const double factor = value.toDouble(&isNumber);
  if (isNumber && std::isfinite(factor) && factor >= kSmallest && factor <= kLargest) {
    return std::nullopt;
  }
  std::fprintf(stderr,
               "quillo: %s \"%s\" is ignored: the scale factor must be a number from %g to %g\n",
               kVariable, value.constData(), kSmallest, kLargest);
  qunsetenv(kVariable);
  return value;
}

int RunQuillo(QuilloApplication& app) {
  // Before the first box that start-up may show.
  EndingRequests endingRequests;
  // Before the first text: the month and day names among the settings, the
  // windows' texts as they are made.
  InstallTranslations(app, UserLanguages(), TranslationFolders());
  const std::string configFolder = ConfigFolder();
  const RegionalSettings settings =
      ReadSystemRegionalSettings(ConfigFile(configFolder, kIntlFileName));
  app.setWindowIcon(ProgramIcon());
  app.setDesktopFileName(QStringLiteral("org.quillo.Quillo"));

  auto splash = std::make_unique<TSplashForm>();
  splash->ShowPainted();

  app.SetTitle("Quillo");

  // The first window created is the main one; the companions are its
  // children, so closing them never ends the program, and they are
  // transient for it, so they come in front of it when it is top-most.
  TForm1 form({settings, QFile::decodeName(ConfigFile(configFolder, kProfileFileName).c_str()),
               ProgramFolder(), LaunchProgram});
  auto* aboutBox = new TAboutBox(&form);
  auto* calendarForm = new TCalendarForm(settings, &form);
  form.SetCompanionWindows(aboutBox, calendarForm);

  endingRequests.Watch(form);

  splash->hide();
  splash.reset();

  // A signal during start-up (with an error box up, say) ends the program
  // as it would once the window is shown.
  if (endingRequests.EndRequested()) {
    form.close();
    return 0;
  }
  form.show();
  return app.exec();
}

}  // namespace quillo
