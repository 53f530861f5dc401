#include "data/ContentStore.h"

#include "data/ListFile.h"

#include <QBuffer>
#include <QDir>
#include <QResource>
#include <QImageReader>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace setor {

namespace {

using ListGroupOf = std::function<Group<RowList>&(ContentStore&)>;
using TextGroupOf = std::function<Group<QString>&(ContentStore&)>;

// Every list and slot group a lesson may carry, with the members a lesson
// cannot do without. Anything else found in a store folder is an error, so
// a misspelt file name cannot silently drop a part of the lesson.
// Members numbered from readLaterFrom on are not needed to start the
// lesson (-1: all are).
struct ListGroupKind {
    QString store;
    QString name;
    std::vector<int> required;
    ListGroupOf of;
    int readLaterFrom = -1;
};

struct TextGroupKind {
    QString store;
    QString name;
    std::vector<int> required;
    TextGroupOf of;
    int readLaterFrom = -1;
};

const std::vector<ListGroupKind>& listGroups() {
    static const std::vector<ListGroupKind> kinds = {
        {"Kelo_Dis", "Plan_Kelo", {0}, [](ContentStore& s) -> Group<RowList>& { return s.Kelo_Dis.Plan_Kelo; }},
        {"Kelo_Gra", "Spi_GR", {0, 1, 2, 3}, [](ContentStore& s) -> Group<RowList>& { return s.Kelo_Gra.Spi_GR; }},
        {"Kelo_Par", "Otgowori", {2}, [](ContentStore& s) -> Group<RowList>& { return s.Kelo_Par.Otgowori; }},
        {"Kelo_Glos", "Wremena", {0, 1, 2, 4, 6}, [](ContentStore& s) -> Group<RowList>& { return s.Kelo_Glos.Wremena; }},
        {"Kelo_Glos", "glos_All", {0}, [](ContentStore& s) -> Group<RowList>& { return s.Kelo_Glos.glos_All; }, 0},
        {"Kelo_Zad", "Uslowie_L", {0}, [](ContentStore& s) -> Group<RowList>& { return s.Kelo_Zad.Uslowie_L; }, 0},
        {"Kelo_Zad", "Redowe_L", {1, 2}, [](ContentStore& s) -> Group<RowList>& { return s.Kelo_Zad.Redowe_L; }, 0},
        {"Kelo", "List_Ur", {1, 2, 3}, [](ContentStore& s) -> Group<RowList>& { return s.Kelo.List_Ur; }},
        {"Kelo_n", "List_Un", {2, 3, 4}, [](ContentStore& s) -> Group<RowList>& { return s.Kelo_n.List_Un; }, 0},
    };
    return kinds;
}

const std::vector<TextGroupKind>& textGroups() {
    static const std::vector<TextGroupKind> kinds = {
        {"Kelo_Dis", "Podtochki", {0}, [](ContentStore& s) -> Group<QString>& { return s.Kelo_Dis.Podtochki; }, 0},
        {"Kelo_Dis", "Dopyln_M", {1, 2, 3, 4, 5, 6, 7, 8, 9},
         [](ContentStore& s) -> Group<QString>& { return s.Kelo_Dis.Dopyln_M; }, 0},
        {"Kelo_Par", "Reklama_Par", {1, 2, 3}, [](ContentStore& s) -> Group<QString>& { return s.Kelo_Par.Reklama_Par; },
         0},
        {"Kelo_Glos", "Glos", {}, [](ContentStore& s) -> Group<QString>& { return s.Kelo_Glos.Glos; }, 0},
    };
    return kinds;
}

const QStringList& storeFolders() {
    static const QStringList folders = {"Kelo_Dis", "Kelo_Gra", "Kelo_Par", "Kelo_Glos", "Kelo_Zad", "Kelo", "Kelo_n"};
    return folders;
}

const QString kPictureList = QStringLiteral("pictures.lst");
const QString kPictureTexts = QStringLiteral("picture_texts.lst");

// A file or folder of the compiled-in lesson. Qt keeps them in a tree in
// the program: asked there, they cost none of a file's or a folder
// listing's machinery.
class ResourceEntry : public QResource {
public:
    using QResource::QResource;
    using QResource::children;
    using QResource::isDir;
};

// The names in a folder, by name, without hidden ones. Nothing else is asked
// of the entries: for a compiled-in lesson that would read every file's
// first pages, the pictures' too.
QStringList entryNames(const QString& folder) {
    QStringList names = folder.startsWith(u':')
                            ? ResourceEntry(folder).children()
                            : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeIf([](const QString& name) { return name.startsWith(u'.'); });
    std::sort(names.begin(), names.end());
    return names;
}

// N of "<prefix>N.<extension>", N of one to three digits; -1 for any other name.
int numberedName(const QString& name, const QString& prefix, const QString& extension) {
    const qsizetype digits = name.size() - prefix.size() - extension.size() - 1;
    if (digits < 1 || digits > 3 || !name.startsWith(prefix) || !name.endsWith(u'.' + extension)) return -1;
    const QStringView number = QStringView(name).mid(prefix.size(), digits);
    for (QChar c : number)
        if (c < u'0' || c > u'9') return -1;
    return number.toInt();
}

bool isImageName(const QString& name) {
    for (const char* extension : {".jpg", ".jpeg", ".gif"})
        if (name.endsWith(QLatin1String(extension), Qt::CaseInsensitive)) return true;
    return false;
}

// The bytes of a file; none when it cannot be read. A compiled-in file is
// read in place, where it lies in the program.
std::optional<QByteArray> readBytes(const QString& file) {
    if (file.startsWith(u':')) {
        const ResourceEntry resource(file);
        if (!resource.isValid() || resource.isDir()) return std::nullopt;
        return resource.uncompressedData();
    }
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}

// The rows of a list file; none when it cannot be read or is not UTF-8.
std::optional<QStringList> readRows(const QString& file) {
    const std::optional<QByteArray> bytes = readBytes(file);
    return bytes ? listFileRows(*bytes) : std::nullopt;
}

// The ways to read a member when it is first asked for.
std::function<RowList()> listReader(const QString& file) {
    return [file] { return RowList(readRows(file).value_or(QStringList())); };
}
std::function<QString()> textReader(const QString& file) {
    return [file] { return listFileText(readRows(file).value_or(QStringList())); };
}
// The plan's viewing times and the menu's states need only the texts'
// lengths: counted from the bytes, with no text decoded.
std::function<qsizetype()> textSize(const QString& file) {
    return [file] { return listFileTextLength(readBytes(file).value_or(QByteArray())); };
}

// The numbered slot files of a folder and their numbers, for a group that
// finds its members when first asked for them. Other names are passed
// over: only the compiled-in lesson is found so, and its tests read it whole.
std::vector<std::pair<int, QString>> slotFiles(const QString& folder, const QString& extension) {
    std::vector<std::pair<int, QString>> files;
    for (const QString& name : entryNames(folder)) {
        const int number = numberedName(name, QString(), extension);
        if (number >= 0) files.emplace_back(number, folder + u'/' + name);
    }
    return files;
}

// Loads one lesson folder; keeps the first error and stops there.
class Loader {
public:
    // readAll: whether every file is read now and checked, to refuse one
    // that does not decode; otherwise a picture is read when first shown and
    // a text not needed to start the lesson when first asked for.
    Loader(const QString& root, ContentStore& out, bool readAll) : m_root(root), m_out(out), m_readAll(readAll) {}

