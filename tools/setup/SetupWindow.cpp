/*
 * Builds the main window of the setup tool over one SetupDocument: five pages of controls, a file
 * line, open and save buttons, and a file menu. Controls push each edit straight into the
 * document's setters. The document's changed() signal drives refresh(), which writes the
 * document's values back into the controls; fileChanged() drives refreshFile() for the title and
 * file line. refresh() blocks signals or relies on signals that fire only on user input, so
 * writing values back does not call the setters again. Open and close first pass through
 * mayDiscard, which offers to save unsaved changes. Message boxes get their button captions here
 * in Bulgarian through ask().
 */
#include "SetupWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <limits>

#include "SetupDocument.h"
#include "SetupTables.h"

namespace setor {

namespace {

// Used as the title of the window and of every message box.
const QString kTitle = QStringLiteral("Настройка на урока");

// Cells are edited in a spin box that cannot leave the cell's limits.
class SpinDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The spin box takes the limits the model reports for the cell, so a value typed here always
    // passes the range check in setData. The column header becomes its accessible name.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        auto* spin = new QSpinBox(parent);
        spin->setRange(index.data(MinimumRole).toInt(), index.data(MaximumRole).toInt());
        spin->setAccessibleName(index.model()->headerData(index.column(), Qt::Horizontal).toString());
        return spin;
    }
};

// Word wrap lets long explanations follow the window's width instead of widening it.
QLabel* wrapped(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// The label names its control for the keyboard (Alt and the letter) and
// for a screen reader, with the text a person sees.
QLabel* labelFor(const QString& text, QWidget* control, QWidget* parent) {
    // The buddy makes Alt and the marked letter move focus to the control.
    auto* label = new QLabel(text, parent);
    label->setBuddy(control);
    // The accessible name drops the & marker and a trailing colon; for example, "Задачи в у&рока:"
    // becomes "Задачи в урока".
    QString seen = text;
    seen.remove(QLatin1Char('&'));
    if (seen.endsWith(QLatin1Char(':'))) seen.chop(1);
    control->setAccessibleName(seen);
    return label;
}

// Every table edits through SpinDelegate and allows a single selected cell.
QTableView* table(QAbstractItemModel* model, QWidget* parent) {
    auto* view = new QTableView(parent);
    view->setModel(model);
    view->setItemDelegate(new SpinDelegate(view));
    view->verticalHeader()->hide();
    // Tab leaves the table; the arrows move between its cells.
    view->setTabKeyNavigation(false);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed starts editing as soon as a digit is typed, as the problems page text promises
    // alongside F2.
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    view->horizontalHeader()->setStretchLastSection(true);
    view->resizeColumnsToContents();
    return view;
}

// The caption writes the version with a period; a comma typed as in
// Bulgarian is taken as one.
class VersionSpinBox : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;
    // The comma is replaced in the text itself, so the box shows a period once the comma is
    // accepted.
    QValidator::State validate(QString& text, int& pos) const override {
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        return QDoubleSpinBox::validate(text, pos);
    }
    // The conversion also accepts a comma, for text that reaches it without passing through
    // validate.
    double valueFromText(const QString& text) const override {
        QString period = text;
        return QDoubleSpinBox::valueFromText(period.replace(QLatin1Char(','), QLatin1Char('.')));
    }
};

// Yes/No/Cancel style questions with Bulgarian buttons whatever Qt's catalogue holds.
int ask(QWidget* parent, QMessageBox::Icon icon, const QString& text,
        std::initializer_list<std::pair<QString, QMessageBox::ButtonRole>> buttons, int defaultButton, int escapeButton) {
    // Returns the index in buttons of the button that was clicked, with defaultButton and
    // escapeButton as indexes into the same list. Pressing Escape clicks the escape button, so the
    // result is its index.
    QMessageBox box(icon, kTitle, text, QMessageBox::NoButton, parent);
    QList<QPushButton*> made;
    for (const auto& [caption, role] : buttons) made << box.addButton(caption, role);
    box.setDefaultButton(made[defaultButton]);
    box.setEscapeButton(made[escapeButton]);
    box.exec();
    return int(made.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
}

}  // namespace

