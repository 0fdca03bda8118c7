#pragma once
// Where characters show on a line: what a reader sees, whatever order the
// text holds them in.

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>
#include <QTextLayout>
#include <algorithm>
#include <utility>

// Lays out layout's text as one line, a paragraph of the text's own
// direction (as QLineEdit and QLabel take it).
inline void LayOutOneLine(QTextLayout& layout) {
  QTextOption option;
  option.setTextDirection(layout.text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
  layout.setTextOption(option);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
}

// Where character index of text lies from the left, as text lays out in
// font as a paragraph of its own direction.
inline qreal VisualX(const QString& text, const QFont& font, int index) {
  QTextLayout layout(text, font);
  LayOutOneLine(layout);
  return layout.lineAt(0).cursorToX(index);
}

// The characters of text from left to right as they show, laid out as
// VisualX lays them out; the invisible marks and isolates are left out.
inline QString VisualOrder(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  LayOutOneLine(layout);
  QList<std::pair<qreal, QChar>> placed;
  for (int i = 0; i < text.size(); ++i) {
    // Where the character's own glyphs are drawn: a cursor position alone
    // is ambiguous where the direction changes.
    const QList<QGlyphRun> runs = layout.glyphRuns(i, 1);
    if (text[i].category() == QChar::Other_Format || runs.isEmpty()) continue;
    placed.append({runs.front().positions().front().x(), text[i]});
  }
  std::stable_sort(placed.begin(), placed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  QString order;
  for (const auto& [x, c] : placed) order += c;
  return order;
}
