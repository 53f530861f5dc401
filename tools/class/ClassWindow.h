#pragma once
// The window "Класът": the class folder's lesson runs as a table that
// sorts and filters, a pupil's answer to a problem with its check, names
// for the pupils, and the table to keep (CSV, PDF).
#include <QMainWindow>

#include "ClassRows.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QTableView;
class QTimer;

namespace setor {

class ClassScanner;
class ClassTable;
class CodeView;

class ClassWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ClassWindow(QWidget* parent = nullptr);
    ~ClassWindow() override;

    // Watches this folder and remembers it for the next start.
    void openFolder(const QString& folder);
    QString folder() const { return m_folder; }
    ClassTable* table() const { return m_table; }
    QTableView* view() const { return m_view; }

    bool exportCsv(const QString& path, QChar separator);
    bool exportPdf(const QString& path);
    void nameCurrentPupil(const QString& name);

    // The last folder the view had open, if any.
    static QString rememberedFolder();

private:
    void buildMenu();
    void chooseFolder();
    void chooseExport(int kind);
    void askName();
    void showPupil();
    void showAnswer();
    int currentRow() const;
    void setStatus(bool folderOk);

    QString m_folder;
    ClassScanner* m_scanner = nullptr;
    ClassTable* m_table;
    QSortFilterProxyModel* m_sorted;
    QTableView* m_view;
    QLineEdit* m_filter;
    QComboBox* m_problem;
    QLabel* m_check;
    CodeView* m_answer;
    QLabel* m_status;
    QTimer* m_clock;
    bool m_folderOk = true;
    bool m_folderKnown = false;
    ResultsEntry m_shown;
};

}  // namespace setor
