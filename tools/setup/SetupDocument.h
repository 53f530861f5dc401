#pragma once
// The configuration the setup window edits: loaded from a file or the
// defaults, changed value by value within the limits, saved whole. No
// widgets here; the window only shows it.
#include <QDate>
#include <QObject>
#include <QStringList>

#include "services/ConfigFile.h"
#include "services/SettingsMeaning.h"

namespace setor {

class SetupDocument : public QObject {
    Q_OBJECT
public:
    SetupDocument(LessonFacts facts, ConfigFile defaults, QObject* parent = nullptr);

    const LessonFacts& facts() const { return m_facts; }
    const ConfigFile& file() const { return m_file; }
    QString path() const { return m_path; }
    // What is shown differs from what is on disk at path (also when nothing is there yet).
    bool isModified() const { return m_modified; }

    struct Opened {
        bool opened = false;
        QString problem;       // why the file could not be used
        QStringList adjusted;  // values brought into the limits
    };
    // Opens a configuration file. When it cannot be used the document stays as it was.
    Opened open(const QString& path);
    // The defaults, to be saved at path.
    void openDefaults(const QString& path);
    // The folder's configuration file, or the defaults when there is none or
    // it cannot be used (then problem says why).
    Opened openFolder(const QString& folder);

    bool save(QString* problem);
    bool saveAs(const QString& path, QString* problem);

    // Every value, held to its limits on the way in.
    bool switchOn(int n) const;
    void setSwitch(int n, bool on);
    int kept() const;
    void setKept(int kept);  // the main list shrinks with it
    int listed() const;
    void setListed(int listed);
    int level(int k) const;
    void setLevel(int k, int level);
    int hintDelay(int k) const;
    void setHintDelay(int k, int seconds);
    int budget(int k) const;
    void setBudget(int k, int seconds);
    int pointRate(int k) const;
    void setPointRate(int k, int rate);
    int pointSeconds(int k) const;
    void setPointSeconds(int k, int seconds);  // the nearest time the rate allows
    bool pointEditable(int k) const { return k <= m_facts.configuredPoints(); }
    // The class hour: -1 the whole plan at once, otherwise an hour of the
    // lesson's own (facts().hours); a file may also hold another spread,
    // which is none of them (-2).
    int hour() const;
    void setHour(int index);
    bool pointToday(int k) const;
    int version() const;  // hundredths
    void setVersion(int hundredths);
    QDate date() const;
    void setDate(const QDate& date);
    // The class folder the lesson writes its results into (page "Клас");
    // empty: none of its own, the machine's setting applies.
    QString classFolder() const { return m_classFolder; }
    void setClassFolder(const QString& folder);

    // What the values mean.
    QString countdown(int k) const;
    QString hintMoment(int k) const;
    QString place(int k) const;  // main list, "Допълнително", or not in the lesson
    int planSeconds() const;  // today's points
    QString planTotal() const;
    bool planTooLong() const { return planSeconds() > kLessonMinutes * 60; }
    QString caption() const;

Q_SIGNALS:
    void changed();      // a value
    void fileChanged();  // the path, the saved state, or a whole new file

private:
    void replace(const ConfigFile& file, const QString& path, bool modified);
    void edit(int16_t& field, int value);
    void edit(int32_t& field, int value);
    void touched();

    LessonFacts m_facts;
    ConfigFile m_defaults;
    ConfigFile m_file;
    QString m_path;
    QString m_classFolder;
    bool m_modified = false;
};

}  // namespace setor
