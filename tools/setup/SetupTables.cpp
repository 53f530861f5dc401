/*
 * Presents a SetupDocument as two Qt table models: one row per configured problem and one per plan
 * point, where problem or point k is row k-1. The base class relays each changed() of the document
 * as a dataChanged over the whole table. It also routes edits through setData, which accepts only
 * integers within the MinimumRole and MaximumRole limits the subclass reports in data() for that
 * cell. Subclasses decide which cells are editable and which document setter stores each one.
 * Read-only columns show values the document computes from the stored ones, so they follow every
 * edit through the same signal.
 */
#include "SetupTables.h"

#include "SetupDocument.h"

namespace setor {

// The model keeps a reference to the document, so the document has to outlive it.
DocumentTableModel::DocumentTableModel(SetupDocument& document, int columns, QObject* parent)
    : QAbstractTableModel(parent), m_document(document), m_columns(columns) {
    // The whole table is marked as changed because one stored value can alter derived cells in
    // many rows. For example, lowering kept changes the Place column of every problem above it.
    connect(&document, &SetupDocument::changed, this, [this] {
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    });
}

// A flat table: a valid parent has no children, and every top-level row has the same column count.
int DocumentTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_columns; }

// A cell becomes editable only when the subclass says so, which lets the view open SpinDelegate on
// it.
Qt::ItemFlags DocumentTableModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags base = QAbstractTableModel::flags(index);
    return editable(index) ? base | Qt::ItemIsEditable : base;
}

// The value must convert to int, the cell must be editable and the value must lie within the
// cell's own limits. For example, a Level of 0 is refused rather than stored as 1. Only then does
// store() hand it to the document, whose setter clamps again.
bool DocumentTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    bool ok = false;
    const int v = value.toInt(&ok);
    if (role != Qt::EditRole || !ok || !editable(index) || v < data(index, MinimumRole).toInt() ||
        v > data(index, MaximumRole).toInt())
        return false;
    store(index, v);
    return true;
}

ProblemTableModel::ProblemTableModel(SetupDocument& document, QObject* parent)
    : DocumentTableModel(document, ColumnCount, parent) {}

// Rows cover only the configured problems, the same range the document's setters accept.
int ProblemTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_document.facts().configuredProblems();
}

QVariant ProblemTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case Number: return QStringLiteral("№");
    case Title: return QStringLiteral("Задача");
    case Level: return QStringLiteral("Ниво");
    case HintDelay: return QStringLiteral("Закъснение, с");
    case Budget: return QStringLiteral("Време, с");
    case Countdown: return QStringLiteral("Отброяване");
    case HintMoment: return QStringLiteral("Упътването идва");
    case Place: return QStringLiteral("Място");
    }
    return {};
}

// Limits are answered for every column, and they match the document's clamps: Level 1..kMaxLevel,
// HintDelay kMinHintDelay..kMaxSeconds, Budget 0..kMaxSeconds.
QVariant ProblemTableModel::data(const QModelIndex& index, int role) const {
    const int k = index.row() + 1;
    if (role == MinimumRole) return index.column() == Level ? 1 : index.column() == HintDelay ? kMinHintDelay : 0;
    if (role == MaximumRole) return index.column() == Level ? kMaxLevel : kMaxSeconds;
    // The numeric columns before Countdown, except Title, align right. The text columns from
    // Countdown on keep the default alignment.
    if (role == Qt::TextAlignmentRole && index.column() != Title && index.column() < Countdown)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    switch (index.column()) {
    case Number: return k;
    // QList::value gives an empty title when the lesson lists fewer titles than configured
    // problems.
    case Title: return m_document.facts().problemTitles.value(k - 1);
    case Level: return m_document.level(k);
    case HintDelay: return m_document.hintDelay(k);
    case Budget: return m_document.budget(k);
    case Countdown: return m_document.countdown(k);
    case HintMoment: return m_document.hintMoment(k);
    case Place: return m_document.place(k);
    }
    return {};
}

// Only the three stored values are editable; Number and Title are fixed, and the last three
// columns are derived.
bool ProblemTableModel::editable(const QModelIndex& index) const {
    return index.column() == Level || index.column() == HintDelay || index.column() == Budget;
}

// The final branch stores Budget, since editable admits only three columns and setData checks it
// before calling here.
void ProblemTableModel::store(const QModelIndex& index, int value) {
    const int k = index.row() + 1;
    if (index.column() == Level) m_document.setLevel(k, value);
    else if (index.column() == HintDelay) m_document.setHintDelay(k, value);
    else m_document.setBudget(k, value);
}

PointTableModel::PointTableModel(SetupDocument& document, QObject* parent)
    : DocumentTableModel(document, ColumnCount, parent) {}

// Rows cover every point of the lesson, including those the file has no slot for; those rows are
// read-only.
int PointTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_document.facts().points(); }

QVariant PointTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case Number: return QStringLiteral("№");
    case Title: return QStringLiteral("Точка");
    case Characters: return QStringLiteral("Знаци");
    case Rate: return QStringLiteral("Скорост, стотни от с на знак");
    case Seconds: return QStringLiteral("Време, с");
    }
    return {};
}

// Seconds limits come from the point's character count. Rate runs from 0 to the largest rate for
// those characters.
QVariant PointTableModel::data(const QModelIndex& index, int role) const {
    const int k = index.row() + 1;
    const qint64 characters = m_document.facts().pointCharacters.value(k - 1);
    if (role == MinimumRole) return index.column() == Seconds ? minPointSeconds(characters) : 0;
    if (role == MaximumRole) return index.column() == Seconds ? maxPointSeconds(characters) : maxPointRate(characters);
    if (role == Qt::TextAlignmentRole && index.column() != Title) return int(Qt::AlignRight | Qt::AlignVCenter);
    // A point the file cannot hold gets an explanatory tooltip and a dash for Rate, while Seconds
    // still shows its time.
    if (role == Qt::ToolTipRole && !m_document.pointEditable(k))
        return QStringLiteral("Файлът пази времената само на първите 40 точки; тази точка има времето от урока.");
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    switch (index.column()) {
    case Number: return k;
    case Title:
        // A point outside today's plan gets a suffix marking it as belonging to another hour.
        return m_document.facts().pointTitles.value(k - 1) +
               (m_document.pointToday(k) ? QString() : QStringLiteral(" (друг час)"));
    case Characters: return characters;
    case Rate: return m_document.pointEditable(k) ? QVariant(m_document.pointRate(k)) : QVariant(QStringLiteral("—"));
    case Seconds: return m_document.pointSeconds(k);
    }
    return {};
}

// Both Rate and Seconds are editable for points the file holds, and either edit ends up stored as
// a rate.
bool PointTableModel::editable(const QModelIndex& index) const {
    return (index.column() == Rate || index.column() == Seconds) && m_document.pointEditable(index.row() + 1);
}

// Seconds go through setPointSeconds, which picks the rate giving the nearest time.
void PointTableModel::store(const QModelIndex& index, int value) {
    if (index.column() == Rate) m_document.setPointRate(index.row() + 1, value);
    else m_document.setPointSeconds(index.row() + 1, value);
}

}  // namespace setor
