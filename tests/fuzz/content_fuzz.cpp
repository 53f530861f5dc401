// Fuzz target: the content loader on a lesson folder with one file replaced.
// The first byte picks the file, the rest of the input is its new content.
// The loader must answer true, or false with a message, and a refused lesson
// must leave the caller's store as it was.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "data/ContentStore.h"

#ifndef SETOR_SOURCE_DIR
#error "SETOR_SOURCE_DIR must name the source tree"
#endif

using namespace setor;

namespace {

// Files the first byte can pick: one of each kind the loader reads, and
// files that are not in the delivered lesson (an unnamed picture, an extra
// slot, an extra list, a file the loader does not know).
const char* const kTargets[] = {
    "Kelo_Gra/pictures.lst",        "Kelo_Gra/g1_masiv.jpg",      "Kelo_Dis/Plan_Kelo_0.lst",
    "Kelo_Dis/Podtochki/01.txt",    "Kelo_Gra/Spi_GR_3.lst",      "Kelo_Glos/Wremena_2.lst",
    "Kelo_Glos/glos_All_0.lst",     "Kelo_Zad/Uslowie_L_0.lst",   "Kelo_Zad/Uslowie_L/01.lst",
    "Kelo_Zad/Redowe_L_1.lst",      "Kelo/List_Ur_3.lst",         "Kelo_n/List_Un_2.lst",
    "Kelo_Par/Otgowori_2.lst",      "Kelo_Par/Reklama_Par/1.txt", "Kelo_Glos/Glos/1.txt",
    "Kelo_Gra/extra.gif",           "Kelo_Glos/Glos/99.txt",      "Kelo_Dis/Plan_Kelo_1.lst",
    "Kelo_Dis/notes.txt",
};
constexpr size_t kTargetCount = sizeof(kTargets) / sizeof(kTargets[0]);

// A broken picture is the point of many inputs: the image reader's warnings
// about it would bury the fuzzer's own output.
void quietImageWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool imageReader =
        context.category && QLatin1String(context.category).startsWith(QLatin1String("qt.gui.imageio"));
    if (type == QtWarningMsg && imageReader) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// The delivered lesson, copied once into a folder of its own.
struct Lesson {
    QTemporaryDir dir;
    QString root;
    Lesson() {
        qInstallMessageHandler(quietImageWarnings);
        if (!dir.isValid()) die("no temporary folder");
        const QDir source(QStringLiteral(SETOR_SOURCE_DIR "/content"));
        root = dir.path() + QStringLiteral("/lesson");
        QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            const QString to = root + u'/' + source.relativeFilePath(from);
            if (!QDir().mkpath(QFileInfo(to).path()) || !QFile::copy(from, to)) die("cannot copy the lesson");
            // Small pictures keep the runs fast; their names and sizes in
            // twips stay as delivered.
            if (to.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)) {
                const QImage image(to);
                if (image.isNull() || !image.scaled(16, 12).save(to, "JPG")) die("cannot shrink a picture");
            }
        }
        ContentStore store;
        QString error;
        if (!ContentStore::load(root, store, &error)) die(qPrintable(error));
    }
    [[noreturn]] static void die(const char* why) {
        std::fprintf(stderr, "content fuzz: %s\n", why);
        std::abort();
    }
};

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static Lesson lesson;
    const QString path = lesson.root + u'/' + QLatin1String(kTargets[data[0] % kTargetCount]);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    QFile original(path);
    const bool existed = original.exists();
    const QByteArray kept = existed && original.open(QIODevice::ReadOnly) ? original.readAll() : QByteArray();
    original.close();
    if (!writeFile(path, bytes)) Lesson::die("cannot write the input");

    ContentStore out;
    out.Kelo_Dis.Plan_Kelo(0) = RowList({QStringLiteral("before")});
    QString error;
    const bool loaded = ContentStore::load(lesson.root, out, &error);

    if (existed ? !writeFile(path, kept) : !QFile::remove(path)) Lesson::die("cannot restore the lesson");

    if (loaded) {
        // What the lesson cannot do without is there.
        if (!out.Kelo_Dis.Plan_Kelo.has(0) || out.Kelo_Dis.Plan_Kelo(0).rows() == QStringList{QStringLiteral("before")})
            Lesson::die("a loaded lesson kept the caller's plan");
        for (int w = 1; w <= 3; ++w)
            if (!out.Kelo_Gra.Grafika_W(w)) Lesson::die("a loaded lesson lacks a W picture slot");
        // W 1 is the blank, and every slot without a picture is that same
        // blank, so that a comparison with it tells an absent picture. A
        // slot with a picture always has a display size.
        const PictureRef blank = out.blank();
        if (blank->width != 0 || blank->height != 0) Lesson::die("W 1 is not the blank picture");
        for (const auto* group : {&out.Kelo_Gra.Grafika_G, &out.Kelo_Gra.Grafika_W})
            for (const auto& [number, picture] : group->items())
                if (!picture || ((picture->width <= 0 || picture->height <= 0) && picture != blank))
                    Lesson::die("a slot without a picture is not the blank");
    } else {
        if (!error.startsWith(QStringLiteral("lesson content in ")) || error.size() <= lesson.root.size() + 20)
            Lesson::die("a refused lesson gave no reason");
        if (out.Kelo_Dis.Plan_Kelo(0).rows() != QStringList{QStringLiteral("before")})
            Lesson::die("a refused lesson changed the caller's store");
        // The delivered bytes of a file are always accepted.
        if (existed && bytes == kept) Lesson::die(qPrintable(error));
    }
    return 0;
}