// All pages are built before refresh() and refreshFile() run, because both write into widgets that
// the builders create.
SetupWindow::SetupWindow(SetupDocument& document, QWidget* parent) : QMainWindow(parent), m_document(document) {
    setObjectName(QStringLiteral("SetupWindow"));
    buildMenu();
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    m_pages = new QTabWidget(central);
    m_pages->addTab(buildSwitchesPage(), QStringLiteral("&Възможности"));
    m_pages->addTab(buildProblemsPage(), QStringLiteral("&Задачи"));
    m_pages->addTab(buildPlanPage(), QStringLiteral("&План"));
    m_pages->addTab(buildVersionPage(), QStringLiteral("В&ерсия"));
    m_pages->addTab(buildClassPage(), QStringLiteral("&Клас"));
    layout->addWidget(m_pages);

    auto* bottom = new QHBoxLayout;
    m_fileLabel = new QLabel(central);
    m_fileLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bottom->addWidget(m_fileLabel, 1);
    auto* openButton = new QPushButton(QStringLiteral("Отвори…"), central);
    auto* saveButton = new QPushButton(QStringLiteral("Запис"), central);
    auto* saveAsButton = new QPushButton(QStringLiteral("Запис като…"), central);
    connect(openButton, &QPushButton::clicked, this, &SetupWindow::chooseAndOpen);
    connect(saveButton, &QPushButton::clicked, this, &SetupWindow::save);
    connect(saveAsButton, &QPushButton::clicked, this, &SetupWindow::chooseAndSaveAs);
    bottom->addWidget(openButton);
    bottom->addWidget(saveButton);
    bottom->addWidget(saveAsButton);
    layout->addLayout(bottom);
    setCentralWidget(central);

    // From here on, the document's signals drive every later update of the pages and the file
    // line.
    connect(&m_document, &SetupDocument::changed, this, &SetupWindow::refresh);
    connect(&m_document, &SetupDocument::fileChanged, this, &SetupWindow::refreshFile);
    refresh();
    refreshFile();
    resize(1100, 720);
}

// The menu actions call the same slots as the buttons at the bottom of the window.
void SetupWindow::buildMenu() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
    QAction* open = file->addAction(QStringLiteral("&Отвори…"), this, &SetupWindow::chooseAndOpen);
    open->setShortcut(QKeySequence::Open);
    QAction* save = file->addAction(QStringLiteral("&Запис"), this, &SetupWindow::save);
    save->setShortcut(QKeySequence::Save);
    QAction* saveAs = file->addAction(QStringLiteral("Запис &като…"), this, &SetupWindow::chooseAndSaveAs);
    // Save As and Quit get explicit key combinations next to the standard Open and Save shortcuts.
    saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    file->addSeparator();
    QAction* quit = file->addAction(QStringLiteral("&Изход"), this, &QWidget::close);
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

}

