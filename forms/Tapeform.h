#pragma once
// The tape window: the calculator's tape (TapeModel) as a table, with Copy
// (Ctrl+C: the selected lines, or all, as tab-separated text with a header
// line), Save… (Ctrl+S: the whole tape as CSV, written atomically), Clear
// and Close (Escape); Delete removes the selected lines.
//
// Created by the calculator window on first use and owned by it; a
// dialog-type window transient for its parent, so it stays in front of a
// top-most calculator, not modal, sizable. Closing it only hides it.

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

#include "RegionalSettings.h"

class QKeyEvent;
namespace Ui {
class TTapeForm;
}

namespace quillo {

class TapeModel;

class TTapeForm : public QDialog {
  Q_OBJECT

 public:
  // Asks the user for the file to save to; empty when they cancel.
  using FileChooser = std::function<QString(QWidget* parent)>;

  TTapeForm(TapeModel& tape, const RegionalSettings& settings, QWidget* parent);
  ~TTapeForm() override;

  // Tests answer the Save dialog themselves.
  void SetFileChooser(FileChooser chooser);

  void Button1Click();  // Copy
  void Button2Click();  // Save…
  void Button3Click();  // Clear

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QList<int> SelectedRows() const;
  void DeleteSelectedLines();

  std::unique_ptr<Ui::TTapeForm> ui;
  TapeModel& tape_;
  RegionalSettings settings_;
  FileChooser chooseFile_;
  bool followNewest_ = true;
};

}  // namespace quillo
