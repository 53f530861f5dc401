/*
 * Reads the feature switches from the settings store's switch list and applies them at start-up.
 * Switch_Value reads Otgowori(2) afresh at each call. Apply_Switches turns each switch below 1
 * into a disabled or hidden control on the lesson or problems window, and disables empty
 * information items.
 */
#include "data/Switches.h"

#include "auxiliary/Kelo_Glos.h"
#include "lesson/App.h"
#include "lesson/Kelo.h"
#include "platform/TextNumber.h"
#include "problems/Kelo_n.h"

namespace setor {

int switchValueIn(const RowList& rows, int n) { return firstDigitValue(rows.row(n)); }

int Switch_Value(App& app, int n) { return switchValueIn(app.store().Kelo_Par.Otgowori(2), n); }

void Apply_Switches(App& app) {
    Kelo& k = app.kelo();
    Kelo_n& n = app.kelo_n();
    auto sw = [&](int i) { return Switch_Value(app, i); };

    if (sw(1) < 1) n.List_Un(1).setEnabled(false);
    if (sw(3) < 1) n.Chasownik_Label(0).setVisible(false);
    // The term list is filled before the dictionary switch is read, so it holds the terms even
    // when access is forbidden.
    k.Fill_Term_List();
    if (sw(4) < 1) {
        n.List_Un(0).setEnabled(false);
        n.Text_Un(1).setText(QStringLiteral("Достъпът до речника е забранен!"));
    } else {
        // With the dictionary allowed, the term list opens at the index held in row 1 of the
        // lesson's working register.
        n.List_Un(0).setListIndex(int(k.List_Ur(1).value(1)));
    }
    if (sw(7) < 1) k.mnu_Cwqt->setEnabled(false);
    if (sw(8) < 1) app.kelo_Glos().Wremena(3).setEnabled(false);
    if (sw(26) < 1) app.kelo_Glos().Wremena(5).setEnabled(false);
    if (sw(9) < 1) k.Sydyrv_pla(1).setEnabled(false);
    if (sw(10) < 1) {
        k.List_Ur(0).setEnabled(false);
        k.Text_U(1).setText(QStringLiteral("Достъпът до учебния материал е забранен!"));
    }
    if (sw(11) < 1) n.mnu_ZapReshen(2).setEnabled(false);
    if (sw(13) < 1) {
        k.Shape_Lenta(0).setVisible(false);
        k.Shape_Lenta(1).setVisible(false);
    }
    if (sw(15) < 1) {
        n.mnu_ZapReshen(1).setVisible(false);
    } else {
        n.mnu_ZapReshen(1).setVisible(true);
        n.mnu_ZapReshen(1).setEnabled(true);
    }
    // Switches 19 to 23 each govern two information items.
    for (int i = 3; i <= 7; ++i) {
        // For example, i = 3 reads switch 19 and disables items 3 and 5, while i = 7 reads switch
        // 23 and disables items 7 and 9.
        if (sw(16 + i) < 1) {
            k.Sydyrv_pla(i).setEnabled(false);
            k.Sydyrv_pla(i + 2).setEnabled(false);
        }
    }
    // An information item whose text has size 0 is disabled whatever its switch says.
    for (int i = 1; i <= 9; ++i)
        if (app.store().Kelo_Dis.Dopyln_M.sizeOf(i) == 0) k.Sydyrv_pla(i).setEnabled(false);
    if (sw(24) < 1) {
        k.mnu_Fokus->setEnabled(false);
        n.mnu_Pylen_Ekran->setEnabled(false);
    }
}

}  // namespace setor
