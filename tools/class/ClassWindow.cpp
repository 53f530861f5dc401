/*
 * Builds the main window around a ClassTable seen through a sorting and filtering proxy, with a
 * splitter that holds the table above an answer pane. openFolder() replaces the ClassScanner,
 * empties the table and wires the scanner's signals to the table and the status line. A separate 5
 * s timer recomputes the time-based cells. Selecting a row fills the problem box and the answer
 * view, and a new version of the selected row's file does the same. Names typed by the teacher
 * reach the table at once and the folder through the scanner; exports write the table's source
 * rows as CSV or PDF.
 */
#include "ClassWindow.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "ClassPdf.h"
#include "ClassScanner.h"
#include "ClassTable.h"
#include "CodeView.h"

namespace setor {

namespace {
const QString kTitle = QStringLiteral("Класът");
// The folder is polled once a second. kClockMs sets how often time-dependent texts such as idle
// times are recomputed.
constexpr int kScanMs = 1000;
constexpr int kClockMs = 5000;

// Settings live under a fixed organisation and application name and are read and written through a
// fresh QSettings object each time.
QSettings settings() { return QSettings(QStringLiteral("Setor"), QStringLiteral("setor-class")); }

QLabel* labelFor(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    // The buddy makes the label's & shortcut move the focus to the widget.
    label->setBuddy(buddy);
    return label;
}
}  // namespace

ClassWindow::ClassWindow(QWidget* parent)
    : QMainWindow(parent),
      m_table(new ClassTable([] { return QDateTime::currentMSecsSinceEpoch(); }, this)),
      m_sorted(new QSortFilterProxyModel(this)),
      m_clock(new QTimer(this)) {
    setWindowTitle(kTitle);
    m_sorted->setSourceModel(m_table);
    m_sorted->setSortRole(ClassTable::SortRole);
    // Filter column -1 matches the typed text against every column, ignoring case.
    m_sorted->setFilterKeyColumn(-1);
    m_sorted->setFilterCaseSensitivity(Qt::CaseInsensitive);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* filterRow = new QHBoxLayout;
    m_filter = new QLineEdit(central);
    m_filter->setObjectName(QStringLiteral("filter"));
    m_filter->setClearButtonEnabled(true);
    filterRow->addWidget(labelFor(QStringLiteral("&Търсене:"), m_filter, central));
    filterRow->addWidget(m_filter, 1);
    layout->addLayout(filterRow);

    auto* split = new QSplitter(Qt::Vertical, central);
    m_view = new QTableView(split);
    m_view->setObjectName(QStringLiteral("pupils"));
    m_view->setAccessibleName(QStringLiteral("Ученици"));
    m_view->setModel(m_sorted);
    m_view->setSortingEnabled(true);
    // The initial sort is ascending by the pupil column. Like every sort here, it uses SortRole
    // and not the display text.
    m_view->sortByColumn(ColPupil, Qt::AscendingOrder);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setTabKeyNavigation(false);
    m_view->verticalHeader()->hide();
    // The problem column takes what is left: it also says why a file is damaged.
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_view->horizontalHeader()->setSectionResizeMode(ColProblem, QHeaderView::Stretch);

    auto* answerBox = new QWidget(split);
    auto* answerLayout = new QVBoxLayout(answerBox);
    auto* problemRow = new QHBoxLayout;
    m_problem = new QComboBox(answerBox);
    m_problem->setObjectName(QStringLiteral("problem"));
    m_check = new QLabel(answerBox);
    m_check->setObjectName(QStringLiteral("check"));
    m_check->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Tab focus lets a keyboard or screen reader user reach the check text and select it.
    m_check->setFocusPolicy(Qt::TabFocus);
    problemRow->addWidget(labelFor(QStringLiteral("&Задача:"), m_problem, answerBox));
    problemRow->addWidget(m_problem);
    problemRow->addWidget(m_check, 1);
    answerLayout->addLayout(problemRow);
    m_answer = new CodeView(answerBox);
    m_answer->setObjectName(QStringLiteral("answer"));
    m_answer->setAccessibleName(QStringLiteral("Отговор"));
    answerLayout->addWidget(m_answer, 1);
    split->addWidget(m_view);
    split->addWidget(answerBox);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);
    setCentralWidget(central);
    m_status = new QLabel(this);
    statusBar()->addWidget(m_status, 1);
    buildMenu();

