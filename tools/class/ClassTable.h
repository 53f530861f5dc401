#pragma once
// The class as a table model: one row per lesson run. Texts are worked out
// when a file or the clock changes them, and only cells whose text changed
// are reported, so a screen reader hears nothing it did not ask for and an
// idle class costs next to nothing.
#include <QAbstractTableModel>
#include <array>
#include <functional>
#include <vector>

#include "ClassRows.h"

namespace setor {

class ClassTable : public QAbstractTableModel {
    Q_OBJECT
public:
    // clock: the view's time in ms since the epoch.
    explicit ClassTable(std::function<qint64()> clock, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void apply(const std::vector<ResultsEntry>& changed, const QStringList& gone);
    void setNames(const PupilNames& names);
    // The clock moved on: times left and idle times.
    void refreshTimes();

    const std::vector<PupilRow>& rows() const { return m_rows; }
    const PupilRow* row(int r) const;
    const PupilNames& names() const { return m_names; }
    // The teacher's name for a row's pupil; empty gives machine and user back.
    PupilNames namesWith(int r, const QString& name) const;

    static constexpr int SortRole = Qt::UserRole + 1;

private:
    void refreshRow(int r, bool report);

    std::function<qint64()> m_clock;
    std::vector<PupilRow> m_rows;
    std::vector<std::array<QString, ColumnCount>> m_texts;
    PupilNames m_names;
};

}  // namespace setor
