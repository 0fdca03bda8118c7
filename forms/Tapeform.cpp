#include "Tapeform.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStandardPaths>
#include <algorithm>
#include <string>

#include "ConnectHandler.h"
#include "FileReplacement.h"
#include "FontPixelSizes.h"
#include "KeepOnScreen.h"
#include "MessageDialog.h"
#include "TapeCsv.h"
#include "TapeModel.h"
#include "ui_Tapeform.h"

namespace quillo {
namespace {

QString ChooseCsvFile(QWidget* parent) {
  QFileDialog dialog(parent, TTapeForm::tr("Save Tape"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({TTapeForm::tr("CSV files (*.csv)"), TTapeForm::tr("All files (*)")});
  dialog.setDefaultSuffix("csv");
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  dialog.setDirectory(QDir(documents).exists() ? documents : QDir::homePath());
  //: The file name the Save dialog proposes for the tape.
  dialog.selectFile(TTapeForm::tr("tape.csv"));
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace

TTapeForm::TTapeForm(TapeModel& tape, const RegionalSettings& settings, QWidget* parent)
    // A dialog-type window is transient for its parent and so comes in front
    // of a top-most calculator.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      ui(std::make_unique<Ui::TTapeForm>()),
      tape_(tape),
      settings_(settings),
      chooseFile_(ChooseCsvFile) {
  setAttribute(Qt::WA_QuitOnClose, false);
  ui->setupUi(this);
  ApplyFontPixelSizes(*this);
  KeepOnScreen(*this);
  QTableView& view = *ui->TapeView;
  view.setModel(&tape_);
  // Rows of one height let the view place any of 10 000 lines without
  // measuring the others.
  view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view.verticalHeader()->setDefaultSectionSize(view.fontMetrics().height() + 4);
  view.installEventFilter(this);
  // The newest line comes into view when it is added, unless the user has
  // scrolled back to read older ones.
  connect(&tape_, &TapeModel::rowsAboutToBeInserted, this, [this] {
    const QScrollBar* bar = ui->TapeView->verticalScrollBar();
    followNewest_ = bar->value() == bar->maximum();
  });
  connect(&tape_, &TapeModel::rowsInserted, this, [this] {
    if (followNewest_) ui->TapeView->scrollToBottom();
  });
  ConnectHandler(ui->Button1, &QPushButton::clicked, this, &TTapeForm::Button1Click);
  ConnectHandler(ui->Button2, &QPushButton::clicked, this, &TTapeForm::Button2Click);
  ConnectHandler(ui->Button3, &QPushButton::clicked, this, &TTapeForm::Button3Click);
  ConnectHandler(ui->Button4, &QPushButton::clicked, this, &QDialog::reject);
}

TTapeForm::~TTapeForm() = default;

void TTapeForm::SetFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

QList<int> TTapeForm::SelectedRows() const {
  QList<int> rows;
  for (const QModelIndex& index : ui->TapeView->selectionModel()->selectedRows()) {
    rows << index.row();
  }
  return rows;
}

void TTapeForm::Button1Click() {
  QGuiApplication::clipboard()->setText(tape_.TabSeparatedText(SelectedRows()));
}

void TTapeForm::Button2Click() {
  const QString path = chooseFile_(this);
  if (path.isEmpty()) return;
  std::string csv = TapeCsvHeader();
  for (const TapeLine& line : tape_.Lines()) {
    csv += TapeCsvRecord(line, settings_);
  }
  // Through a temporary file renamed over the old one: a failed save leaves
  // the file that was there as it was.
  if (!ReplaceFileAtomically(QFile::encodeName(path).toStdString(), csv)) {
    ShowNotice(tr("The tape could not be saved to %1.").arg(QDir::toNativeSeparators(path)));
  }
}

void TTapeForm::Button3Click() { tape_.Clear(); }

void TTapeForm::DeleteSelectedLines() {
  const QList<int> rows = SelectedRows();
  if (rows.isEmpty()) return;
  const int first = *std::min_element(rows.begin(), rows.end());
  tape_.RemoveLines(rows);
  // The line that took the place of the first one removed is the current
  // one, so Delete can go on down the tape.
  if (tape_.rowCount() > 0) {
    ui->TapeView->selectRow(std::min(first, tape_.rowCount() - 1));
  }
}

bool TTapeForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->TapeView && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Copy)) {
      Button1Click();
      return true;
    }
    if (key->matches(QKeySequence::Delete)) {
      DeleteSelectedLines();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TTapeForm::keyPressEvent(QKeyEvent* event) {
  // Ctrl+C copies also while a button has the focus; Ctrl+S saves.
  if (event->matches(QKeySequence::Copy)) {
    Button1Click();
    return;
  }
  if (event->matches(QKeySequence::Save)) {
    Button2Click();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace quillo
