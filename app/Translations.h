#pragma once
// The user's language: the program's translations (quillo_<language>.qm),
// Qt's own for the texts of its dialogs (qtbase_<language>.qm), and the
// string table's texts through the core's translator hook.

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace quillo {

// The languages the user reads, most wanted first: QLocale's UI languages,
// which honour LANGUAGE. Empty when messages are in the C or POSIX locale
// (the first set of LC_ALL, LC_MESSAGES and LANG, none counting as C), which
// keeps English whatever LANGUAGE says, as gettext programs do.
QStringList UserLanguages();

// Where the program's translations are looked for: built into the program,
// as the resources :/translations, so that no file beside it or in its
// installation is read for them.
QStringList TranslationFolders();

// Installs the translations of the first of languages that has one in
// folders and returns its locale name ("de_DE", "fr"); "" when none is
// installed. English, the program's own language, ends the search: a
// language after it is not wanted. Unknown names and "C" are skipped; "es_MX" takes
// quillo_es.qm when there is no quillo_es_MX.qm. Call once, after the
// application object exists and before any window or text is made.
QString InstallTranslations(QCoreApplication& app, const QStringList& languages,
                            const QStringList& folders);

}  // namespace quillo