// Switches are laid out in three groups, each in the order lessonSwitches() lists them. Each check
// box sends its number to setSwitch when toggled and is kept in m_switches for refresh().
QWidget* SetupWindow::buildSwitchesPage() {
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    // Tab goes to the switches themselves; the area follows them.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(wrapped(QStringLiteral("Всеки ключ включва или изключва една възможност на урока. "
                                             "Под всеки ключ е казано какво прави включен и изключен."),
                              page));
    for (SwitchGroup group : {SwitchGroup::LessonWindow, SwitchGroup::ProblemsWindow, SwitchGroup::Leaving}) {
        auto* box = new QGroupBox(switchGroupTitle(group), page);
        auto* boxLayout = new QVBoxLayout(box);
        const std::vector<SwitchInfo>& all = lessonSwitches();
        for (size_t i = 0; i < all.size(); ++i) {
            const SwitchInfo& s = all[i];
            if (s.group != group) continue;
            const QString description = QStringLiteral("Включен: %1. Изключен: %2.")
                                            .arg(QString::fromUtf8(s.on), QString::fromUtf8(s.off));
            auto* check = new QCheckBox(QStringLiteral("Ключ %1 – %2").arg(s.number).arg(QString::fromUtf8(s.title)), box);
            check->setObjectName(QStringLiteral("switch_%1").arg(s.number));
            const QString together = QString::fromUtf8(s.together);
            // A screen reader hears the on and off descriptions, plus the shared note when the
            // switch acts together with others.
            check->setAccessibleDescription(together.isEmpty() ? description : description + QLatin1Char(' ') + together);
            const int n = s.number;
            connect(check, &QCheckBox::toggled, this, [this, n](bool on) { m_document.setSwitch(n, on); });
            m_switches[n] = check;
            boxLayout->addWidget(check);
            auto* detail = wrapped(description, box);
            detail->setContentsMargins(24, 0, 0, 0);
            boxLayout->addWidget(detail);
            // Switches that act together are told so once, after the last of them.
            const bool lastTogether = i + 1 == all.size() || QString::fromUtf8(all[i + 1].together) != together;
            if (!together.isEmpty() && lastTogether) {
                auto* note = wrapped(QStringLiteral("<i>%1</i>").arg(together.toHtmlEscaped()), box);
                note->setContentsMargins(24, 0, 0, 0);
                boxLayout->addWidget(note);
            }
            // The notes that follow the switches they depend on.
            QLabel** live = n == 16 ? &m_tasksNote : n == 23 ? &m_informationNote : n == 31 ? &m_deliveryNote : nullptr;
            // live points to the member that refresh() fills for switches 16, 23 and 31. Any other
            // switch gets no live note.
            if (live) {
                *live = wrapped(QString(), box);
                (*live)->setContentsMargins(24, 0, 0, 6);
                boxLayout->addWidget(*live);
            }
        }
        layout->addWidget(box);
    }
    layout->addStretch();
    scroll->setWidget(page);
    return scroll;
}

// The two spin boxes carry kept and listed. Their limits are also kept in step by refresh() from
// the document.
QWidget* SetupWindow::buildProblemsPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_kept = new QSpinBox(page);
    m_kept->setObjectName(QStringLiteral("kept"));
    // The upper limit of kept comes from the lesson, matching the clamp in setKept.
    m_kept->setRange(0, maxKept(m_document.facts()));
    m_listed = new QSpinBox(page);
    m_listed->setObjectName(QStringLiteral("listed"));
    auto* keptLabel = labelFor(QStringLiteral("Задачи в у&рока:"), m_kept, page);
    auto* listedLabel = labelFor(QStringLiteral("От тях в основния &списък (другите са в „Допълнително“):"), m_listed, page);
    form->addRow(keptLabel, m_kept);
    form->addRow(listedLabel, m_listed);
    layout->addLayout(form);
    // valueChanged goes straight to the setters. refresh() then sets m_listed's maximum to the new
    // kept value.
    connect(m_kept, &QSpinBox::valueChanged, this, [this](int v) { m_document.setKept(v); });
    connect(m_listed, &QSpinBox::valueChanged, this, [this](int v) { m_document.setListed(v); });

    layout->addWidget(wrapped(
        QStringLiteral("Ниво 2 умножава времето на задачата и закъснението на упътването по 10, ниво 3 по 1000. "
                       "Упътването идва, когато изминалото време, мерено спрямо неумноженото време на задачата, "
                       "стигне умноженото закъснение, затова при ниво 2 и 3 то идва преди самия край само с "
                       "отрицателно закъснение: при ниво 2 около -0,4 × времето дава упътване по средата, при ниво 3 "
                       "време 2 и закъснение -1. Колоните вдясно показват отброяването и момента, в който упътването "
                       "наистина се появява, и каква част от отброяването е минала дотогава. Стойност се променя с "
                       "F2 или направо с цифри."),
        page));
    // Starts empty. refresh() fills it and shows it only while switch 5 is off.
    m_hintNote = wrapped(QString(), page);
    layout->addWidget(m_hintNote);
    // The table model is parented to the page and follows the document through its changed()
    // signal.
    m_problems = table(new ProblemTableModel(m_document, page), page);
    m_problems->setObjectName(QStringLiteral("problems"));
    auto* tableLabel = labelFor(QStringLiteral("&Таблица на задачите:"), m_problems, page);
    layout->addWidget(tableLabel);
    layout->addWidget(m_problems, 1);
    return page;
}

