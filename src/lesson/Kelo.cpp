/*
 * Builds and starts the lesson window. The constructor places text boxes, labels, the point
 * picture, list boxes, ribbon shapes, timers and menus at fixed coordinates and wires their
 * handlers. Form_Load then counts the plan's points, reads the configuration, applies the
 * switches, gives each point its viewing time, builds the visible plan and sets aside points of
 * other class hours. Hidden list boxes 1 to 3 hold working rows seeded from the content store's
 * design rows. The sorted list 2 holds the numbered plan rows that the visible list 0 shows
 * without their prefix.
 */
#include "lesson/Kelo.h"

#include <algorithm>

#include "data/Switches.h"
#include "lesson/App.h"
#include "platform/TextNumber.h"
#include "problems/Kelo_n.h"
#include "services/ConfigFile.h"

namespace setor {

namespace {
const QString kTimeTip =
    QStringLiteral("Показва оставащащото време, за което трябва да се напише заглавието и плана на урока");
const QString kMainTextTip = QStringLiteral(
    " Имате ограничено време да запишете темата и плана на урока! Използвайте бутон \"Фокус\"");
// Captions of information items 1 to 9 in menu order: item i takes caption i-1.
const QStringList kInfoCaptions = {
    QStringLiteral("Допълнителен материал"),      QStringLiteral("Използвана литература & Internet site"),
    QStringLiteral("Държавни образователни изисквания"), QStringLiteral("Продължителност на урока"),
    QStringLiteral("Цел на урока"),               QStringLiteral("Междупредметни връзки"),
    QStringLiteral("Вътрешно предметни връзки"),  QStringLiteral("Необходими пособия"),
    QStringLiteral("Ход на урока")};
const QString kEnlargeByKey = QStringLiteral("Enter показва графиката в пълен размер.");
const QStringList kAuthorCaptions = {QStringLiteral("Спонсор"), QStringLiteral("Автор на урока"),
                                     QStringLiteral("За програмата")};
}  // namespace

Kelo::Kelo(App& app) : Form(app, QStringLiteral("Kelo")), m_app(app) {
    setCaption(initialCaption());
    setClientSize(11880, 8190);
    setBackColor(rgb(128, 0, 0));
    setWindowState(WindowState::Maximized);

    const Colour textBack = rgb(0, 128, 0);
    // Text_U(0) holds the topic, Text_U(1) the chosen point's text, and Text_U(2) stays hidden.
    for (int i = 0; i < 3; ++i) {
        TextBox& t = add<TextBox>(QStringLiteral("Text_U_%1").arg(i));
        t.setBackColor(textBack);
        Text_U.set(i, t);
    }
    place(Text_U(0), 1150, 160, 10000, 900).setToolTip(QStringLiteral(" Тема на урока"));
    Text_U(0).setMultiLine(true);
    place(Text_U(1), 1845, 2505, 9360, 4305).setToolTip(kMainTextTip);
    Text_U(1).setMultiLine(true);
    Text_U(1).setVerticalScroll(true);
    // Read and copied by hand, never written: the keyboard moves through it.
    Text_U(1).setLocked(true);
    Text_U(1).setSpokenName(QStringLiteral("Текст на точката"));
    // "Фокус" is a menu, not the button the tooltip calls it.
    Text_U(1).setSpokenDescription(QStringLiteral(
        "Имате ограничено време да запишете темата и плана на урока! Менюто „Фокус“ показва текста в едър шрифт."));
    Text_U(1).setText(QStringLiteral("Съдържание на избраната точка/подточка от урока\r\n"));
    place(Text_U(2), 120, 7600, 1000, 300).setVisible(false);
    Text_U(2).setMultiLine(true);

    // Each row holds the four placement numbers of Label_U(i), in the order place takes them.
    const double labelRects[4][4] = {{100, 1200, 735, 420}, {360, 7200, 11000, 355},
                                     {11400, 495, 1195, 5000}, {100, 165, 735, 420}};
    for (int i = 0; i < 4; ++i) {
        Label& l = add<Label>(QStringLiteral("Label_U_%1").arg(i));
        place(l, labelRects[i][0], labelRects[i][1], labelRects[i][2], labelRects[i][3]);
        Label_U.set(i, l);
    }
    Label_U(0).setCaption(QStringLiteral("План"));
    Label_U(0).setToolTip(QStringLiteral(" Планът на урока, трябва да бъде записан. "));
    Label_U(0).setBackColor(rgb(192, 0, 0));
    Label_U(1).setTransparent(true);
    Label_U(2).setTransparent(true);
    Label_U(2).setToolTip(kTimeTip);
    Label_U(3).setCaption(QStringLiteral("Тема"));
    Label_U(3).setToolTip(QStringLiteral(
        " Ако нямате къде или с какво да пишете, моля заповядайте на дъската. Там има и място, и тебешир."));
    Label_U(3).setBackColor(rgb(192, 0, 0));

    Picture_Ur.set(0, place(add<PictureBox>(QStringLiteral("Picture_Ur_0")), 150, 2520, 1545, 2160));
    Picture_Ur(0).setBackColor(rgb(128, 0, 0));
    Picture_Ur(0).setSpokenName(QStringLiteral("Илюстрация към точката"));
    Picture_Ur(0).setSpokenDescription(kEnlargeByKey);

    // List_Ur(0) is the visible plan; lists 1 to 3 are hidden, each filled with its design rows
    // from the content store.
    for (int i = 0; i < 4; ++i) List_Ur.set(i, add<ListBox>(QStringLiteral("List_Ur_%1").arg(i)));
    place(List_Ur(0), 1150, 1200, 10000, 1200);
    List_Ur(0).setBackColor(textBack);
    List_Ur(0).setForeColor(rgb(201, 206, 206));
    for (int i = 1; i < 4; ++i) {
        place(List_Ur(i), 120 + 1100 * (i - 1), 7700, 1000, 300).setVisible(false);
        for (const QString& r : app.store().Kelo.List_Ur(i).rows()) List_Ur(i).addItem(r);
    }
    // The list is sorted, so plan rows of the form "NNN title" come out in the order of their
    // zero-padded numbers, whatever their order in the plan.
    List_Ur(2).setSorted(true);
    List_Ur(0).setNameLabel(&Label_U(0));
    List_Ur(0).setKeyboardAfterChoice(&Text_U(1));
    Text_U(0).setNameLabel(&Label_U(3));

    const double shapeRects[4][4] = {{11500, 495, 195, 5000}, {11500, 5500, 195, 15},
                                     {360, 7200, 11000, 195}, {360, 7200, 15, 195}};
    const Colour shapeFill[4] = {rgb(192, 192, 0), rgb(224, 224, 224), rgb(192, 0, 0), rgb(0, 192, 0)};
    for (int i = 0; i < 4; ++i) {
        Shape& s = add<Shape>(QStringLiteral("Shape_Lenta_%1").arg(i));
        place(s, shapeRects[i][0], shapeRects[i][1], shapeRects[i][2], shapeRects[i][3]);
        s.setFillColor(shapeFill[i]);
        Shape_Lenta.set(i, s);
    }

    Timer1 = &add<Timer>(QStringLiteral("Timer1"));
    // Timer1 calls Timer1_Timer at an interval of 100; the results timer, at 2000, makes the
    // recorder tick.
    Timer1->setInterval(100);
    Timer1->onTimer = [this] { Timer1_Timer(); };
    Timer_Rezultati = &add<Timer>(QStringLiteral("Timer_Rezultati"));
    Timer_Rezultati->setInterval(2000);
    Timer_Rezultati->onTimer = [this] { m_app.results().tick(); };
    List_Ur(0).onClick = [this] { List_Ur_Click(); };
    Picture_Ur(0).onClick = [this] { Picture_Ur_Click(); };

    Izhod = &addMenu(QStringLiteral("Izhod"), QStringLiteral("Изход"));
    mnu_Fokus = &addMenu(QStringLiteral("mnu_Fokus"), QStringLiteral("Фокус"));
    mnu_Cwqt = &addMenu(QStringLiteral("mnu_Cwqt"), QStringLiteral("Цвят/шрифт"));
    mnu_Wyprosi = &addMenu(QStringLiteral("mnu_Wyprosi"), QStringLiteral("Задачи/Речник"));
    mnu_Sydyrv_plan = &addMenu(QStringLiteral("mnu_Sydyrv_plan"), QStringLiteral("Информация за урока"));
    for (int i = 1; i <= 9; ++i) {
        // Each item's index i is captured, so one handler serves all nine items.
        Sydyrv_pla.set(i, addMenu(QStringLiteral("Sydyrv_pla_%1").arg(i), kInfoCaptions[i - 1], mnu_Sydyrv_plan));
        Sydyrv_pla(i).onClick = [this, i] { Sydyrv_pla_Click(i); };
    }
    awtor0 = &addMenu(QStringLiteral("awtor0"), QStringLiteral("Автори"));
    for (int i = 1; i <= 3; ++i) {
        awtori.set(i, addMenu(QStringLiteral("awtori_%1").arg(i), kAuthorCaptions[i - 1], awtor0));
        awtori(i).onClick = [this, i] { awtori_Click(i); };
    }
    mnu_Fokus->onClick = [this] { mnu_Fokus_Click(); };
    Izhod->onClick = [this] { Izhod_Click(); };
    mnu_Cwqt->onClick = [this] { mnu_Cwqt_Click(); };
    mnu_Wyprosi->onClick = [this] { m_app.kelo_n().Open_From_Lesson(); };
}

// The start-up sequence; the order of the steps matters.
void Kelo::Form_Load() {
    StripSeconds = 1;
    // Row 0 of the plan is the topic, so a plan with a topic row and 12 point rows gives 12
    // points, placeholders included.
    PointCount = int16_t(m_app.store().Kelo_Dis.Plan_Kelo(0).count() - 1);
    Capture_Layout();
    Load_Lesson_Config();
    const int drive = m_app.services().drive->currentDriveType();
    // Drive types other than 1 and 2 disable the problems window's zap_resheshenie menu.
    if (drive < 1 || drive > 2) m_app.kelo_n().zap_resheshenie->setEnabled(false);
    Apply_Switches(m_app);
    PointTime[0] = 0;
    // Only points 1 to 50 get a done flag and a time; any point beyond that is still counted in
    // PointDone(0).
    for (int k = 1; k <= PointCount && k <= 50; ++k) {
        PointDone[k] = 0;
        PointTime[k] = Point_Seconds(k);
    }
    // PointDone(0) counts the points not yet covered, starting from all of them.
    PointDone[0] = uint8_t(PointCount);
    if (Switch_Value(m_app, 16) == 0) mnu_Wyprosi->setEnabled(false);
    setCaption(Compose_Caption());
    Prepare_Ribbons();
    // PictureSource starts at 0; Build_Plan sets it to 1 when the start picture's number is
    // positive.
    PictureSource = 0;
    Build_Plan();
    Set_Aside_Other_Hours();
    Kelo_n& n = m_app.kelo_n();
    // The all-problems menu is enabled when switch 14 is 1, or when the problem list holds fewer
    // entries than the condition index lists (its row 0 not counted).
    if (Switch_Value(m_app, 14) == 1 || n.List_Un(1).listCount() < m_app.store().Kelo_Zad.Uslowie_L(0).count() - 1)
        n.mnu_All_zadachi->setEnabled(true);
    List_Ur(1).setList(2, QStringLiteral("0"));
}

// Points of another class hour count as covered from the start, so that the
// plan is covered when today's points are; the plan says which they are.
void Kelo::Set_Aside_Other_Hours() {
    // Each point flagged in PointOtherHour is marked done with no viewing time and leaves the
    // uncovered count. It also gets the other-hour note on its plan row, and advances the plan
    // ribbon when switch 19 is on.
    for (int k = 1; k <= PointCount && k <= 50; ++k) {
        if (!PointOtherHour[size_t(k)]) continue;
        PointDone[size_t(k)] = 1;
        PointTime[size_t(k)] = 0;
        PointDone[0] = uint8_t(PointDone[0] - 1);
        // The note for point k goes on entry k-1 of the visible plan.
        List_Ur(0).setRowNote(k - 1, otherHourNote());
        if (Switch_Value(m_app, 19) >= 1) Advance_Plan_Ribbon();
    }
    // When every point is set aside, the problems menu is enabled at once.
    if (PointDone[0] == 0) mnu_Wyprosi->setEnabled(true);
}

int16_t Kelo::Point_Seconds(int k) const {
    // Point k's viewing time is row k of Wremena(2), converted to whole seconds by
    // pointWholeSeconds.
    return pointWholeSeconds(m_app.store().Kelo_Glos.Wremena(2).value(k));
}

QString Kelo::Compose_Caption() const {
    // The caption takes its version and date from entries 3 and 10 of the lesson register,
    // List_Ur(3).
    return Compose_Caption(m_app.store().Kelo_Dis.Plan_Kelo(0).row(0), List_Ur(3).list(3), List_Ur(3).list(10));
}

QString Kelo::Compose_Caption(const QString& topic, const QString& versionRow, const QString& dateRow) {
    // A version row of "125" gives 1.25 before formatting.
    const double version = numericValue(versionRow) / 100.0;
    return initialCaption() + QStringLiteral(" ") + topic + QStringLiteral("  Версия ") + decimalWithSign(version) +
           QStringLiteral(" от ") + dateRow;
}

void Kelo::Build_Plan() {
    const RowList& plan = m_app.store().Kelo_Dis.Plan_Kelo(0);
    const int n = plan.count();
    int m = 0;
    // Rows 1 to n-1 are the points; row 0 is the topic.
    for (int i = 1; i <= n - 1; ++i) {
        if (plan.row(i).size() < 7) continue;  // a placeholder counts but is not shown
        List_Ur(2).addItem(plan.row(i));
        ++m;
    }
    // Because List_Ur(2) is sorted, the visible plan follows the row numbers; mid(4) drops the
    // "NNN " prefix, so "003 Loops" is shown as "Loops".
    for (int i = 1; i <= m; ++i) List_Ur(0).addItem(List_Ur(2).list(i).mid(4));
    Text_U(0).setText(plan.row(0));
    // The start picture's row must hold a number; it is not read leniently.
    PictureNumber = floorValue(m_app.store().Kelo_Gra.Spi_GR(3).value(0));
    Show_Point_Picture(PictureNumber);
}

void Kelo::Show_Point_Picture(double number) {
    // Only a positive number shows a numbered picture; 0 or less shows the shared blank picture
    // and leaves PictureSource unchanged.
    if (number > 0) {
        Picture_Ur(0).setPicture(m_app.store().Kelo_Gra.Grafika_G(int(number)));
        PictureSource = 1;
    } else {
        Picture_Ur(0).setPicture(m_app.store().blank());
    }
}

void Kelo::Fill_Term_List() {
    const RowList& terms = m_app.store().Kelo_Glos.glos_All(0);
    ListBox& list = m_app.kelo_n().List_Un(0);
    // Row 0 of the term list is its heading and is skipped; each term is appended after whatever
    // the list already holds.
    for (int i = 1; i < terms.count(); ++i) list.addItem(terms.row(i));
}

}  // namespace setor
