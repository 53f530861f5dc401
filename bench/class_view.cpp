// The class view against a class of pupils writing at a classroom's pace:
// how long a row takes to follow its file, the processor time of the whole
// view (its folder thread included) and its memory against the empty view.
//   class_view_bench FOLDER SECONDS PUPILS
// Shows the real window "Класът" on FOLDER (empty at start), prints "ready"
// once the empty view is measured, then waits for PUPILS rows and measures
// for SECONDS. One line of figures at the end.
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

#include "ClassTable.h"
#include "ClassWindow.h"

using namespace setor;

namespace {

qint64 cpuMicroseconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return qint64(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000000 + u.ru_utime.tv_usec + u.ru_stime.tv_usec;
}

qint64 residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: class_view_bench FOLDER SECONDS PUPILS\n");
        return 2;
    }
    QApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int seconds = std::atoi(argv[2]);
    const int pupils = std::atoi(argv[3]);
    ClassWindow window;
    window.show();
    window.openFolder(folder);

    qint64 emptyKb = 0, cpuStart = 0, measuredFrom = 0;
    QHash<QString, QString> seen;  // file -> "updated" shown
    std::vector<qint64> lags;
    auto follow = [&] {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        for (const PupilRow& row : window.table()->rows()) {
            if (!row.entry.results) continue;
            const QString& updated = row.entry.results->updated;
            if (seen.value(row.entry.file) == updated) continue;
            seen.insert(row.entry.file, updated);
            const QDateTime written = QDateTime::fromString(updated, Qt::ISODateWithMs);
            if (measuredFrom && written.isValid()) lags.push_back(now - written.toMSecsSinceEpoch());
        }
        if (!measuredFrom && window.table()->rowCount() >= pupils) {
            measuredFrom = now;
            cpuStart = cpuMicroseconds();
            QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
        }
    };
    QObject::connect(window.table(), &QAbstractItemModel::dataChanged, follow);
    QObject::connect(window.table(), &QAbstractItemModel::rowsInserted, follow);
    QTimer::singleShot(3000, [&] {
        emptyKb = residentKb();
        std::printf("ready\n");
        std::fflush(stdout);
    });
    QApplication::exec();

    const double cpu = double(cpuMicroseconds() - cpuStart) / 1e6 / seconds;
    const qint64 fullKb = residentKb();
    std::sort(lags.begin(), lags.end());
    const qint64 worst = lags.empty() ? -1 : lags.back();
    const qint64 p95 = lags.empty() ? -1 : lags[lags.size() * 95 / 100];
    std::printf("rows %d changes %zu lag_p95_ms %lld lag_max_ms %lld cpu_percent %.2f empty_kb %lld full_kb %lld ratio %.2f\n",
                window.table()->rowCount(), lags.size(), static_cast<long long>(p95), static_cast<long long>(worst),
                cpu * 100, static_cast<long long>(emptyKb), static_cast<long long>(fullKb),
                emptyKb > 0 ? double(fullKb) / double(emptyKb) : 0.0);
    return 0;
}
