#include "SetupTables.h"

#include "SetupDocument.h"

namespace setor {

namespace {
// An edited value outside its limits is refused, never bent into them.
bool inLimits(const QAbstractItemModel& model, const QModelIndex& index, const QVariant& value, int* out) {
    bool ok = false;
    const int v = value.toInt(&ok);
    if (!ok || v < model.data(index, MinimumRole).toInt() || v > model.data(index, MaximumRole).toInt()) return false;
    *out = v;
    return true;
}

void refreshOn(QAbstractTableModel* model, SetupDocument& document) {
    QObject::connect(&document, &SetupDocument::changed, model, [model] {
        Q_EMIT model->dataChanged(model->index(0, 0), model->index(model->rowCount() - 1, model->columnCount() - 1));
    });
}
}  // namespace

ProblemTableModel::ProblemTableModel(SetupDocument& document, QObject* parent)
    : QAbstractTableModel(parent), m_document(document) {
    refreshOn(this, document);
}

int ProblemTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_document.facts().configuredProblems();
}

int ProblemTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant ProblemTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case Number: return QStringLiteral("№");
    case Title: return QStringLiteral("Задача");
    case Level: return QStringLiteral("Ниво");
    case HintDelay: return QStringLiteral("Упътване след, с");
    case Budget: return QStringLiteral("Време, с");
    case Countdown: return QStringLiteral("Отброяване");
    case HintMoment: return QStringLiteral("Упътването идва");
    case Place: return QStringLiteral("Място");
    }
    return {};
}

QVariant ProblemTableModel::data(const QModelIndex& index, int role) const {
    const int k = index.row() + 1;
    if (role == MinimumRole) return index.column() == Level ? 1 : 0;
    if (role == MaximumRole) return index.column() == Level ? kMaxLevel : kMaxSeconds;
    if (role == Qt::TextAlignmentRole && index.column() != Title && index.column() < Countdown)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    switch (index.column()) {
    case Number: return k;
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

Qt::ItemFlags ProblemTableModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags base = QAbstractTableModel::flags(index);
    const int c = index.column();
    return c == Level || c == HintDelay || c == Budget ? base | Qt::ItemIsEditable : base;
}

bool ProblemTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    int v = 0;
    if (role != Qt::EditRole || !inLimits(*this, index, value, &v)) return false;
    const int k = index.row() + 1;
    switch (index.column()) {
    case Level: m_document.setLevel(k, v); return true;
    case HintDelay: m_document.setHintDelay(k, v); return true;
    case Budget: m_document.setBudget(k, v); return true;
    }
    return false;
}

PointTableModel::PointTableModel(SetupDocument& document, QObject* parent)
    : QAbstractTableModel(parent), m_document(document) {
    refreshOn(this, document);
}

int PointTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_document.facts().points(); }

int PointTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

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

QVariant PointTableModel::data(const QModelIndex& index, int role) const {
    const int k = index.row() + 1;
    const qint64 characters = m_document.facts().pointCharacters.value(k - 1);
    if (role == MinimumRole) return index.column() == Seconds ? minPointSeconds(characters) : 0;
    if (role == MaximumRole) return index.column() == Seconds ? maxPointSeconds(characters) : maxPointRate(characters);
    if (role == Qt::TextAlignmentRole && index.column() != Title) return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && !m_document.pointEditable(k))
        return QStringLiteral("Файлът пази времената само на първите 40 точки; тази точка има времето от урока.");
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    switch (index.column()) {
    case Number: return k;
    case Title: return m_document.facts().pointTitles.value(k - 1);
    case Characters: return characters;
    case Rate: return m_document.pointEditable(k) ? QVariant(m_document.pointRate(k)) : QVariant(QStringLiteral("—"));
    case Seconds: return m_document.pointSeconds(k);
    }
    return {};
}

Qt::ItemFlags PointTableModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags base = QAbstractTableModel::flags(index);
    const bool editable = (index.column() == Rate || index.column() == Seconds) && m_document.pointEditable(index.row() + 1);
    return editable ? base | Qt::ItemIsEditable : base;
}

bool PointTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    int v = 0;
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || !inLimits(*this, index, value, &v)) return false;
    const int k = index.row() + 1;
    if (index.column() == Rate) m_document.setPointRate(k, v);
    else m_document.setPointSeconds(k, v);
    return true;
}

}  // namespace setor
