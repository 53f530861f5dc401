#pragma once
// The problems and the plan points of a setup document as tables: the
// editable cells carry their limits, the others what the values mean.
#include <QAbstractTableModel>

namespace setor {

class SetupDocument;

// The limits of an editable cell, for its editor.
constexpr int MinimumRole = Qt::UserRole + 1;
constexpr int MaximumRole = Qt::UserRole + 2;

class ProblemTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Number, Title, Level, HintDelay, Budget, Countdown, HintMoment, Place, ColumnCount };
    explicit ProblemTableModel(SetupDocument& document, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    SetupDocument& m_document;
};

class PointTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Number, Title, Characters, Rate, Seconds, ColumnCount };
    explicit PointTableModel(SetupDocument& document, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    SetupDocument& m_document;
};

}  // namespace setor
