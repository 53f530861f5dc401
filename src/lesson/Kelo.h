#pragma once
// The lesson window: topic, plan, point text and picture, ribbons, menus.
#include <array>
#include <cstdint>

#include "platform/Form.h"
#include "platform/Group.h"
#include "presentation/Layout.h"
#include "services/ConfigFile.h"

namespace setor {

class App;

class Kelo : public Form {
public:
    explicit Kelo(App& app);

    ControlArray<TextBox> Text_U;        // 0 topic, 1 main text, 2 hidden carrier
    ControlArray<Label> Label_U;         // 0 "План", 1 and 2 over the ribbons, 3 "Тема"
    ControlArray<PictureBox> Picture_Ur; // 0 point picture
    ControlArray<ListBox> List_Ur;       // 0 visible plan, 1 working register, 2 ordering, 3 lesson register
    ControlArray<Shape> Shape_Lenta;     // 0,1 vertical ribbon; 2,3 horizontal ribbon
    Timer* Timer1 = nullptr;
    Timer* Timer_Rezultati = nullptr;  // writes the results file after a change

    Menu* Izhod = nullptr;
    Menu* mnu_Fokus = nullptr;
    Menu* mnu_Cwqt = nullptr;
    Menu* mnu_Wyprosi = nullptr;
    Menu* mnu_Sydyrv_plan = nullptr;
    ControlArray<Menu> Sydyrv_pla;       // 1..9
    Menu* awtor0 = nullptr;
    ControlArray<Menu> awtori;           // 1..3

    // Window state.
    int16_t PointCount = 0;
    std::array<uint8_t, 51> PointDone{};
    std::array<int16_t, 51> PointTime{};
    // Points the configuration file leaves for another class hour.
    std::array<bool, 51> PointOtherHour{};
    int16_t StripSeconds = 0;
    double PictureNumber = 0;
    uint8_t PictureSource = 0;
    int32_t TickCount = 0;

    // Layout.
    LayoutTable Layout_Ratios{};
    RibbonGeometry Ribbon_Geometry{};
    uint8_t Ribbon_Entry = 0;
    bool layoutCaptured = false;

    static QString initialCaption() { return QStringLiteral("Сетор - урочно съдържание."); }

    // Start-up.
    void Build_Plan();
    void Set_Aside_Other_Hours();
    static QString otherHourNote() { return QStringLiteral("за друг час"); }
    void Fill_Term_List();
    QString Compose_Caption() const;
    // The caption for a topic and the lesson register's version and date rows.
    static QString Compose_Caption(const QString& topic, const QString& versionRow, const QString& dateRow);
    void Load_Lesson_Config();
    int ReportFileStatus(const QString& filespec);
    void Apply_Config_Record(int n);
    QString Decode_Config_Name() const;
    void Capture_Layout();
    void Prepare_Ribbons();
    void Vertical_Ribbon(int e);
    void Horizontal_Ribbon(int f);

    // Viewing seconds of the point at position k, from its time row: rounded
    // half to even and held within the 16-bit range of the point table.
    int16_t Point_Seconds(int k) const;

    // The picture shown in the point picture box.
    void Show_Point_Picture(double number);

    // Writing phase: the point timer and the ribbons.
    void Timer1_Timer();
    void Point_Tick();
    static QString spokenPointCovered(int k, bool planCovered, bool menuReleased);
    void Start_Point_Time(int k);
    void End_Point_Time();
    void Advance_Plan_Ribbon();
    void mnu_Fokus_Click();

    // Plan navigation, pictures and information menus.
    void List_Ur_Click();
    // What a screen reader calls the main text while it shows point k.
    static QString spokenPointTitle(int k, const QString& row);
    void Picture_Ur_Click();
    void Sydyrv_pla_Click(int i);
    void awtori_Click(int i);

    // Leaving the lesson.
    void Izhod_Click();
    bool Write_Answers_Log();
    void End_Lesson();
    void closeBox() override;
    static QString answersLogName(int switch31);

    // Colours and fonts.
    void mnu_Cwqt_Click();
    void Read_Appearance();

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_MouseDown(int button, double x, double y) override;

private:
    App& m_app;
    ConfigRecord m_configRecord;  // the record most recently read
};

}  // namespace setor
