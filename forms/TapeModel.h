#pragma once
// The tape: every settled calculation of the calculator, newest last, in
// memory only, as a table of Amount, Rate, Tax, Total, Time and From Total
// for the tape window's view. At most kMaxLines lines; adding one more drops
// the oldest. A line that is the same calculation as the last one is not
// added again.

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <deque>

#include "TapeLine.h"

namespace quillo {

class TapeModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  static constexpr int kMaxLines = 10'000;
  enum Column { kAmount, kRate, kTax, kTotal, kTime, kFromTotal, kColumnCount };

  using QAbstractTableModel::QAbstractTableModel;

  // Adds line at the end unless it is the same calculation as the last one.
  void Add(const TapeLine& line);
  // Removes the lines at these rows, in any order.
  void RemoveLines(QList<int> rows);
  void Clear();

  const std::deque<TapeLine>& Lines() const { return lines_; }

  // The lines at rows (every line when rows is empty), in tape order, as
  // tab-separated text: the column headers, then one line each, every line
  // ending in "\n". Tabs and line breaks inside a field become spaces.
  QString TabSeparatedText(QList<int> rows) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  QString Cell(const TapeLine& line, int column) const;

  std::deque<TapeLine> lines_;
};

}  // namespace quillo