// Holds the hour choice, the point table and the total. All three are updated by refresh().
QWidget* SetupWindow::buildPlanPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(wrapped(
        QStringLiteral("Всяка точка от плана има време за разглеждане. Файлът пази скорост на четене в стотни от "
                       "секундата на знак: време = знаци × скорост / 100 + 2 секунди, закръглено. Задайте времето "
                       "в секунди и програмата избира скоростта, която дава най-близкото възможно време; или "
                       "задайте скоростта пряко."),
        page));
    // One choice spreads the lesson over class hours: today's points and
    // the main problem list together.
    auto* hourForm = new QFormLayout;
    m_hour = new QComboBox(page);
    m_hour->setObjectName(QStringLiteral("hour"));
    hourForm->addRow(labelFor(QStringLiteral("Днешният &час:"), m_hour, page), m_hour);
    layout->addLayout(hourForm);
    // Item 0 is the whole plan and item i is lesson hour i-1, so setHour(i - 1) gets -1 for the
    // whole plan. The extra "other spread" item after the hours fails the test and sets nothing.
    // For example, with 3 hours, items 0 to 3 act and item 4 does not.
    connect(m_hour, &QComboBox::activated, this, [this](int i) {
        if (i <= m_document.facts().hours.size()) m_document.setHour(i - 1);
    });
    m_points = table(new PointTableModel(m_document, page), page);
    m_points->setObjectName(QStringLiteral("points"));
    // The title column takes the spare width instead of the last column.
    m_points->horizontalHeader()->setStretchLastSection(false);
    m_points->horizontalHeader()->setSectionResizeMode(PointTableModel::Title, QHeaderView::Stretch);
    auto* tableLabel = labelFor(QStringLiteral("&Точки от плана:"), m_points, page);
    layout->addWidget(tableLabel);
    layout->addWidget(m_points, 1);
    m_planTotal = wrapped(QString(), page);
    m_planTotal->setObjectName(QStringLiteral("planTotal"));
    layout->addWidget(m_planTotal);
    return page;
}

// Holds the version, the release date and the read-only caption the lesson window will show.
QWidget* SetupWindow::buildVersionPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_version = new VersionSpinBox(page);
    m_version->setObjectName(QStringLiteral("version"));
    // The C locale makes the spin box write the version with a period, as the caption does.
    m_version->setLocale(QLocale::c());
    m_version->setDecimals(2);
    // The upper limit keeps the version in hundredths within int32_t.
    m_version->setRange(0, std::numeric_limits<int32_t>::max() / 100.0);
    m_version->setSingleStep(0.01);
    m_date = new QDateEdit(page);
    m_date->setObjectName(QStringLiteral("date"));
    m_date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // The date range matches the years that setDate accepts.
    m_date->setDateRange(QDate(1000, 1, 1), QDate(9999, 12, 31));
    m_date->setCalendarPopup(true);
    m_caption = new QLineEdit(page);
    m_caption->setObjectName(QStringLiteral("caption"));
    m_caption->setReadOnly(true);
    m_caption->setMinimumWidth(640);
    auto* versionLabel = labelFor(QStringLiteral("Вер&сия:"), m_version, page);
    auto* dateLabel = labelFor(QStringLiteral("&Дата на издаване:"), m_date, page);
    auto* captionLabel = labelFor(QStringLiteral("За&главие на прозореца на урока:"), m_caption, page);
    form->addRow(versionLabel, m_version);
    form->addRow(dateLabel, m_date);
    form->addRow(captionLabel, m_caption);
    layout->addLayout(form);
    layout->addWidget(wrapped(QStringLiteral("Версията и датата се показват в заглавието на прозореца на урока, както "
                                             "е написано горе."),
                              page));
    layout->addStretch();
    connect(m_version, &QDoubleSpinBox::valueChanged, this,
            [this](double v) { m_document.setVersion(int(qRound64(v * 100))); });
    connect(m_date, &QDateEdit::dateChanged, this, [this](const QDate& d) { m_document.setDate(d); });
    return page;
}