    bool run();
    QString error() const { return m_error; }

private:
    bool fail(const QString& message) {
        m_error = message;
        return false;
    }
    QString path(const QString& relative) const { return m_root + u'/' + relative; }

    bool readText(const QString& relative, QStringList* lines);
    bool loadStore(const QString& store);
    bool loadSlotFolder(const QString& store, const QString& name);
    bool loadList(const QString& relative, const ListGroupKind& kind, int number);
    bool loadText(const QString& relative, const TextGroupKind& kind, int number);
    bool loadPictures(const QStringList& imageFiles);
    bool loadPictureTexts();
    bool checkRequired();

    QString m_root;
    ContentStore& m_out;
    bool readLater(int from, int number) const { return !m_readAll && from >= 0 && number >= from; }

    bool m_readAll;
    QString m_error;
    std::set<QString> m_loaded;  // "Name(n)" of every list and slot read so far
};

const ListGroupKind* findList(const QString& store, const QString& name) {
    for (const auto& kind : listGroups())
        if (kind.store == store && kind.name == name) return &kind;
    return nullptr;
}

const TextGroupKind* findText(const QString& store, const QString& name) {
    for (const auto& kind : textGroups())
        if (kind.store == store && kind.name == name) return &kind;
    return nullptr;
}

bool Loader::readText(const QString& relative, QStringList* lines) {
    const std::optional<QByteArray> bytes = readBytes(path(relative));
    if (!bytes) return fail(QStringLiteral("%1: cannot be read").arg(relative));
    const std::optional<QStringList> rows = listFileRows(*bytes);
    if (!rows) return fail(QStringLiteral("%1: not valid UTF-8 text").arg(relative));
    *lines = *rows;
    return true;
}

bool Loader::loadList(const QString& relative, const ListGroupKind& kind, int number) {
    const QString key = kind.name + u'(' + QString::number(number) + u')';
    if (!m_loaded.insert(key).second) return fail(QStringLiteral("%1: %2 is given twice").arg(relative, key));
    if (readLater(kind.readLaterFrom, number)) {
        kind.of(m_out).setLater(number, listReader(path(relative)));
        return true;
    }
    QStringList rows;
    if (!readText(relative, &rows)) return false;
    kind.of(m_out)(number) = RowList(rows);
    return true;
}

bool Loader::loadText(const QString& relative, const TextGroupKind& kind, int number) {
    const QString key = kind.name + u'(' + QString::number(number) + u')';
    if (!m_loaded.insert(key).second) return fail(QStringLiteral("%1: %2 is given twice").arg(relative, key));
    if (readLater(kind.readLaterFrom, number)) {
        const QString file = path(relative);
        kind.of(m_out).setLater(number, textReader(file), textSize(file));
        return true;
    }
    QStringList lines;
    if (!readText(relative, &lines)) return false;
    kind.of(m_out)(number) = listFileText(lines);
    return true;
}

bool Loader::loadSlotFolder(const QString& store, const QString& name) {
    const ListGroupKind* list = findList(store, name);
    const TextGroupKind* text = findText(store, name);
    const QString folder = store + u'/' + name;
    if (readLater(list ? list->readLaterFrom : text->readLaterFrom, 0)) {
        const QString where = path(folder);
        if (list)
            list->of(m_out).setFinder([where](Group<RowList>& g) {
                for (const auto& [number, file] : slotFiles(where, QStringLiteral("lst"))) g.setLater(number, listReader(file));
            });
        else
            text->of(m_out).setFinder([where](Group<QString>& g) {
                for (const auto& [number, file] : slotFiles(where, QStringLiteral("txt")))
                    g.setLater(number, textReader(file), textSize(file));
            });
        return true;
    }
    const QString wanted = list ? QStringLiteral("lst") : QStringLiteral("txt");
    for (const QString& fileName : entryNames(path(folder))) {
        const QString relative = folder + u'/' + fileName;
        const int number = numberedName(fileName, QString(), wanted);
        // Asking costs a lookup for each file; the compiled-in lesson's are
        // checked by its tests.
        if (number < 0 || (m_readAll && !QFileInfo(path(relative)).isFile()))
            return fail(QStringLiteral("%1: unexpected file (slots of %2 are named like 1.%3)").arg(relative, name, wanted));
        if (list ? !loadList(relative, *list, number) : !loadText(relative, *text, number)) return false;
    }
    return true;
}

bool Loader::loadStore(const QString& store) {
    if (!QDir(path(store)).exists()) return fail(QStringLiteral("%1: folder is missing").arg(store));
    QStringList imageFiles;
    bool hasPictureList = false;
    bool hasPictureTexts = false;
    for (const QString& fileName : entryNames(path(store))) {
        const QString relative = store + u'/' + fileName;
        // Told by its name, as asking a compiled-in picture anything about
        // itself reads the pages it lies on.
        if (store == u"Kelo_Gra" && isImageName(fileName)) {
            imageFiles << fileName;
            continue;
        }
        if (QFileInfo(path(relative)).isDir()) {
            if (!findList(store, fileName) && !findText(store, fileName))
                return fail(QStringLiteral("%1: unexpected folder").arg(relative));
            if (!loadSlotFolder(store, fileName)) return false;
            continue;
        }
        if (store == u"Kelo_Gra" && fileName == kPictureList) {
            hasPictureList = true;
            continue;
        }
        if (store == u"Kelo_Gra" && fileName == kPictureTexts) {
            hasPictureTexts = true;
            continue;
        }
        const ListGroupKind* kind = nullptr;
        int number = -1;
        for (const auto& k : listGroups()) {
            if (k.store != store) continue;
            number = numberedName(fileName, k.name + u'_', QStringLiteral("lst"));
            if (number >= 0) {
                kind = &k;
                break;
            }
        }
        if (!kind) return fail(QStringLiteral("%1: unexpected file").arg(relative));
        if (!loadList(relative, *kind, number)) return false;
    }
    if (store == u"Kelo_Gra") {
        if (!hasPictureList) return fail(QStringLiteral("Kelo_Gra/%1 is missing").arg(kPictureList));
        if (!loadPictures(imageFiles)) return false;
        if (hasPictureTexts && !loadPictureTexts()) return false;
    }
    return true;
}

// pictures.lst: one slot a line, "G 1 table.jpg 4500 3300" (group, number,
// file, display width and height in twips) or "W 1 -" for a slot with no
// picture. Empty lines and lines starting with '#' are skipped.
bool Loader::loadPictures(const QStringList& imageFiles) {
    const QString listPath = QStringLiteral("Kelo_Gra/") + kPictureList;
    QStringList lines;
    if (!readText(listPath, &lines)) return false;

    // Every slot without a picture is the one blank picture, so that a
    // comparison with Grafika_W(1) tells an absent picture.
    const auto blank = std::make_shared<const Picture>();
    std::set<QString> used;
    std::set<QString> slots;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QString where = QStringLiteral("%1 line %2").arg(listPath).arg(i + 1);
        const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
        bool numberOk = false;
        const int number = f.size() >= 3 ? f[1].toInt(&numberOk) : 0;
        if (f.size() < 3 || (f[0] != u"G" && f[0] != u"W") || !numberOk || number < 1)
            return fail(QStringLiteral("%1: expected \"G|W number file width height\" or \"G|W number -\"").arg(where));
        if (!slots.insert(f[0] + QString::number(number)).second)
            return fail(QStringLiteral("%1: slot %2 %3 is given twice").arg(where, f[0]).arg(number));
        Group<PictureRef>& group = f[0] == u"G" ? m_out.Kelo_Gra.Grafika_G : m_out.Kelo_Gra.Grafika_W;
        if (f[2] == u"-") {
            if (f.size() != 3) return fail(QStringLiteral("%1: a slot without a picture has no size").arg(where));
            group(number) = blank;
            continue;
        }
        bool wOk = false, hOk = false;
        const int width = f.size() == 5 ? f[3].toInt(&wOk) : 0;
        const int height = f.size() == 5 ? f[4].toInt(&hOk) : 0;
        if (!wOk || !hOk || width <= 0 || height <= 0)
            return fail(QStringLiteral("%1: expected a display width and height in twips").arg(where));
        if (!imageFiles.contains(f[2]))
            return fail(QStringLiteral("%1: picture file Kelo_Gra/%2 is missing").arg(where, f[2]));
        auto picture = std::make_shared<Picture>();
        const QString file = path(QStringLiteral("Kelo_Gra/") + f[2]);
        if (m_readAll) {
            QFile disk(file);
            if (!disk.open(QIODevice::ReadOnly)) return fail(QStringLiteral("Kelo_Gra/%1: cannot be read").arg(f[2]));
            picture->encoded = disk.readAll();
            // Only the header is read here; the picture is decoded when shown.
            QBuffer buffer(&picture->encoded);
            QImageReader reader(&buffer);
            if (!reader.canRead() || !reader.size().isValid())
                return fail(QStringLiteral("Kelo_Gra/%1: the picture does not decode").arg(f[2]));
        } else {
            picture->file = file;
        }
        picture->width = width;
        picture->height = height;
        group(number) = picture;
        used.insert(f[2]);
    }
    for (const QString& name : imageFiles)
        if (!used.count(name)) return fail(QStringLiteral("Kelo_Gra/%1: not named in %2").arg(name, kPictureList));
    for (int w = 1; w <= 3; ++w)
        if (!m_out.Kelo_Gra.Grafika_W.has(w))
            return fail(QStringLiteral("%1: slot W %2 is missing").arg(listPath).arg(w));
    if (m_out.Kelo_Gra.Grafika_W(1) != blank)
        return fail(QStringLiteral("%1: W 1 is the blank picture and must be \"W 1 -\"").arg(listPath));
    return true;
}