    connect(m_filter, &QLineEdit::textChanged, m_sorted, &QSortFilterProxyModel::setFilterFixedString);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &ClassWindow::showPupil);
    // The clock changes times, not answers: the answer pane follows the file only.
    connect(m_table, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from) {
        const PupilRow* row = m_table->row(from.row());
        if (from.row() == currentRow() && row && row->entry != m_shown) showPupil();
    });
    // Changing the problem redraws only the answer, not the problem list.
    connect(m_problem, &QComboBox::currentIndexChanged, this, &ClassWindow::showAnswer);
    connect(m_clock, &QTimer::timeout, m_table, &ClassTable::refreshTimes);
    m_clock->start(kClockMs);
    resize(1100, 700);
}

ClassWindow::~ClassWindow() = default;

void ClassWindow::buildMenu() {
    QMenu* folder = menuBar()->addMenu(QStringLiteral("&Папка"));
    folder->addAction(QStringLiteral("&Отвори…"), QKeySequence::Open, this, &ClassWindow::chooseFolder);
    folder->addAction(QStringLiteral("&Име на ученика…"), QKeySequence(Qt::Key_F2), this, &ClassWindow::askName);
    folder->addSeparator();
    folder->addAction(QStringLiteral("&Изход"), QKeySequence::Quit, this, &QWidget::close);
    QMenu* save = menuBar()->addMenu(QStringLiteral("&Запис"));
    // The kind argument of chooseExport is 0 for comma CSV, 1 for semicolon CSV and 2 for PDF.
    save->addAction(QStringLiteral("Таблица CSV, разделител &запетая…"), this, [this] { chooseExport(0); });
    save->addAction(QStringLiteral("Таблица CSV, разделител &точка и запетая…"), this, [this] { chooseExport(1); });
    save->addAction(QStringLiteral("&Обобщение PDF за печат…"), this, [this] { chooseExport(2); });
}

QString ClassWindow::rememberedFolder() { return settings().value(QStringLiteral("folder")).toString(); }

void ClassWindow::openFolder(const QString& folder) {
    // The old scanner is deleted first so its signals stop before the table is emptied; on the
    // first call it is null and delete does nothing. The table is cleared by reporting every
    // current file as gone, so the views get proper row removals.
    delete m_scanner;
    m_table->apply({}, [this] {
        QStringList all;
        for (const PupilRow& row : m_table->rows()) all << row.entry.file;
        return all;
    }());
    // Names are cleared too. The new folder's names arrive later through namesRead.
    m_table->setNames({});
    m_folder = folder;
    settings().setValue(QStringLiteral("folder"), folder);
    setWindowTitle(QStringLiteral("%1 — %2").arg(kTitle, QDir::toNativeSeparators(folder)));
    m_scanner = new ClassScanner(folder, kScanMs, this);
    connect(m_scanner, &ClassScanner::scanned, this,
            [this](const std::vector<ResultsEntry>& changed, const QStringList& gone, bool ok) {
                m_table->apply(changed, gone);
                setStatus(ok);
            });
    connect(m_scanner, &ClassScanner::namesRead, m_table, &ClassTable::setNames);
    connect(m_scanner, &ClassScanner::namesSaved, this, [this](bool ok) {
        if (!ok)
            QMessageBox::warning(this, kTitle,
                                 QStringLiteral("Имената не са записани: в папката на класа не може да се пише."));
    });
    // With m_folderKnown false, the first scan result always updates the status line, whichever
    // way it goes.
    m_folderKnown = false;
    m_status->setText(QStringLiteral("Папката се чете…"));
}

// Said only when it changes: a status line that repeats itself is noise.
void ClassWindow::setStatus(bool folderOk) {
    if (m_folderKnown && folderOk == m_folderOk) return;
    m_folderKnown = true;
    m_folderOk = folderOk;
    m_status->setText(folderOk ? QStringLiteral("Папката се следи; редовете се обновяват сами.")
                               : QStringLiteral("Папката на класа не е достъпна; опитва се отново."));
}

void ClassWindow::chooseFolder() {
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Папка на класа"), m_folder,
                                                             QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    // An empty string means the dialog was cancelled.
    if (!folder.isEmpty()) openFolder(folder);
}

// Maps the view's current index back to the source model. With no current row this gives -1, which
// ClassTable::row turns into null.
int ClassWindow::currentRow() const { return m_sorted->mapToSource(m_view->currentIndex()).row(); }

