#pragma once
// The classes of tests every program problem is checked against, and the
// table beside a problem's samples (classes.md) that says which samples
// cover each class, or why the class cannot apply to the problem.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include "InputGenerator.h"

namespace setor {

// The classes in the order the table lists them, by the names it uses.
const QStringList& testClassNames();

// Checks a problem's table against its samples (name -> input): every class
// is a row, with sample numbers that exist or "не се прилага: ПРИЧИНА", and
// a sample named for a class of shape or values really has that shape or
// those values. One line per fault.
QStringList checkClassTable(const QString& table, InputFormat format, const QMap<QString, QByteArray>& inputs);

}  // namespace setor