// picture_texts.lst: one picture a line, "G 1 what it shows" (group, number,
// text). Empty lines and lines starting with '#' are skipped.
bool Loader::loadPictureTexts() {
    const QString listPath = QStringLiteral("Kelo_Gra/") + kPictureTexts;
    QStringList lines;
    if (!readText(listPath, &lines)) return false;
    std::set<QString> given;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QString where = QStringLiteral("%1 line %2").arg(listPath).arg(i + 1);
        // "G|W number text", the number of one to three digits, blanks between.
        qsizetype at = 1;
        const auto skipBlanks = [&] {
            const qsizetype from = at;
            while (at < line.size() && line[at] == u' ') ++at;
            return at > from;
        };
        const QString kind = line.left(1);
        bool ok = skipBlanks();
        const qsizetype digitsFrom = at;
        while (at < line.size() && line[at] >= u'0' && line[at] <= u'9') ++at;
        const QString digits = line.mid(digitsFrom, at - digitsFrom);
        ok = ok && digits.size() >= 1 && digits.size() <= 3 && skipBlanks() && at < line.size();
        const QString text = line.mid(at);
        if ((kind != u"G" && kind != u"W") || !ok)
            return fail(QStringLiteral("%1: expected \"G|W number text\"").arg(where));
        const int number = digits.toInt();
        const QString slot = kind + u' ' + digits;
        if (!given.insert(slot).second) return fail(QStringLiteral("%1: slot %2 is given twice").arg(where, slot));
        Group<PictureRef>& group = kind == u"G" ? m_out.Kelo_Gra.Grafika_G : m_out.Kelo_Gra.Grafika_W;
        if (!group.has(number) || !group(number) || !group(number)->hasImage())
            return fail(QStringLiteral("%1: slot %2 has no picture").arg(where, slot));
        auto described = std::make_shared<Picture>(*group(number));
        described->text = text;
        group(number) = described;
    }
    return true;
}