// The hours to choose from: the whole plan, the lesson's own hours, and a
// spread of the file's that is none of them.
void SetupWindow::refreshHour() {
    // Item 0 is the whole plan, followed by one item per lesson hour. An extra last item appears
    // only while the file holds a spread that is none of them.
    QStringList items{QStringLiteral("цялата тема в един час")};
    for (const LessonHour& h : m_document.facts().hours) items << hourTitle(h);
    const int hour = m_document.hour();
    if (hour == -2) {
        QList<int> today;
        for (int k = 1; k <= m_document.facts().points(); ++k)
            if (m_document.pointToday(k)) today << k;
        items << QStringLiteral("друго разпределение: точки %1, задачи 1-%2").arg(pointListText(today)).arg(m_document.listed());
    }
    // The combo box's signals stay blocked while it is refilled and its index is set. The combo
    // box acts on activated, so these changes do not call setHour.
    const QSignalBlocker block(m_hour);
    QStringList shown;
    for (int i = 0; i < m_hour->count(); ++i) shown << m_hour->itemText(i);
    // The items are rebuilt only when their texts differ, so an ordinary edit does not clear and
    // refill the list.
    if (shown != items) {
        m_hour->clear();
        m_hour->addItems(items);
    }
    // The current index maps -1 to 0, hour i to i + 1, and -2 to the extra last item.
    m_hour->setCurrentIndex(hour == -2 ? int(items.size()) - 1 : hour + 1);
}

// The line edit and the chooser button both set the document's class folder. An empty field means
// none of the lesson's own.
QWidget* SetupWindow::buildClassPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    m_classFolder = new QLineEdit(page);
    m_classFolder->setObjectName(QStringLiteral("classFolder"));
    m_classFolder->setMinimumWidth(480);
    auto* label = labelFor(QStringLiteral("Па&пка на класа:"), m_classFolder, page);
    auto* choose = new QPushButton(QStringLiteral("&Избор…"), page);
    choose->setAccessibleName(QStringLiteral("Избор на папка на класа"));
    row->addWidget(label);
    row->addWidget(m_classFolder, 1);
    row->addWidget(choose);
    layout->addLayout(row);
    layout->addWidget(wrapped(
        QStringLiteral("Урокът записва резултатите на ученика (докъде е стигнал в плана, задачите, проверките и "
                       "отговорите) в папката на урока и, ако тук е посочена папка на класа, и в нея, за да ги вижда "
                       "учителят в „Класът“. Папката може да е споделена в мрежата (например \\\\УЧИТЕЛ\\Сетор) или "
                       "монтирана (Samba, NFS). Ако тя липсва или не може да се пише в нея, урокът продължава и опитва "
                       "отново по-късно. Празно поле: важи настройката на компютъра, ако администраторът е задал такава."),
        page));
    layout->addStretch();
    // textEdited fires only on typing, not on setText, so refresh() writing the folder back does
    // not call the setter.
    connect(m_classFolder, &QLineEdit::textEdited, this, [this](const QString& t) { m_document.setClassFolder(t); });
    connect(choose, &QPushButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Папка на класа"),
                                                                 m_classFolder->text(), QFileDialog::DontUseNativeDialog |
                                                                                            QFileDialog::ShowDirsOnly);
        // An empty result means the dialog was cancelled, and the folder stays as it was.
        if (folder.isEmpty()) return;
        m_document.setClassFolder(QDir::toNativeSeparators(folder));
    });
    return page;
}

