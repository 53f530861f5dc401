#pragma once
// The delivered lesson: every list, text and picture, grouped by the window
// that owns it. Windows read it by name and index; a few working rows are
// written at run time. Nothing is saved back.
#include <QString>

#include "platform/Group.h"
#include "platform/Picture.h"
#include "platform/RowList.h"

namespace setor {

struct MaterialsStore {      // Kelo_Dis
    Group<RowList> Plan_Kelo;   // (0): row 0 topic, rows 1.. "NNN title"
    Group<QString> Podtochki;   // point text of plan row j
    Group<QString> Dopyln_M;    // information texts 1..9
};

struct PictureStore {        // Kelo_Gra
    Group<PictureRef> Grafika_G;  // numbered pictures 1..15
    Group<PictureRef> Grafika_W;  // 1 blank, 2 sponsor, 3 information picture
    Group<RowList> Spi_GR;        // picture-number lists 0..3, 36 rows each
};

struct SettingsStore {       // Kelo_Par
    Group<RowList> Otgowori;      // (2): the switch list, rows 1..40
    Group<QString> Reklama_Par;   // "Автори" texts 1..3
};

struct TimesStore {          // Kelo_Glos
    Group<RowList> Wremena;       // 0 hint delays, 1 budgets, 2 viewing times, 4 levels, 6 types
    Group<RowList> glos_All;      // (0): row 0 heading, rows 1.. terms
    Group<QString> Glos;          // article of term k
};

struct ProblemTextStore {    // Kelo_Zad
    Group<RowList> Uslowie_L;     // (0) index list; (k) problem k row by row
    Group<RowList> Redowe_L;      // (1) first condition row, (2) first solution row
};

struct LessonDesignRows {    // Kelo: design rows of its hidden working lists
    Group<RowList> List_Ur;       // (1) working register, (2) ordering list's fixed row, (3) lesson register
};

struct ProblemsDesignRows {  // Kelo_n: design rows of its hidden working lists
    Group<RowList> List_Un;       // (2) appearance record, (3) answers, (4) problem switches
};

struct ContentStore {
    MaterialsStore Kelo_Dis;
    PictureStore Kelo_Gra;
    SettingsStore Kelo_Par;
    TimesStore Kelo_Glos;
    ProblemTextStore Kelo_Zad;
    LessonDesignRows Kelo;
    ProblemsDesignRows Kelo_n;

    // The blank picture: shared, holds no image.
    PictureRef blank() const { return Kelo_Gra.Grafika_W(1); }

    // Loads a lesson from a folder laid out as content/README.md tells
    // (":/content" is the lesson compiled into the program). On failure
    // returns false and says what is wrong in error.
    static bool load(const QString& root, ContentStore& out, QString* error);

    // The lesson compiled into the program.
    static ContentStore delivered();
};

}  // namespace setor
