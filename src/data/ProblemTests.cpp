/*
 * Reads problem tests from a folder tree, and for the delivered set puts that read off until first
 * use. load walks folders with two-digit numbers, pairs each numbered input with its output and
 * keeps them sorted by number. delivered only records the resource folder. readIfDue, called by
 * both of and set, reads that folder once and merges it in.
 */
#include "data/ProblemTests.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace setor {

namespace {
bool readAll(const QString& path, QByteArray* bytes) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    *bytes = f.readAll();
    return true;
}
}  // namespace

ProblemTests ProblemTests::load(const QString& root) {
    ProblemTests tests;
    const QDir dir(root);
    for (const QString& folder : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool ok = false;
        const int k = folder.toInt(&ok);
        // Folder "07" gives problem 7; "7", "007", "00" and non-numbers are skipped.
        if (!ok || k < 1 || folder.size() != 2) continue;
        const QDir problem(dir.filePath(folder));
        std::vector<std::pair<int, ProblemTest>> numbered;
        for (const QString& in : problem.entryList({QStringLiteral("*.in")}, QDir::Files)) {
            const QString stem = in.chopped(3);
            const int i = stem.toInt(&ok);
            ProblemTest t;
            // An input whose stem is not a number, or an input or output that cannot be read,
            // drops only that test.
            if (!ok || !readAll(problem.filePath(in), &t.input) ||
                !readAll(problem.filePath(stem + QStringLiteral(".out")), &t.expected))
                continue;
            numbered.emplace_back(i, std::move(t));
        }
        // Sorting by number puts 2.in before 10.in, which name order alone would not.
        std::sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<ProblemTest> list;
        for (auto& [i, t] : numbered) list.push_back(std::move(t));
        if (!list.empty()) tests.set(k, std::move(list));
    }
    return tests;
}

ProblemTests ProblemTests::delivered() {
    ProblemTests tests;
    tests.m_unread = QStringLiteral(":/content-samples");
    return tests;
}

void ProblemTests::readIfDue() const {
    // An empty path means nothing is pending: either a set made by load or one that has already
    // been read.
    if (m_unread.isEmpty()) return;
    ProblemTests read = load(m_unread);
    m_unread.clear();
    for (auto& [k, list] : read.m_tests) m_tests.emplace(k, std::move(list));
}

const std::vector<ProblemTest>& ProblemTests::of(int k) const {
    readIfDue();
    // One shared empty list is returned for any problem without tests, so the returned reference
    // stays valid.
    static const std::vector<ProblemTest> none;
    const auto it = m_tests.find(k);
    return it == m_tests.end() ? none : it->second;
}

void ProblemTests::set(int k, std::vector<ProblemTest> tests) {
    // The pending folder is merged first; the list given here then replaces any list read for k.
    readIfDue();
    m_tests[k] = std::move(tests);
}

}  // namespace setor