// Each control is written only when it differs from the document. Spin boxes, check boxes, the
// version and the date are written under a QSignalBlocker, so refresh() does not re-enter the
// setters.
void SetupWindow::refresh() {
    for (auto& [n, check] : m_switches) {
        if (check->isChecked() == m_document.switchOn(n)) continue;
        const QSignalBlocker block(check);
        check->setChecked(m_document.switchOn(n));
    }
    // on is indexed by switch number. Slot 0 is unused, so on[n] is switch n.
    std::array<bool, 41> on{};
    for (int n = 1; n <= 40; ++n) on[size_t(n)] = m_document.switchOn(n);
    m_tasksNote->setText(tasksMenuNote(on[13], on[16]));
    m_informationNote->setText(informationItemsNote(on));
    // The delivery note is shown in bold when deliveryMatches reports false for switch 31's state.
    // Its text is escaped before the bold tags are added.
    const bool matches = deliveryMatches(on[31]);
    m_deliveryNote->setText(matches ? deliveryNote(on[31])
                                    : QStringLiteral("<b>%1</b>").arg(deliveryNote(on[31]).toHtmlEscaped()));

    auto setSpin = [](QSpinBox* spin, int value) {
        if (spin->value() == value) return;
        const QSignalBlocker block(spin);
        spin->setValue(value);
    };
    setSpin(m_kept, m_document.kept());
    // The listed maximum is updated to the new kept before listed's value is set.
    m_listed->setMaximum(m_document.kept());
    setSpin(m_listed, m_document.listed());
    refreshHour();
    // The hint note is emptied and hidden while switch 5 is on.
    m_hintNote->setText(on[5] ? QString()
                              : QStringLiteral("<b>Ключ 5 е изключен: по време на отброяването упътване не идва.</b>"));
    m_hintNote->setVisible(!on[5]);

    // The total is shown in bold only when the plan is longer than the lesson; the text is escaped
    // first.
    m_planTotal->setText(m_document.planTooLong() ? QStringLiteral("<b>%1</b>").arg(m_document.planTotal().toHtmlEscaped())
                                                  : m_document.planTotal());
    // qFuzzyCompare cannot compare with zero, so 1 is added to both sides. For example, 0 against
    // 0.0 becomes 1 against 1.
    const double version = m_document.version() / 100.0;
    if (!qFuzzyCompare(m_version->value() + 1, version + 1)) {
        const QSignalBlocker block(m_version);
        m_version->setValue(version);
    }
    // An invalid document date leaves the editor's current date in place.
    if (m_date->date() != m_document.date() && m_document.date().isValid()) {
        const QSignalBlocker block(m_date);
        m_date->setDate(m_document.date());
    }
    m_caption->setText(m_document.caption());
    // setText does not emit textEdited, so this write-back stays out of the document's setter.
    if (m_classFolder->text() != m_document.classFolder()) m_classFolder->setText(m_document.classFolder());
}

// Qt replaces the [*] in the title with its modified marker while setWindowModified is true.
void SetupWindow::refreshFile() {
    const QString path = m_document.path();
    setWindowTitle(QStringLiteral("%1 – %2[*]").arg(kTitle, QFileInfo(path).fileName()));
    setWindowModified(m_document.isModified());
    QString state;
    // "Not yet saved" is tested before "changes not saved", so a path with no file on disk always
    // reads as not yet saved.
    if (!QFileInfo::exists(path)) state = QStringLiteral(" (още не е записан)");
    else if (m_document.isModified()) state = QStringLiteral(" (промените не са записани)");
    m_fileLabel->setText(QStringLiteral("Файл: %1%2").arg(QDir::toNativeSeparators(path), state));
}

void SetupWindow::warn(const QString& text) { QMessageBox::warning(this, kTitle, text); }

// Warns either about an unusable file, now replaced by the defaults, or about values moved into
// their limits. A file that was simply missing gives no message.
void SetupWindow::openFolder(const QString& folder) {
    const SetupDocument::Opened opened = m_document.openFolder(folder);
    if (!opened.problem.isEmpty())
        warn(QStringLiteral("%1.\n\nТози файл не може да се използва. Отворени са настройките по подразбиране; файлът "
                            "не е променен, а „Запис“ ще го замени с тях.")
                 .arg(opened.problem));
    else if (!opened.adjusted.isEmpty())
        warn(QStringLiteral("Някои стойности във файла са извън границите на настройките и са приведени до най-близката "
                            "допустима:\n– %1\n\nФайлът не е променен, докато не изберете „Запис“.")
                 .arg(opened.adjusted.join(QStringLiteral("\n– "))));
}

