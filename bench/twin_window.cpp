// The yardstick for the lesson's start: its first screen built directly in
// Qt, with no lesson logic. A maximized window with the same six menus, the
// topic and text boxes with their labels, the plan of 23 rows, one of the
// lesson's JPEG pictures (compiled in, as the lesson's are) and Qt's
// Bulgarian translation installed, in the lesson's fonts and colours.
//
// With --ticking it is also the yardstick for the idle CPU: a 100 ms timer,
// as the lesson's, and a label given the next number every tenth tick,
// as the countdown is. No lesson logic and no clipboard: what is left is
// what any Qt window with such a timer and label costs.
#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

namespace {

// A menu bar above the client surface, as a plain top-level widget.
class Window : public QWidget {
public:
    QMenuBar* menus = new QMenuBar(this);
    QWidget* client = new QWidget(this);

protected:
    void resizeEvent(QResizeEvent*) override {
        const int bar = menus->sizeHint().height();
        menus->setGeometry(0, 0, width(), bar);
        client->setGeometry(0, bar, width(), height() - bar);
    }
};

const QFont& lessonFont() {
    static const QFont font(QStringLiteral("Times New Roman"), 12);
    return font;
}

void colour(QWidget* w, QPalette::ColorRole back, QColor backColour, QPalette::ColorRole text, QColor textColour) {
    QPalette p = w->palette();
    p.setColor(back, backColour);
    p.setColor(text, textColour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QLabel* label(QWidget* parent, const QString& caption, QRect where) {
    auto* l = new QLabel(caption, parent);
    l->setGeometry(where);
    l->setFont(lessonFont());
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    colour(l, QPalette::Window, QColor(192, 0, 0), QPalette::WindowText, Qt::black);
    return l;
}

QPlainTextEdit* textBox(QWidget* parent, const QString& text, QRect where) {
    auto* t = new QPlainTextEdit(text, parent);
    t->setGeometry(where);
    t->setFont(lessonFont());
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    colour(t, QPalette::Base, QColor(0, 128, 0), QPalette::Text, Qt::black);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTranslator translator;
    if (translator.load(QLocale(QLocale::Bulgarian, QLocale::Bulgaria), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator);

    Window window;
    window.setWindowTitle(QStringLiteral("twin window"));
    QMenuBar* menus = window.menus;
    for (const char* caption : {"Изход", "Фокус", "Цвят/шрифт", "Задачи/Речник"}) menus->addAction(QString::fromUtf8(caption));
    menus->actions().last()->setEnabled(false);
    QMenu* info = menus->addMenu(QStringLiteral("Информация за урока"));
    for (int i = 1; i <= 9; ++i) info->addAction(QStringLiteral("Точка %1 от информацията").arg(i));
    QMenu* authors = menus->addMenu(QStringLiteral("Автори"));
    for (const char* caption : {"Спонсор", "Автор на урока", "За програмата"}) authors->addAction(QString::fromUtf8(caption));
    QWidget* client = window.client;
    colour(client, QPalette::Window, QColor(128, 0, 0), QPalette::WindowText, Qt::black);

    label(client, QStringLiteral("Тема"), QRect(7, 11, 49, 28));
    textBox(client, QStringLiteral("Двумерни масиви в C++"), QRect(77, 11, 667, 60));
    label(client, QStringLiteral("План"), QRect(7, 80, 49, 28));
    auto* plan = new QListWidget(client);
    plan->setGeometry(77, 80, 667, 80);
    plan->setFont(lessonFont());
    colour(plan, QPalette::Base, QColor(0, 128, 0), QPalette::Text, QColor(201, 206, 206));
    for (int i = 1; i <= 23; ++i) plan->addItem(QStringLiteral("%1. Точка %1 от плана на урока").arg(i));

    auto* picture = new QLabel(client);
    picture->setGeometry(10, 168, 103, 144);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(QPixmap(QStringLiteral(":/twin/picture.jpg")));
    textBox(client, QStringLiteral("Съдържание на избраната точка/подточка от урока"), QRect(123, 167, 624, 287))
        ->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    QTimer timer;
    int ticks = 0;
    if (app.arguments().contains(QStringLiteral("--ticking"))) {
        QLabel* clock = label(client, QStringLiteral("0"), QRect(7, 120, 49, 28));
        QObject::connect(&timer, &QTimer::timeout, clock, [clock, &ticks] {
            if (++ticks % 10 == 0) clock->setText(QString::number(ticks / 10));
        });
        timer.start(100);
    }

    // The lesson window's design size (11880 x 8190 twips and its menu bar)
    // before it is maximized: without a window manager, as in bench/run.sh,
    // both windows stay at that size and draw as many pixels.
    window.resize(792, 565);
    window.showMaximized();
    return QApplication::exec();
}
