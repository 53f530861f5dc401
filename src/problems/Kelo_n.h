#pragma once
// The problems window: problem list, answer box against a countdown, hints,
// the author's solutions and the dictionary.
#include <cstdint>
#include <vector>

#include "platform/Form.h"
#include "platform/Group.h"

namespace setor {

class App;
struct ProblemTest;
struct ProgramCheckResult;
struct CheckOutcome;

class Kelo_n : public Form {
public:
    explicit Kelo_n(App& app);

    ControlArray<ListBox> List_Un;   // 0 terms, 1 problems, 2 appearance, 3 answers, 4 problem switches
    ControlArray<TextBox> Text_Un;   // 0 answer, 1 definition, 2 condition, 3 solution, 4 hint, 5 scratch
    ControlArray<PictureBox> Picture_Un;
    ControlArray<Label> Chasownik_Label;
    Timer* Timer_n = nullptr;

    Menu* mnu_IzhodN = nullptr;
    Menu* mnu_Tip_Wid = nullptr;
    Menu* mnu_Pylen_Ekran = nullptr;
    Menu* mnu_All_zadachi = nullptr;
    Menu* zap_resheshenie = nullptr;
    ControlArray<Menu> mnu_ZapReshen;  // 1..3
    Menu* mnu_Proverka = nullptr;
    Timer* Timer_Proverka = nullptr;   // shows that a check is running
    ListBox* List_Proverka = nullptr;  // the results pane: the last check's rows

    // Window state.
    int16_t Current_Problem = 0;
    double Remaining_Time = 0;
    double Hint_Delay = 0;
    int Picture_Mode = 0;
    QString Zoom_Picture_Number;
    uint8_t Term_Index = 0;
    uint8_t Focus_Box = 0;
    QString Solution_File_Name;
    bool Check_Running = false;
    int Check_Ticks = 0;
    QString Check_Source;  // the program the running check compiles
    int Check_Problem = 0;  // and the problem it is for
    // Where each row of the results pane points in the program (0: nowhere).
    std::vector<std::pair<int, int>> Check_Places;

    int Problem_Switch_Value(int n) const;
    void Text_Un_GotFocus(int index);
    void List_Un_Click_Term();
    void Show_Picture(int row);

    // Opening from the lesson window and returning to it.
    void Open_From_Lesson();
    void mnu_IzhodN_Click();
    void closeBox() override;

    // Choosing a problem.
    QString Greska_Otgowor2(uint8_t Ot_kyde);
    void List_Un_Click_Problem();
    bool Confirm_Switch();
    // False when the pupil declined a harder problem: nothing changed.
    bool Show_Problem();
    void nameProblemBoxes();

    // The countdown, hints and the author's solutions.
    void Compute_Time(uint8_t kind);
    void Timer_n_Timer();
    void Time_Out();
    void Show_Hint();
    void Show_Solution();
    // "Оставащо време: 4 мин. 51 с", what the countdown label is called.
    QString spokenTimeLeft() const;
    void updateSpokenTime();
    QString Fn_Decrypt(const QString& Tekst_za_dekodirane) const;

    // Pictures, the focus view and the lists of all problems.
    void Picture_Un_Click();
    void mnu_Pylen_Ekran_Click();
    void mnu_Tip_Wid_Click();
    void mnu_All_zadachi_Click();

    // Saving solutions.
    static QString twoDigitNumber(int n);
    void mnu_ZapReshen_Click(int index);
    void Make_Solution_File_Name();
    bool Write_Solution_File(int kind);

    // Checking the answer against the problem's tests.
    void Add_Check_Menu();
    void Update_Check_Menu();
    void mnu_Proverka_Click();
    void Timer_Proverka_Timer();
    void Check_Finished(const std::vector<ProblemTest>& tests, const ProgramCheckResult& result);
    void Show_Check_Outcome(const CheckOutcome& outcome);
    void Clear_Check_Outcome();
    void List_Proverka_Click();
    // The answer box holds a program unless the problem asks what one prints.
    void Show_Answer_Kind();
    // What the code editor's keys do, for its tooltip and a screen reader.
    static QString Code_Keys();
    // The problem text window, when it edits the answer, shows what the
    // answer box has now.
    void Follow_Answer();

protected:
    void Form_Load() override;

private:
    App& m_app;
};

}  // namespace setor
