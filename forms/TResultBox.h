#pragma once
// A read-only box for a result (the Tax and Total boxes). A text that fits
// shows as in any entry box. One that does not is never shown cut as if it
// were whole: it shows in a smaller font, down to kFloorPixelSize, and
// beyond that as its start and end around an ellipsis, with the whole text
// in the tooltip and the accessible description. The box's text stays
// whole: selecting it, Ctrl+C and the X selection give all of it; while it
// shows shortened, it is selected all at once or not at all. Ctrl+C with
// nothing selected copies the box's copy text, when it has one.

#include <QFont>
#include <QLineEdit>
#include <QString>

namespace quillo {

class TResultBox : public QLineEdit {
  Q_OBJECT

 public:
  // The smallest font the box shrinks a text to: Arial bold at 9 pixels
  // still reads clearly on any screen.
  static constexpr int kFloorPixelSize = 9;

  explicit TResultBox(QWidget* parent = nullptr);

  // What the box shows: text(), or its shortened form.
  QString ShownText() const;

  // What Ctrl+C puts on the clipboard while nothing is selected (the
  // result as a plain number); empty: nothing, as in any entry box.
  void SetCopyText(const QString& text) { copyText_ = text; }
  const QString& CopyText() const { return copyText_; }

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Fit();
  bool Shortened() const { return !shortened_.isEmpty(); }
  // Selects the whole text for a left press while shortened; false when the
  // press is left to QLineEdit.
  bool SelectedWholeByPress(const QMouseEvent* event);
  // Where the text is laid out, as QLineEdit lays it out.
  QRect TextRect() const;

  QFont designedFont_;  // the font the box was given, in which a text that fits shows
  QString shortened_;   // the shortened form shown, or empty when text() shows whole
  QString copyText_;
  bool fitting_ = false;
};

}  // namespace quillo
