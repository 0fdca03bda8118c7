#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "StringTable.h"
#include "Utf8Text.h"

namespace quillo {
namespace {

// The context of the string table's texts in the translation files.
constexpr char kStringTableContext[] = "StringTable";

// The identifier tells apart entries with the same English text (the short
// and the long "May").
std::string TranslatedStringTableText(const char* id, const char* english) {
  return ToUtf8(QCoreApplication::translate(kStringTableContext, english, id));
}

bool MessagesAreInCLocale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty()) {
      return value == "C" || value == "POSIX" || value.startsWith("C.");
    }
  }
  return true;
}

}  // namespace

QStringList UserLanguages() {
  return MessagesAreInCLocale() ? QStringList() : QLocale::system().uiLanguages();
}

QStringList TranslationFolders() { return {":/translations"}; }

QString InstallTranslations(QCoreApplication& app, const QStringList& languages,
                            const QStringList& folders) {
  for (const QString& language : languages) {
    const QLocale locale(language);
    if (locale.language() == QLocale::English) return {};
    // QLocale gives C for a name it does not know, and lists C after one.
    if (locale.language() == QLocale::C) continue;
    const QString name = locale.name();
    auto own = std::make_unique<QTranslator>(&app);
    for (const QString& folder : folders) {
      // Tries quillo_es_MX.qm, then quillo_es.qm.
      if (!own->load("quillo_" + name, folder, "_")) continue;
      app.installTranslator(own.release());
      auto qt = std::make_unique<QTranslator>(&app);
      if (qt->load("qtbase_" + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath), "_")) {
        app.installTranslator(qt.release());
      }
      InstallStringTranslator(TranslatedStringTableText);
      return name;
    }
  }
  return {};
}

}  // namespace quillo
