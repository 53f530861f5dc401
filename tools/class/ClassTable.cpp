/*
 * Keeps one PupilRow per results file and a cached text for every cell, so the model reports only
 * cells whose text actually changed. apply() merges the scanner's output, removing rows first and
 * then updating or appending. setNames() and refreshTimes() recompute every row. All three go
 * through refreshRow(), which updates the cache and emits dataChanged for the changed span. data()
 * serves display text from the cache, while sort values, fonts and tooltips are worked out from
 * the row and the injected clock on each call.
 */
#include "ClassTable.h"

#include <QBrush>
#include <QFont>
#include <QPalette>
#include <algorithm>

namespace setor {

ClassTable::ClassTable(std::function<qint64()> clock, QObject* parent)
    : QAbstractTableModel(parent), m_clock(std::move(clock)) {}

int ClassTable::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int ClassTable::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

// Returns null for any out-of-range index, including the -1 a proxy gives for no current row, so
// callers check the pointer instead of the index.
const PupilRow* ClassTable::row(int r) const { return r >= 0 && r < int(m_rows.size()) ? &m_rows[size_t(r)] : nullptr; }

QVariant ClassTable::data(const QModelIndex& index, int role) const {
    const PupilRow* row = this->row(index.row());
    if (!row || index.column() < 0 || index.column() >= ColumnCount) return {};
    const QString& text = m_texts[size_t(index.row())][size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole: return text;
    // An empty cell still says what it is.
    case Qt::AccessibleTextRole: return text.isEmpty() ? QStringLiteral("няма") : text;
    // Sorting uses a value of its own instead of the display text, computed against the clock at
    // the moment of asking.
    case SortRole: return sortValue(*row, index.column(), m_clock());
    case Qt::FontRole:
        // Rows that are idle, and rows whose file gave no results, are drawn bold.
        if (isIdle(*row, m_clock()) || !row->entry.results) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ToolTipRole:
        // For a file that could not be read, the tooltip is its fault text.
        if (!row->entry.results) return row->entry.fault;
        return isIdle(*row, m_clock()) ? QStringLiteral("Без промяна поне 5 минути") : QVariant();
    }
    return {};
}

QVariant ClassTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return columnTitle(section);
    // A row is named by its pupil, for screen readers too.
    const PupilRow* r = row(section);
    return r ? pupilName(*r) : QVariant();
}

void ClassTable::refreshRow(int r, bool report) {
    PupilRow& row = m_rows[size_t(r)];
    // A row without results keeps the name it already had.
    if (row.entry.results)
        row.name = m_names.value(pupilKey(row.entry.results->machine, row.entry.results->user));
    const qint64 now = m_clock();
    auto& texts = m_texts[size_t(r)];
    int first = -1, last = -1;
    for (int c = 0; c < ColumnCount; ++c) {
        QString text = cellText(row, c, now);
        // Only the span from the first to the last changed column is reported. For example, if
        // columns 2 and 5 changed, one dataChanged covers 2 to 5, including the unchanged columns
        // in between.
        if (text == texts[size_t(c)]) continue;
        texts[size_t(c)] = std::move(text);
        if (first < 0) first = c;
        last = c;
    }
    // report is false while a row is being inserted, because endInsertRows already announces the
    // whole row.
    if (report && first >= 0) Q_EMIT dataChanged(index(r, first), index(r, last));
    // The vertical header shows the pupil's name (see headerData), so it is refreshed along with
    // that column.
    if (report && first == ColPupil) Q_EMIT headerDataChanged(Qt::Vertical, r, r);
}

void ClassTable::apply(const std::vector<ResultsEntry>& changed, const QStringList& gone) {
    const qint64 now = m_clock();
    // Each removal is bracketed by its own begin/end pair and erases from m_rows and m_texts
    // together, so the two stay the same length. A gone name with no row is skipped.
    for (const QString& file : gone) {
        auto it = std::find_if(m_rows.begin(), m_rows.end(), [&](const PupilRow& p) { return p.entry.file == file; });
        if (it == m_rows.end()) continue;
        const int r = int(it - m_rows.begin());
        beginRemoveRows({}, r, r);
        m_rows.erase(it);
        m_texts.erase(m_texts.begin() + r);
        endRemoveRows();
    }
    // A new file's seen time starts at min(now, modifiedMs). A file stamped in the future, say
    // 1500 against a now of 1000, therefore starts at 1000.
    for (const ResultsEntry& entry : changed) {
        auto it = std::find_if(m_rows.begin(), m_rows.end(), [&](const PupilRow& p) { return p.entry.file == entry.file; });
        if (it != m_rows.end()) {
            // An entry equal to the stored one leaves seenMs alone, so reading an unchanged file
            // again does not reset its idle time.
            if (it->entry == entry) continue;
            it->entry = entry;
            it->seenMs = now;
            refreshRow(int(it - m_rows.begin()), true);
            continue;
        }
        // Seen for the first time: its last change is the file's own time.
        PupilRow row{entry, std::min(now, entry.modifiedMs), QString()};
        const int r = int(m_rows.size());
        beginInsertRows({}, r, r);
        m_rows.push_back(std::move(row));
        // The text slot is added before refreshRow, because refreshRow indexes m_texts by row.
        m_texts.emplace_back();
        refreshRow(r, false);
        endInsertRows();
    }
}

void ClassTable::setNames(const PupilNames& names) {
    m_names = names;
    // Every row is refreshed, because any key may have gained or lost a name.
    for (int r = 0; r < int(m_rows.size()); ++r) refreshRow(r, true);
}

void ClassTable::refreshTimes() {
    for (int r = 0; r < int(m_rows.size()); ++r) refreshRow(r, true);
}

PupilNames ClassTable::namesWith(int r, const QString& name) const {
    PupilNames names = m_names;
    const PupilRow* row = this->row(r);
    if (!row || !row->entry.results) return names;
    const QString key = pupilKey(row->entry.results->machine, row->entry.results->user);
    // A blank or whitespace-only name removes the key, and any other name is stored trimmed. Only
    // the returned copy changes; m_names changes when the copy is passed to setNames.
    if (name.trimmed().isEmpty()) names.remove(key);
    else names.insert(key, name.trimmed());
    return names;
}

}  // namespace setor