// Returns true only when the file itself was opened. Choosing the defaults instead still returns
// false.
bool SetupWindow::openFile(const QString& path) {
    const SetupDocument::Opened opened = m_document.open(path);
    if (opened.opened) {
        if (!opened.adjusted.isEmpty())
            warn(QStringLiteral("Някои стойности във файла са извън границите на настройките и са приведени до "
                                "най-близката допустима:\n– %1\n\nФайлът не е променен, докато не изберете „Запис“.")
                     .arg(opened.adjusted.join(QStringLiteral("\n– "))));
        return true;
    }
    const int answer = ask(this, QMessageBox::Warning,
                           QStringLiteral("%1.\n\nТози файл не може да се използва. Да се отворят ли вместо него "
                                          "настройките по подразбиране?")
                               .arg(opened.problem),
                           {{QStringLiteral("Настройките по подразбиране"), QMessageBox::AcceptRole},
                            {QStringLiteral("Отказ"), QMessageBox::RejectRole}},
                           0, 1);
    // openDefaults keeps the chosen path, so Save would then replace the unusable file with the
    // defaults.
    if (answer == 0) m_document.openDefaults(path);
    return false;
}

// The document sets the reason on failure, and the error box shows it.
bool SetupWindow::save() {
    QString problem;
    if (m_document.save(&problem)) return true;
    QMessageBox::critical(this, kTitle, QStringLiteral("Не е записано: %1.").arg(problem));
    return false;
}

// The lesson reads only one file name, so any other name asks first, with Cancel as both the
// default and the Escape button.
bool SetupWindow::saveAs(const QString& path) {
    const QString lessonName = m_document.facts().fileName();
    if (QFileInfo(path).fileName() != lessonName) {
        const int answer = ask(this, QMessageBox::Question,
                               QStringLiteral("Урокът чете само файл с име %1 в своята папка. Да се запише ли все пак "
                                              "като %2?")
                                   .arg(lessonName, QFileInfo(path).fileName()),
                               {{QStringLiteral("Запис"), QMessageBox::AcceptRole},
                                {QStringLiteral("Отказ"), QMessageBox::RejectRole}},
                               1, 1);
        if (answer != 0) return false;
    }
    QString problem;
    if (m_document.saveAs(path, &problem)) return true;
    QMessageBox::critical(this, kTitle, QStringLiteral("Не е записано: %1.").arg(problem));
    return false;
}

// Returns true when it is fine to go on: nothing unsaved, a successful save, or a choice to
// discard. Cancel, Escape or a failed save keep the changes and return false.
bool SetupWindow::mayDiscard() {
    if (!m_document.isModified()) return true;
    const int answer = ask(this, QMessageBox::Question,
                           QStringLiteral("Настройките в %1 не са записани. Да се запишат ли?")
                               .arg(QDir::toNativeSeparators(m_document.path())),
                           {{QStringLiteral("Запис"), QMessageBox::AcceptRole},
                            {QStringLiteral("Без запис"), QMessageBox::DestructiveRole},
                            {QStringLiteral("Отказ"), QMessageBox::RejectRole}},
                           0, 2);
    // With Save chosen, a failed save returns false, so the open or close that asked does not go
    // ahead.
    if (answer == 0) return save();
    return answer == 1;
}

// mayDiscard runs before the dialog, so unsaved changes are settled first. The dialog starts in
// the current file's folder.
void SetupWindow::chooseAndOpen() {
    if (!mayDiscard()) return;
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Отваряне на конфигурационен файл"), QFileInfo(m_document.path()).absolutePath(),
        QStringLiteral("Конфигурационен файл на урока (*.UFG *.ufg);;Всички файлове (*)"), nullptr,
        QFileDialog::DontUseNativeDialog);
    if (!path.isEmpty()) openFile(path);
}

// No mayDiscard is needed here, because saving as keeps the document's values; the dialog offers
// the current path.
void SetupWindow::chooseAndSaveAs() {
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Запис като"), m_document.path(),
        QStringLiteral("Конфигурационен файл на урока (*.UFG *.ufg)"), nullptr, QFileDialog::DontUseNativeDialog);
    if (!path.isEmpty()) saveAs(path);
}

// The window closes only when mayDiscard allows it; otherwise the close event is ignored and the
// window stays open.
void SetupWindow::closeEvent(QCloseEvent* event) {
    if (mayDiscard()) event->accept();
    else event->ignore();
}

}  // namespace setor
