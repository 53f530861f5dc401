#pragma once
// The window "Настройка на урока": four pages over a setup document, the
// file menu, and the questions before anything is lost.
#include <QMainWindow>
#include <array>
#include <map>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QTableView;

namespace setor {

class SetupDocument;

class SetupWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit SetupWindow(SetupDocument& document, QWidget* parent = nullptr);

    // Opens the folder's configuration file, or the defaults, telling the
    // teacher why when a file was there but could not be used.
    void openFolder(const QString& folder);

    // The menu's commands; each asks what it must and reports failures.
    bool openFile(const QString& path);
    bool save();
    bool saveAs(const QString& path);

    QTabWidget* pages() const { return m_pages; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildSwitchesPage();
    QWidget* buildProblemsPage();
    QWidget* buildPlanPage();
    QWidget* buildVersionPage();
    QWidget* buildClassPage();
    void buildMenu();
    void refresh();
    void refreshHour();
    void refreshFile();
    bool mayDiscard();
    void chooseAndOpen();
    void chooseAndSaveAs();
    void warn(const QString& text);

    SetupDocument& m_document;
    QTabWidget* m_pages = nullptr;
    std::map<int, QCheckBox*> m_switches;
    QLabel* m_tasksNote = nullptr;
    QLabel* m_informationNote = nullptr;
    QLabel* m_deliveryNote = nullptr;
    QSpinBox* m_kept = nullptr;
    QSpinBox* m_listed = nullptr;
    QLabel* m_hintNote = nullptr;
    QTableView* m_problems = nullptr;
    QComboBox* m_hour = nullptr;
    QTableView* m_points = nullptr;
    QLabel* m_planTotal = nullptr;
    QDoubleSpinBox* m_version = nullptr;
    QDateEdit* m_date = nullptr;
    QLineEdit* m_caption = nullptr;
    QLineEdit* m_classFolder = nullptr;
    QLabel* m_fileLabel = nullptr;
};

}  // namespace setor
