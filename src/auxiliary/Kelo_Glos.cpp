#include "auxiliary/Kelo_Glos.h"

#include "lesson/App.h"
#include "platform/TextNumber.h"
#include "problems/Kelo_n.h"

namespace setor {

Kelo_Glos::Kelo_Glos(App& app) : Form(app, QStringLiteral("Kelo_Glos")), m_app(app) {
    setCaption(QStringLiteral("Тип и сложност на задачи"));
    setClientSize(7470, 2040);
    setBackColor(rgb(0, 0, 128));
    Wremena.set(3, place(add<ListBox>(QStringLiteral("Wremena_3")), 100, 120, 7260, 915));
    Wremena(3).setToolTip(QStringLiteral(" Описва във възходящ ред сложността на задачите "));
    Wremena.set(5, place(add<ListBox>(QStringLiteral("Wremena_5")), 100, 1080, 7260, 915));
    Wremena(5).setToolTip(QStringLiteral("  Описва във във взъходящ ред типа решение  на задачите "));
    Wremena(3).onClick = [this] { Wremena_Click(3); };
    Wremena(5).onClick = [this] { Wremena_Click(5); };
    setClosesOnEscape(true);
}

// A row ends with its problem number; its last two characters are read back.
// The choice goes through the problem list as a click there would. Writing
// the number into the working register first would make the problem look
// already shown, and it would run on the previous problem's remaining time.
void Kelo_Glos::Wremena_Click(int index) {
    const ListBox& list = Wremena(index);
    const QString s = list.list(list.listIndex());
    const int c = int(numericValue(s.right(2))) - 1;
    hide();
    m_app.kelo_n().List_Un(1).setListIndex(c);
}

}  // namespace setor
