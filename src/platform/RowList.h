#pragma once
// An ordered list of text rows indexed from 0. Reading past the end yields
// empty text; writing past the end creates the missing rows.
#include <QString>
#include <QStringList>

namespace setor {

class RowList {
public:
    RowList() = default;
    explicit RowList(QStringList rows) : m_rows(std::move(rows)) {}

    int count() const { return int(m_rows.size()); }
    QString row(int i) const { return (i >= 0 && i < count()) ? m_rows[i] : QString(); }
    double value(int i) const;  // numeric value of row i
    void setRow(int i, const QString& text);
    void add(const QString& text) { m_rows.append(text); }
    void removeLast() {
        if (!m_rows.isEmpty()) m_rows.removeLast();
    }
    void clear() { m_rows.clear(); }
    const QStringList& rows() const { return m_rows; }
    void setRows(QStringList rows) { m_rows = std::move(rows); }

private:
    QStringList m_rows;
};

}  // namespace setor
