/*
 * Stores the tape in a deque and presents it as a flat table. Each change to the deque sits
 * between the matching begin and end calls of the Qt model, which is how attached views keep their
 * rows and selection in step. Cell turns a field into text for both data and TabSeparatedText, so
 * copied text starts from the same strings as the view shows.
 */
#include "TapeModel.h"

#include <QStringList>
#include <algorithm>

#include "Utf8Text.h"

namespace quillo {

void TapeModel::Add(const TapeLine& line) {
  // Only the last line is compared: calculations A, B, A give three lines.
  if (!lines_.empty() && lines_.back().SameCalculation(line)) return;
  if (lines_.size() == kMaxLines) {
    beginRemoveRows({}, 0, 0);
    lines_.pop_front();
    endRemoveRows();
  }
  // Taken after the oldest line has gone, since the view needs the row as it will be: a full tape
  // shrinks to 9,999 lines and the new one gets row 9,999.
  const int row = static_cast<int>(lines_.size());
  beginInsertRows({}, row, row);
  lines_.push_back(line);
  endInsertRows();
}

void TapeModel::RemoveLines(QList<int> rows) {
  // From the last row back, so that the rows still to go keep their numbers.
  std::sort(rows.begin(), rows.end(), std::greater<>());
  // A duplicate would remove a second line: for 5, 2, 2 the last step would hit the line that had
  // just moved up from row 3 to row 2.
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  for (const int row : rows) {
    if (row < 0 || row >= rowCount()) continue;
    beginRemoveRows({}, row, row);
    lines_.erase(lines_.begin() + row);
    endRemoveRows();
  }
}

void TapeModel::Clear() {
  beginResetModel();
  lines_.clear();
  endResetModel();
}

QString TapeModel::TabSeparatedText(QList<int> rows) const {
  // Only an empty list means the whole tape; a list holding nothing but rows out of range gives
  // the headers alone.
  if (rows.isEmpty()) {
    for (int row = 0; row < rowCount(); ++row) rows << row;
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  const auto join = [](QStringList fields) {
    for (QString& field : fields) {
      // Keeps each record on one line with a fixed number of columns. Characters are replaced one
      // for one, so "\r\n" becomes two spaces.
      field.replace('\t', ' ').replace('\r', ' ').replace('\n', ' ');
    }
    return fields.join('\t') + '\n';
  };
  QStringList headers;
  for (int column = 0; column < kColumnCount; ++column) {
    headers << headerData(column, Qt::Horizontal).toString();
  }
  QString text = join(headers);
  for (const int row : rows) {
    if (row < 0 || row >= rowCount()) continue;
    QStringList fields;
    for (int column = 0; column < kColumnCount; ++column) {
      fields << Cell(lines_[static_cast<std::size_t>(row)], column);
    }
    text += join(fields);
  }
  return text;
}

int TapeModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells of a flat table have no children.
  return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

int TapeModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QString TapeModel::Cell(const TapeLine& line, int column) const {
  switch (column) {
    case kAmount:
      return FromUtf8(line.amount);
    case kRate:
      return FromUtf8(line.rate);
    case kTax:
      return FromUtf8(line.tax);
    case kTotal:
      return FromUtf8(line.total);
    case kTime:
      return FromUtf8(line.time);
    case kFromTotal:
      //: Marks a line whose amount Amount from Total found inside a total.
      return line.fromTotal ? tr("yes") : QString();
    default:
      return {};
  }
}

QVariant TapeModel::data(const QModelIndex& index, int role) const {
  // Only the row needs checking before lines_ is read; for an unknown column Cell returns an empty
  // string.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const TapeLine& line = lines_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
      return Cell(line, index.column());
    case Qt::TextAlignmentRole:
      return index.column() == kFromTotal || index.column() == kTime
                 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                 : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant TapeModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  // Row 0 is labelled 1. The label is a position, so the remaining lines are renumbered when an
  // earlier one is removed.
  if (orientation == Qt::Vertical) return section + 1;
  switch (section) {
    case kAmount:
      return tr("Amount");
    case kRate:
      return tr("Rate");
    case kTax:
      return tr("Tax");
    case kTotal:
      return tr("Total");
    case kTime:
      return tr("Time");
    case kFromTotal:
      return tr("From Total");
    default:
      return {};
  }
}

}  // namespace quillo
