#pragma once
// The About box: the program's name, version and maker, and figures of the
// running system. The system rows are read once, when the box is created;
// the memory rows afresh each time it is shown. The controls are built on
// the first showing, so that start-up need not wait for them.

#include <QDialog>
#include <memory>

#include "SystemInfo.h"

class QShowEvent;
namespace Ui {
class AboutBox;
}

namespace quillo {

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  // Figures of the running system.
  explicit TAboutBox(QWidget* parent = nullptr);
  // Figures from source.
  explicit TAboutBox(std::unique_ptr<const SystemInfoSource> source, QWidget* parent = nullptr);
  ~TAboutBox() override;

  // Builds the controls before the first showing.
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormCreate();
  void FormActivate();
  void BuildControls();

  std::unique_ptr<Ui::AboutBox> ui;
  std::unique_ptr<const SystemInfoSource> source_;
  SystemRows systemRows_;
};

}  // namespace quillo
