/*
 * Checks how the README command decides whether there is a file to open, which program opens it
 * and what the user is told when that fails. OpenReadme() takes a folder and a launcher and
 * returns a notice, which is empty on success. Some tests pass a launcher that only records the
 * request; others pass the real LaunchProgram() to see what a started program receives. The editor
 * comes from an environment variable and several tests change the current folder; both belong to
 * the whole process, so each test puts them back.
 */
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "LaunchProgram.h"
#include "ReadmeCommand.h"

using namespace quillo;

namespace {

// The fields stand in the order of the launcher's arguments, because the recorder fills them by
// position.
struct Launch {
  QString file;
  QStringList parameters;
  QString folder;
  ShowMode showMode;
};

// A launcher that starts nothing and remembers what it was asked.
struct RecordingLauncher {
  QList<Launch> launches;
  // The returned function holds a pointer to this recorder, so the recorder must stay alive and in
  // place while it is used.
  ProgramLauncher launcher() {
    return [this](const QString& file, const QStringList& parameters, const QString& folder,
                  ShowMode mode) {
      launches.append({file, parameters, folder, mode});
      // The smallest result that counts as started: anything up to and including kLaunchFailedMax
      // is a failure.
      return kLaunchFailedMax + 1;
    };
  }
};

// True only if every byte was taken; a failed write gives -1, which never equals the size. The
// file is flushed and closed on return, so a script written here can be run at once.
bool WriteFile(const QString& path, const QByteArray& contents) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// QUILLO_EDITOR set for one test and restored afterwards.
class EditorVariable {
 public:
  explicit EditorVariable(const QByteArray& value)
      : had_(qEnvironmentVariableIsSet(kName)), old_(qgetenv(kName)) {
    // A null array removes the variable, while QByteArray("") is empty but not null and sets it to
    // an empty value. The rows "unset" and "empty" below rely on this difference.
    value.isNull() ? qunsetenv(kName) : qputenv(kName, value);
  }
  ~EditorVariable() { had_ ? qputenv(kName, old_) : qunsetenv(kName); }

 private:
  static constexpr const char* kName = "QUILLO_EDITOR";
  bool had_;
  QByteArray old_;
};

}  // namespace

class ReadmeCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void programFolderIsTheExecutablesFolder() {
    const QString folder = ProgramFolder();
    QVERIFY(folder.endsWith('/'));
    // The expected path has its symbolic links resolved, and the slash at the end lets a file name
    // be appended directly.
    QCOMPARE(folder, QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath() + '/');
  }

  void opensOnlyARegularReadme_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("opens");
    QTest::newRow("regular file") << "file" << true;
    QTest::newRow("symlink to a regular file") << "link to file" << true;
    QTest::newRow("absent") << "absent" << false;
    QTest::newRow("folder named README.TXT") << "folder" << false;
    QTest::newRow("symlink to a folder") << "link to folder" << false;
    QTest::newRow("dangling symlink") << "dangling link" << false;
    // Opening a pipe for reading waits for a writer, so an editor given this one could hang.
    QTest::newRow("named pipe") << "fifo" << false;
    QTest::newRow("lower-case name") << "lower case" << false;
  }
  void opensOnlyARegularReadme() {
    QFETCH(QString, kind);
    QFETCH(bool, opens);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString readme = dir.filePath("README.TXT");
    const QString elsewhere = dir.filePath("elsewhere");
    // At most one of these conditions holds. "absent" matches none and leaves the folder empty.
    if (kind == "file") QVERIFY(WriteFile(readme, "read me\n"));
    if (kind == "lower case") QVERIFY(WriteFile(dir.filePath("readme.txt"), "read me\n"));
    if (kind == "folder") QVERIFY(QDir().mkdir(readme));
    if (kind == "link to file")
      QVERIFY(WriteFile(elsewhere, "x") && QFile::link(elsewhere, readme));
    if (kind == "link to folder")
      QVERIFY(QDir().mkdir(elsewhere) && QFile::link(elsewhere, readme));
    // The target was never created, so the link exists but leads nowhere.
    if (kind == "dangling link") QVERIFY(QFile::link(elsewhere, readme));
    if (kind == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(readme).constData(), 0600), 0);

    // Braces are needed: with round brackets this line would declare a function and leave the
    // variable as it was.
    const EditorVariable unset{QByteArray()};
    RecordingLauncher recorder;
    const QString notice = OpenReadme(dir.path() + '/', recorder.launcher());
    if (!opens) {
      QCOMPARE(notice, QString("The README.TXT file was not found in the program directory."));
      QVERIFY(recorder.launches.isEmpty());
      return;
    }
    QCOMPARE(notice, QString());
    QCOMPARE(recorder.launches.size(), 1);
    const Launch& launch = recorder.launches.first();
    QCOMPARE(launch.file, QString("xdg-open"));
    // The path of the link itself is passed on, not that of its target.
    QCOMPARE(launch.parameters, QStringList{readme});
    QVERIFY(launch.folder.isEmpty());
    QVERIFY(launch.showMode == ShowMode::kShow);
  }

  void relativeFolderHasNoReadme() {
    QTemporaryDir dir;
    QVERIFY(WriteFile(dir.filePath("README.TXT"), "x"));
    const QString old = QDir::currentPath();
    // Makes the relative paths below lead to a real README.TXT, so a refusal can only come from
    // the folder being relative.
    QDir::setCurrent(dir.path());
    RecordingLauncher recorder;
    const bool opened = OpenReadme("./", recorder.launcher()).isEmpty() ||
                        OpenReadme("", recorder.launcher()).isEmpty();
    // Restored before the checks, because a failing QVERIFY returns at once and would leave the
    // process in a folder about to be deleted.
    QDir::setCurrent(old);
    QVERIFY(!opened);
    QVERIFY(recorder.launches.isEmpty());
  }

  void editorIsQuilloEditorTakenWhole_data() {
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QString>("editor");
    QTest::newRow("unset") << QByteArray() << "xdg-open";
    QTest::newRow("empty") << QByteArray("") << "xdg-open";
    QTest::newRow("program name") << QByteArray("mousepad") << "mousepad";
    // The value is not split at spaces, so " --wait" counts as part of the program's name and not
    // as an option.
    QTest::newRow("path with spaces")
        << QByteArray("/opt/my tools/edit --wait") << "/opt/my tools/edit --wait";
  }
  void editorIsQuilloEditorTakenWhole() {
    QFETCH(QByteArray, variable);
    QFETCH(QString, editor);
    const EditorVariable set{variable};
    QCOMPARE(ReadmeEditor(), editor);
  }

  // The real launcher with a recorder for an editor: a folder path full of
  // shell syntax arrives as one argument, and none of it runs.
  void hostileFolderReachesTheEditorAsOneArgument() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString record = root.filePath("record");
    const QString editorFolder = root.filePath("my editor");
    const QString editor = editorFolder + "/recorder";
    QVERIFY(QDir().mkdir(editorFolder));
    // The script writes each argument followed by a zero byte, first to a .part file and then
    // renamed. The record thus appears only when it is complete, and the wait below can't read
    // half of it.
    QVERIFY(WriteFile(editor, "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" + QFile::encodeName(record) +
                                  ".part'\nmv '" + QFile::encodeName(record) + ".part' '" +
                                  QFile::encodeName(record) + "'\n"));
    QVERIFY(QFile::setPermissions(editor, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    const QString hostile =
        root.filePath("a b 'q' \"dq\" $(touch pwned) ; touch pwned2 `touch pwned3`\nline2 |x>y");
    QVERIFY(QDir().mkpath(hostile));
    const QString readme = hostile + "/README.TXT";
    QVERIFY(WriteFile(readme, "read me\n"));

    const EditorVariable set{QFile::encodeName(editor)};
    const QString old = QDir::currentPath();
    // A relative touch started from here would leave its file inside the tree that is searched at
    // the end.
    QDir::setCurrent(root.path());
    const bool opened = OpenReadme(hostile + '/', LaunchProgram).isEmpty();
    QDir::setCurrent(old);
    QVERIFY(opened);

    // The editor runs on its own after the launch returns, so its record may take a moment to
    // appear.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Exactly one argument gives exactly one zero byte, at the end. A path split at "a b" would
    // have another after the "a".
    QCOMPARE(file.readAll(), QFile::encodeName(readme) + '\0');
    // Any of the syntax run by a shell would have left a file behind.
    QStringList entries;
    QDirIterator it(root.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) entries << it.next();
    entries.sort();
    QStringList expected{record, editorFolder, editor, hostile, readme};
    expected.sort();
    QCOMPARE(entries, expected);
  }

  // The real launcher: an editor that cannot be started is named in the
  // notice, whole, with the way to choose another.
  void editorThatDoesNotStartIsNamed_data() {
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QString>("named");
    QTest::newRow("missing path") << QByteArray("/nonexistent/my editor")
                                  << "/nonexistent/my editor";
    QTest::newRow("not in PATH") << QByteArray("quillo-no-such-editor") << "quillo-no-such-editor";
    // The path exists but can't be executed, so checking for existence alone would not be enough.
    QTest::newRow("a folder") << QByteArray("/") << "/";
  }
  void editorThatDoesNotStartIsNamed() {
    QFETCH(QByteArray, variable);
    QFETCH(QString, named);
    QTemporaryDir dir;
    QVERIFY(WriteFile(dir.filePath("README.TXT"), "read me\n"));
    const EditorVariable set{variable};
    QCOMPARE(OpenReadme(dir.path() + '/', LaunchProgram),
             "The program '" + named +
                 "' that opens README.TXT could not be started. Set QUILLO_EDITOR to the editor to "
                 "use.");
  }

  void launchReportsWhetherTheProgramStarted() {
    QVERIFY(LaunchProgram("true", {}, {}, ShowMode::kShow) > kLaunchFailedMax);
    QVERIFY(LaunchProgram("/nonexistent/quillo-no-such-program", {}, {}, ShowMode::kShow) <=
            kLaunchFailedMax);
    // An empty program name must be reported as a failure too.
    QVERIFY(LaunchProgram("", {}, {}, ShowMode::kShow) <= kLaunchFailedMax);
  }
};

// Provides an application object without a GUI, so no display is needed; applicationDirPath()
// depends on that object.
QTEST_GUILESS_MAIN(ReadmeCommandTest)
#include "ReadmeCommandTest.moc"
