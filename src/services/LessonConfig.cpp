// Reading the lesson configuration file at start-up.
#include "lesson/App.h"
#include "lesson/Kelo.h"
#include "platform/TextNumber.h"
#include "problems/Kelo_n.h"
#include "services/ConfigFile.h"
#include "services/Messages.h"

namespace setor {

// Loads the lesson's fixed-size configuration file, named from the lesson stem in the store plus
// ".UFG", and spreads its records over the lesson's lists. Load_Lesson_Config checks that the file
// exists, has the right size and parses, then uses record 4 to find faults. On any fault it shows
// a box through Greska_Otgowor1 and returns before anything is applied. Otherwise each record in
// turn goes to Apply_Config_Record through the shared m_configRecord, which Decode_Config_Name
// also reads.
int Kelo::ReportFileStatus(const QString& filespec) { return m_app.services().files->exists(filespec) ? 1 : 0; }

// Decodes whatever record sits in m_configRecord. It gives the record-4 name only while record 4
// is loaded, as it is at both calls in this file.
QString Kelo::Decode_Config_Name() const { return descrambleConfigName(m_configRecord, m_configRecord.NameLength); }

// A malformed file is refused whole, before anything is applied, so no
// half-applied state is left behind: a name longer than its 15 bytes, or a
// negative number of kept problems.
void Kelo::Load_Lesson_Config() {
    Services& services = m_app.services();
    ContentStore& store = m_app.store();
    const QString stem = store.Kelo_Gra.Spi_GR(2).row(0);
    const QString name = stem + QStringLiteral(".UFG");
    if (ReportFileStatus(name) < 1) {
        Greska_Otgowor1(services, 1);
        return;
    }
    if (services.files->size(name) != ConfigFileSize) {
        Greska_Otgowor1(services, 3);
        return;
    }
    services.files->setArchiveOnly(name);
    const std::optional<QByteArray> bytes = services.files->readAll(name);
    const std::optional<ConfigFile> file = bytes ? ConfigFile::parse(*bytes) : std::nullopt;
    if (!file) {  // unreadable, or changed size since it was measured
        Greska_Otgowor1(services, 3);
        return;
    }
    m_configRecord = file->record(4);
    const ConfigFault fault = configFault(*file, stem);
    if (fault == ConfigFault::NameLength) {
        Greska_Otgowor1(services, 3);
        return;
    }
    // The decoded name is written before the foreign-lesson check, so it is already on display
    // when that refusal appears.
    List_Ur(3).setList(1, Decode_Config_Name());
    if (fault == ConfigFault::ForeignLesson) {
        Greska_Otgowor1(services, 1);
        return;
    }
    if (fault == ConfigFault::NegativeKept) {
        Greska_Otgowor1(services, 3);
        return;
    }
    // Record 1 holds the number of problems kept. The index is trimmed first because
    // Apply_Config_Record takes its row limit from the index size. For example, 30 rows after row
    // 0 and a kept number of 25 leave 25 rows, so every record then writes at most 25 problem
    // rows.
    m_configRecord = file->record(1);
    RowList& index = store.Kelo_Zad.Uslowie_L(0);
    while (index.count() - 1 > m_configRecord.Number) index.removeLast();
    // Record 1 is applied again here. Each pass loads record n first, because Apply_Config_Record
    // reads only m_configRecord.
    for (int n = 1; n <= ConfigRecordCount; ++n) {
        m_configRecord = file->record(n);
        Apply_Config_Record(n);
    }
}

void Kelo::Apply_Config_Record(int n) {
    ContentStore& store = m_app.store();
    RowList& index = store.Kelo_Zad.Uslowie_L(0);
    // M is the number of index rows after row 0. perProblem stops at 40 and at M, so with M = 25
    // only rows 1 to 25 of a list change.
    const int M = index.count() - 1;
    const ConfigRecord& r = m_configRecord;
    Kelo_n& problems = m_app.kelo_n();
    auto perProblem = [&](RowList& list, auto text) {
        for (int i = 0; i < 40 && i < M; ++i) list.setRow(i + 1, text(r.Values[size_t(i)]));
    };
    switch (n) {
    case 1: {
        ListBox& copy = problems.List_Un(4);
        copy.clear();
        copy.addItem(QStringLiteral(" "));
        RowList& switches = store.Kelo_Par.Otgowori(2);
        for (int i = 0; i < 40; ++i) {
            // Only the low bit counts: 6 gives "0" and 7 gives "1". The copy list starts with a
            // blank item, so its item i matches row i.
            const QString d = QString::number(r.Values[size_t(i)] & 1);
            switches.setRow(i + 1, d);
            copy.addItem(d);
        }
        break;
    }
    case 2: {
        // Keeps the last decimal digit, so 47 gives "7". In C++ a negative value keeps its sign,
        // so -13 gives "-3".
        perProblem(store.Kelo_Glos.Wremena(4), [](int16_t v) { return QString::number(v % 10); });
        index.setRow(0, QString::number(r.Number));
        ListBox& list = problems.List_Un(1);
        list.clear();
        // Never more rows than kept problems: a larger number would only add
        // empty rows that show no problem, and a huge one would hang the start.
        for (int row = 1; row <= r.Number && row <= M; ++row) list.addItem(index.row(row));
        // The caption counts index rows that are not listed: 31 index rows and 20 listed items
        // give "+ 10 задачи".
        if (list.listCount() < index.count())
            problems.mnu_All_zadachi->setCaption(QStringLiteral("+ ") +
                                                 QString::number(index.count() - list.listCount() - 1) +
                                                 QStringLiteral(" задачи"));
        break;
    }
    case 3:
        perProblem(store.Kelo_Glos.Wremena(0), [](int16_t v) { return QString::number(v); });
        List_Ur(3).setList(3, decimalWithSign(r.Number));
        break;
    case 4:
        perProblem(store.Kelo_Glos.Wremena(1), [](int16_t v) { return QString::number(v); });
        List_Ur(3).setList(1, Decode_Config_Name());
        List_Ur(3).setList(10, decimalWithSign(r.Number));
        break;
    case 5: {
        RowList& times = store.Kelo_Glos.Wremena(2);
        // Bounded by both 40 and PointCount. PointOtherHour is filled from slot 1, and slot 0 is
        // left as it was.
        for (int i = 0; i < 40 && i < PointCount; ++i) {
            times.setRow(i + 1, decimalText(pointViewingSeconds(store.Kelo_Dis.Podtochki.sizeOf(i + 1), r.Values[size_t(i)])));
            PointOtherHour[size_t(i + 1)] = pointOfAnotherHour(r.Values[size_t(i)]);
        }
        break;
    }
    default:
        break;
    }
}

}  // namespace setor
