#include "Aboutbx.h"

#include <QLabel>
#include <algorithm>

#include "KeepOnScreen.h"
#include "Utf8Text.h"
#include "ui_Aboutbx.h"

namespace quillo {
namespace {

// Makes label as large as its text needs, as a label that sizes itself to
// its text does: wider (around its centre when centred), or taller when it
// wraps words. It never shrinks below its designed size and stays within
// room; text that still does not fit is shortened with "…" and shown whole in
// the tool tip.
void FitToText(QLabel* label, const QRect& room) {
  label->ensurePolished();
  label->setToolTip({});
  QRect rect = label->geometry();
  if (label->wordWrap()) {
    rect.setHeight(std::max(rect.height(), label->heightForWidth(rect.width())));
  } else {
    const QSize needed = label->sizeHint();
    const int grow = std::max(0, needed.width() - rect.width());
    const int growLeft = (label->alignment() & Qt::AlignHCenter) ? grow / 2 : 0;
    rect.adjust(-growLeft, 0, grow - growLeft, 0);
    rect.setHeight(std::max(rect.height(), needed.height()));
  }
  rect = rect.intersected(room);
  label->setGeometry(rect);
  if (!label->wordWrap() && label->sizeHint().width() > rect.width()) {
    label->setToolTip(label->text());
    label->setText(label->fontMetrics().elidedText(label->text(), Qt::ElideRight, rect.width()));
  }
}

void ShowRow(QLabel* label, const std::string& text, const QRect& room) {
  label->setText(FromUtf8(text));
  FitToText(label, room);
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : TAboutBox(std::make_unique<ProcSystemInfoSource>(), parent) {}

TAboutBox::TAboutBox(std::unique_ptr<const SystemInfoSource> source, QWidget* parent)
    : QDialog(parent), source_(std::move(source)) {
  KeepOnScreen(*this);
  FormCreate();
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::FormCreate() { systemRows_ = ReadSystemRows(*source_); }

void TAboutBox::setVisible(bool visible) {
  if (visible && !ui) BuildControls();
  QDialog::setVisible(visible);
}

void TAboutBox::BuildControls() {
  ui = std::make_unique<Ui::AboutBox>();
  ui->setupUi(this);
  // The box opens where it was designed, not centred over its parent.
  move(property("designedPosition").toPoint());
  // The version of this very build, as `quillo --version` gives it.
  ui->Version->setText(ui->Version->text().arg(QUILLO_VERSION));
  ui->Label5->setText(FromUtf8(systemRows_.os));
  ui->Label6->setText(FromUtf8(systemRows_.kernel));
  ui->Label7->setText(FromUtf8(systemRows_.mode));
  ui->Label11->setText(FromUtf8(systemRows_.coprocessor));
  const QRect room = ui->Panel1->contentsRect();
  for (QLabel* label : ui->Panel1->findChildren<QLabel*>()) {
    if (label != ui->ProgramIcon) FitToText(label, room);
  }
}

void TAboutBox::FormActivate() {
  const QRect room = ui->Panel1->contentsRect();
  const auto rows = ReadMemoryRows(*source_);
  ShowRow(ui->Label12, rows.memory, room);
  ShowRow(ui->Label13, rows.resources, room);
}

void TAboutBox::showEvent(QShowEvent* event) {
  FormActivate();
  ui->OKButton->setFocus(Qt::OtherFocusReason);
  QDialog::showEvent(event);
}

}  // namespace quillo
