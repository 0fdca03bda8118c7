#include "StartUp.h"

#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QStandardPaths>
#include <memory>

#include "Aboutbx.h"
#include "Calform.h"
#include "Fsplash.h"
#include "ProgramPicture.h"
#include "LaunchProgram.h"
#include "QuilloApplication.h"
#include "ReadmeCommand.h"
#include "RegionalSettings.h"
#include "Translations.h"
#include "Unit1.h"

namespace quillo {
namespace {

// ~/.config/quillo, or under $XDG_CONFIG_HOME.
QString ConfigFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/quillo";
}

}  // namespace

void PreferX11InWaylandSession() {
  const bool wayland = qgetenv("XDG_SESSION_TYPE") == "wayland" ||
                       !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  if (wayland && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "xcb");
  }
}

int RunQuillo(QuilloApplication& app) {
  // Before the first text: the month and day names among the settings, the
  // windows' texts as they are made.
  InstallTranslations(app, UserLanguages(), TranslationFolders());
  const QString configFolder = ConfigFolder();
  const RegionalSettings settings =
      ReadSystemRegionalSettings(QFile::encodeName(configFolder + "/intl.ini").toStdString());
  app.setWindowIcon(QIcon(QPixmap::fromImage(ProgramPicture())));

  auto splash = std::make_unique<TSplashForm>();
  splash->ShowPainted();

  app.SetTitle("Quillo");

  // The first window created is the main one; the companions are its
  // children, so closing them never ends the program, and they are
  // transient for it, so they come in front of it when it is top-most.
  TForm1 form({settings, configFolder + "/QUILLO.INI", ProgramFolder(), LaunchProgram});
  auto* aboutBox = new TAboutBox(&form);
  auto* calendarForm = new TCalendarForm(settings, &form);
  form.SetCompanionWindows(aboutBox, calendarForm);

  splash->hide();
  splash.reset();

  form.show();
  return app.exec();
}

}  // namespace quillo