void ClassWindow::askName() {
    const PupilRow* row = m_table->row(currentRow());
    // Only rows with results can be named, because the key is built from their machine and user.
    if (!row || !row->entry.results) return;
    bool ok = false;
    const QString name = QInputDialog::getText(
        this, kTitle,
        QStringLiteral("Име за %1 / %2 (празно: компютърът и потребителят):")
            .arg(row->entry.results->machine, row->entry.results->user),
        QLineEdit::Normal, row->name, &ok);
    // ok is false on Cancel, so only an accepted dialog changes the names. An accepted empty text
    // removes the pupil's name.
    if (ok) nameCurrentPupil(name);
}

void ClassWindow::nameCurrentPupil(const QString& name) {
    const PupilNames names = m_table->namesWith(currentRow(), name);
    m_table->setNames(names);
    // With no scanner, that is no folder open, the names change only in memory.
    if (m_scanner) m_scanner->saveNames(names);
}

void ClassWindow::showPupil() {
    const PupilRow* row = m_table->row(currentRow());
    m_shown = row ? row->entry : ResultsEntry();
    // The previous problem is remembered by its number, so moving to another pupil keeps the same
    // problem when that pupil has it too.
    const int wanted = m_problem->currentData().toInt();
    // Signals are blocked while the combo box is rebuilt, so showAnswer runs once at the end
    // instead of on every clear and add.
    const QSignalBlocker block(m_problem);
    m_problem->clear();
    // Only problems the pupil opened or answered are listed, each with its number as item data.
    if (row && row->entry.results)
        for (const ProblemRecord& p : row->entry.results->problems)
            if (p.opened || !p.answer.isEmpty())
                m_problem->addItem(QStringLiteral("%1. %2").arg(p.number).arg(p.title), p.number);
    const int keep = m_problem->findData(wanted);
    // When the previous problem is missing, the first item is chosen, or -1 when the list is
    // empty.
    m_problem->setCurrentIndex(keep >= 0 ? keep : (m_problem->count() ? 0 : -1));
    showAnswer();
}

void ClassWindow::showAnswer() {
    const PupilRow* row = m_table->row(currentRow());
    const ProblemRecord* p =
        row && row->entry.results ? row->entry.results->problem(m_problem->currentData().toInt()) : nullptr;
    if (!p) {
        // With a row but no problem, the check line is blank. With no row, it asks for a pupil to
        // be chosen.
        m_check->setText(row ? QString() : QStringLiteral("Изберете ученик."));
        // The answer is cleared only when it holds text, which avoids needless redraws.
        if (!m_answer->toPlainText().isEmpty()) m_answer->clear();
        return;
    }
    // The last element of checks is shown as the latest check.
    QString check = p->checks.empty() ? QStringLiteral("Без проверка") : QStringLiteral("Последна проверка: %1").arg(checkText(p->checks.back()));
    if (p->hint) check += QStringLiteral("; видял упътването");
    if (p->solution) check += QStringLiteral("; видял авторското решение");
    m_check->setText(check);
    // setPlainText runs only when the text differs, so a refresh with the same answer leaves the
    // view as it is.
    if (m_answer->toPlainText() != p->answer) m_answer->setPlainText(p->answer);
    m_answer->setAccessibleName(QStringLiteral("Отговор на задача %1").arg(p->number));
}

void ClassWindow::chooseExport(int kind) {
    const bool pdf = kind == 2;
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Запис"), QDir::home().filePath(pdf ? QStringLiteral("klasat.pdf") : QStringLiteral("klasat.csv")),
        pdf ? QStringLiteral("PDF (*.pdf)") : QStringLiteral("CSV (*.csv)"), nullptr, QFileDialog::DontUseNativeDialog);
    if (path.isEmpty()) return;
    const bool ok = pdf ? exportPdf(path) : exportCsv(path, kind == 0 ? QChar(u',') : QChar(u';'));
    if (!ok) QMessageBox::critical(this, kTitle, QStringLiteral("%1 не е записан.").arg(QDir::toNativeSeparators(path)));
}

bool ClassWindow::exportCsv(const QString& path, QChar separator) {
    // The CSV is built from the source model's rows, so the view's sorting and filter do not
    // affect it. The same holds for the PDF below.
    return saveWhole(path, classCsv(m_table->rows(), separator));
}

bool ClassWindow::exportPdf(const QString& path) { return writeClassPdf(path, m_table->rows(), m_folder); }

}  // namespace setor
