/*
 * Checks the classes.md table of a problem against its samples. A fixed, ordered list pairs each
 * class name with an optional test on the facts describeInput reads from an input. checkClassTable
 * parses the table into name-to-cell pairs. It then checks that each class has a row, that the
 * cell is sample numbers or a reason, and that each named sample really has that class's shape or
 * values. Every fault becomes one line of text, and none stops the check.
 */
#include "TestClasses.h"

#include <QRegularExpression>
#include <algorithm>
#include <functional>

namespace setor {

namespace {

using Holds = std::function<bool(const InputFacts&, InputFormat)>;

struct TestClass {
    QString name;
    // When empty, a sample number is only checked to exist; the input is never read.
    Holds holds;  // empty: the table's word is taken, the class is about the answer
};

// False on an empty value list, so a matrix with no elements never counts as all negative or all
// equal.
bool all(const InputFacts& f, const std::function<bool(int)>& p) {
    return !f.values.isEmpty() && std::all_of(f.values.begin(), f.values.end(), p);
}

// Built once on first use; the order here is the order testClassNames reports.
const std::vector<TestClass>& testClasses() {
    static const std::vector<TestClass> classes = {
        {QStringLiteral("1 x 1"), [](const InputFacts& f, InputFormat) { return f.rows == 1 && f.columns == 1; }},
        {QStringLiteral("един ред"), [](const InputFacts& f, InputFormat) { return f.rows == 1 && f.columns > 1; }},
        {QStringLiteral("един стълб"), [](const InputFacts& f, InputFormat) { return f.columns == 1 && f.rows > 1; }},
        {QStringLiteral("n < m"), [](const InputFacts& f, InputFormat) { return f.rows < f.columns; }},
        {QStringLiteral("n > m"), [](const InputFacts& f, InputFormat) { return f.rows > f.columns; }},
        {QStringLiteral("най-голям размер"),
         [](const InputFacts& f, InputFormat fm) { return f.rows == fm.maxSize && f.columns == fm.maxSize; }},
        {QStringLiteral("равни стойности"),
         [](const InputFacts& f, InputFormat) {
             // Needs at least two elements, so a 1 x 1 matrix never also counts as equal values.
             return f.values.size() > 1 && all(f, [&](int v) { return v == f.values.front(); });
         }},
        {QStringLiteral("отрицателни стойности"), [](const InputFacts& f, InputFormat) { return all(f, [](int v) { return v < 0; }); }},
        {QStringLiteral("крайни стойности"),
         [](const InputFacts& f, InputFormat) {
             // Both ends of the range must appear, in one input, for the class to hold.
             return f.values.contains(kLowestElement) && f.values.contains(kHighestElement);
         }},
        {QStringLiteral("равенства"), {}},
        {QStringLiteral("отговор в първата клетка"), {}},
        {QStringLiteral("отговор в последната клетка"), {}},
        {QStringLiteral("най-малка структура"), {}},
        {QStringLiteral("особени случаи"), {}},
    };
    return classes;
}

}  // namespace

const QStringList& testClassNames() {
    // Computed once from testClasses, so a name added there appears here too.
    static const QStringList names = [] {
        QStringList n;
        for (const TestClass& c : testClasses()) n << c.name;
        return n;
    }();
    return names;
}

QStringList checkClassTable(const QString& table, InputFormat format, const QMap<QString, QByteArray>& inputs) {
    QMap<QString, QString> cells;
    // A row such as "| n < m | 2, 5 |" gives the key "n < m" and the cell "2, 5". A later row with
    // the same name replaces the earlier one.
    static const QRegularExpression row(QStringLiteral("^\\|\\s*([^|]+?)\\s*\\|\\s*([^|]*?)\\s*\\|\\s*$"));
    for (const QString& line : table.split(u'\n')) {
        const QRegularExpressionMatch m = row.match(line.trimmed());
        if (m.hasMatch()) cells.insert(m.captured(1), m.captured(2));
    }
    QStringList faults;
    // Only digits, commas and blanks between them, e.g. "1,3, 4"; an empty cell fails.
    static const QRegularExpression numbers(QStringLiteral("^\\d+(\\s*,\\s*\\d+)*$"));
    const QString notApplicable = QStringLiteral("не се прилага:");
    for (const TestClass& c : testClasses()) {
        if (!cells.contains(c.name)) {
            faults << QStringLiteral("class \"%1\" has no row").arg(c.name);
            continue;
        }
        const QString cell = cells.value(c.name);
        if (cell.startsWith(notApplicable)) {
            // The reason after the prefix must be at least 10 characters once trimmed.
            if (cell.mid(notApplicable.size()).trimmed().size() < 10)
                faults << QStringLiteral("class \"%1\": say why it cannot apply").arg(c.name);
            continue;
        }
        if (!numbers.match(cell).hasMatch()) {
            faults << QStringLiteral("class \"%1\": \"%2\" is neither sample numbers nor \"%3 ...\"").arg(c.name, cell, notApplicable);
            continue;
        }
        for (const QString& n : cell.split(u',')) {
            const QString sample = n.trimmed();
            // Sample names are compared as written, so "3" does not find a sample named "03".
            if (!inputs.contains(sample)) {
                faults << QStringLiteral("class \"%1\": there is no sample %2").arg(c.name, sample);
                continue;
            }
            if (!c.holds) continue;
            const InputFacts facts = describeInput(format, inputs.value(sample));
            if (!facts.ok) faults << QStringLiteral("class \"%1\": sample %2 does not read as the problem's input").arg(c.name, sample);
            else if (!c.holds(facts, format))
                faults << QStringLiteral("class \"%1\": sample %2 is not of this class").arg(c.name, sample);
        }
    }
    // Skips the header row and the "|---|---|" separator, whose first cell starts with '-'.
    for (const QString& name : cells.keys())
        if (!testClassNames().contains(name) && name != QStringLiteral("Клас") && !name.startsWith(u'-'))
            faults << QStringLiteral("\"%1\" is not a class of tests").arg(name);
    return faults;
}

}  // namespace setor
