#pragma once
// The problems and the plan points of a setup document as tables: the
// editable cells carry their limits, the others what the values mean.
#include <QAbstractTableModel>

namespace setor {

class SetupDocument;

// The limits of an editable cell, for its editor.
constexpr int MinimumRole = Qt::UserRole + 1;
constexpr int MaximumRole = Qt::UserRole + 2;

// A table over the document; it follows every change of the document.
class DocumentTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    DocumentTableModel(SetupDocument& document, int columns, QObject* parent);
    int columnCount(const QModelIndex& parent = {}) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // An edited value outside the cell's limits is refused, never bent into them.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

protected:
    virtual bool editable(const QModelIndex& index) const = 0;
    virtual void store(const QModelIndex& index, int value) = 0;
    SetupDocument& m_document;

private:
    int m_columns;
};

class ProblemTableModel : public DocumentTableModel {
    Q_OBJECT
public:
    enum Column { Number, Title, Level, HintDelay, Budget, Countdown, HintMoment, Place, ColumnCount };
    explicit ProblemTableModel(SetupDocument& document, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    bool editable(const QModelIndex& index) const override;
    void store(const QModelIndex& index, int value) override;
};

class PointTableModel : public DocumentTableModel {
    Q_OBJECT
public:
    enum Column { Number, Title, Characters, Rate, Seconds, ColumnCount };
    explicit PointTableModel(SetupDocument& document, QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    bool editable(const QModelIndex& index) const override;
    void store(const QModelIndex& index, int value) override;
};

}  // namespace setor
