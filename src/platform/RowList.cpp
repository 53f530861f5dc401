/*
 * Reads a row as a number, 0.0 when out of range. Writes a row, first padding with empty rows.
 * Negative indices are ignored.
 */
#include "platform/RowList.h"

#include "platform/TextNumber.h"

namespace setor {

double RowList::value(int i) const { return (i >= 0 && i < count()) ? numericValue(m_rows[i]) : 0.0; }

void RowList::setRow(int i, const QString& text) {
    if (i < 0) return;
    while (count() <= i) m_rows.append(QString());
    m_rows[i] = text;
}

}  // namespace setor