// Groups read only when first asked for are not asked here: asking would
// list a folder that waits to be listed. That is the compiled-in lesson
// alone, which its tests read whole.
bool Loader::checkRequired() {
    for (const auto& kind : listGroups())
        for (int n : kind.required)
            if (!readLater(kind.readLaterFrom, 0) && !kind.of(m_out).has(n))
                return fail(QStringLiteral("%1/%2_%3.lst is missing").arg(kind.store, kind.name).arg(n));
    for (const auto& kind : textGroups())
        for (int n : kind.required)
            if (!readLater(kind.readLaterFrom, 0) && !kind.of(m_out).has(n))
                return fail(QStringLiteral("%1/%2/%3.txt is missing").arg(kind.store, kind.name).arg(n));
    return true;
}

bool Loader::run() {
    if (!QDir(m_root).exists()) return fail(QStringLiteral("the folder does not exist"));
    for (const QString& store : storeFolders())
        if (!loadStore(store)) return false;
    return checkRequired();
}

bool loadLesson(const QString& root, ContentStore& out, QString* error, bool readAll) {
    ContentStore loaded;
    Loader loader(root, loaded, readAll);
    if (!loader.run()) {
        if (error) *error = QStringLiteral("lesson content in %1: %2").arg(root, loader.error());
        return false;
    }
    out = std::move(loaded);
    return true;
}

}  // namespace

bool ContentStore::load(const QString& root, ContentStore& out, QString* error) {
    return loadLesson(root, out, error, true);
}

ContentStore ContentStore::delivered() {
    ContentStore store;
    QString error;
    // The lesson is compiled in and tested as delivered: failing here is a
    // fault of the build, not something a user can mend. Its tests read
    // every file of it, so what the start does not need is not read here
    // but when first asked for: the pictures (a header read would bring in
    // the pages around it, every picture's) and the texts, of which the
    // start needs only the lengths of some.
    if (!loadLesson(QStringLiteral(":/content"), store, &error, false)) qFatal("%s", qPrintable(error));
    return store;
}

}  // namespace setor
