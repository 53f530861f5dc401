#pragma once
// The delivered lesson in real widgets, with scripted services: the
// configuration file, message boxes and files are the test's.
#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <gtest/gtest.h>

#include "lesson/App.h"
#include "qt/QtFrontEnd.h"
#include "services/ConfigSettings.h"
#include "support/ScriptedServices.h"

namespace setor::test {

// The classroom configuration file, from its settings; edit changes the
// settings text first.
inline QByteArray classroomConfig(const std::function<void(QString&)>& edit = {}) {
    QFile f(QStringLiteral(SETOR_SOURCE_DIR "/config/classroom.settings"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(f.readAll());
    if (edit) edit(text);
    SettingsError e;
    const auto file = parseSettings(text, &e);
    EXPECT_TRUE(file.has_value()) << e.reason.toStdString();
    return file ? file->serialize() : QByteArray();
}

struct RealLesson {
    explicit RealLesson(bool configured = true, const QByteArray& config = classroomConfig())
        : app(services.services(), ContentStore::delivered()), ui(app) {
        if (configured) services.files.files[QStringLiteral("MASIVI2D.UFG")] = config;
        app.setObserver(&ui);
        app.start();
        QApplication::processEvents();
    }
    ~RealLesson() { app.setObserver(nullptr); }
    template <class W>
    W* widget(const Control& c) {
        return qobject_cast<W*>(ui.widget(c));
    }
    ScriptedServices services;
    App app;
    QtFrontEnd ui;
};

inline QStringList rowsOf(QListWidget* w) {
    QStringList rows;
    for (int i = 0; i < w->count(); ++i) rows << w->item(i)->text();
    return rows;
}

}  // namespace setor::test
