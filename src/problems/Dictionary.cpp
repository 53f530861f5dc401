// The dictionary, the window's picture with its full-size view, "Фокус",
// and the lists of all problems by level and kind.
#include "auxiliary/Kelo_Glos.h"
#include "auxiliary/Kelo_Zad.h"
#include "lesson/App.h"
#include "lesson/Kelo.h"
#include "lesson/Kelo_Gra.h"
#include "platform/TextNumber.h"
#include "problems/Kelo_n.h"

namespace setor {

// Stores the chosen index j in row 1 of List_Ur(1), then looks the chosen text up among all terms.
// With duplicate terms, the last matching row sets both the text and Term_Index. Term_Index is
// narrowed to uint8_t.
void Kelo_n::List_Un_Click_Term() {
    const int j = List_Un(0).listIndex();
    m_app.kelo().List_Ur(1).setList(1, QString::number(j));
    const RowList& terms = m_app.store().Kelo_Glos.glos_All(0);
    const QString chosen = List_Un(0).list(j);
    for (int i = 0; i < terms.count(); ++i) {
        if (terms.row(i) == chosen) {
            Text_Un(1).setText(m_app.store().Kelo_Glos.Glos(i));
            Term_Index = uint8_t(i);
        }
    }
    // Mode 0 makes Show_Picture and the zoom read the term column Spi_GR(0).
    Picture_Mode = 0;
    Show_Picture(Term_Index);
}

void Kelo_n::Show_Picture(int row) {
    // Picture_Mode picks the Spi_GR column; a number below 1 there shows the blank picture.
    const double n = m_app.store().Kelo_Gra.Spi_GR(Picture_Mode).value(row);
    if (floorValue(n) < 1) Picture_Un(0).setPicture(m_app.store().blank());
    else Picture_Un(0).setPicture(m_app.store().Kelo_Gra.Grafika_G(int(roundHalfEven(n))));
}

void Kelo_n::Picture_Un_Click() {
    const PictureRef shown = Picture_Un(0).picture();
    // Nothing is enlarged for the blank picture or for one that holds no image.
    if (!shown || shown == m_app.store().blank() || !shown->hasImage()) return;
    const PictureStore& pictures = m_app.store().Kelo_Gra;
    const int v = List_Un(1).listIndex() + 1;
    if (Picture_Mode == 0) {
        Zoom_Picture_Number = pictures.Spi_GR(0).row(Term_Index);
    } else if (Picture_Mode == 1) {
        Zoom_Picture_Number = pictures.Spi_GR(1).row(v);
    } else {
        Zoom_Picture_Number = pictures.Spi_GR(2).row(v);
        if (numericValue(Zoom_Picture_Number) < 1 && pictures.Spi_GR(1).value(v) > 0)
            Zoom_Picture_Number = pictures.Spi_GR(1).row(v);
    }
    const PictureRef p = pictures.Grafika_G(int(roundHalfEven(numericValue(Zoom_Picture_Number))));
    if (!p || !p->hasImage()) return;
    // The larger view opens only when the picture is at least as wide or at least as tall as the
    // box.
    if (Picture_Un(0).width() > p->width && Picture_Un(0).height() > p->height) return;
    Kelo_Gra& view = m_app.kelo_Gra();
    PictureBox& area = view.Grafika_G(0);
    area.move(area.left(), area.top(), p->width, p->height);
    area.setPicture(p);
    // The window is the picture's size plus fixed margins of 100 in width and 150 in height.
    view.setOuterSize(p->width + 100, p->height + 150);
    view.show();
    view.bringToFront();
}

// The answer is edited there, not copied: what is typed in either window
// shows in the other at once, and nothing typed there is lost on closing.
void Kelo_n::mnu_Pylen_Ekran_Click() {
    // Edits_Answer is true only when focus is on the answer box 0; any other box is shown locked
    // there.
    Kelo_Zad& view = m_app.kelo_Zad();
    view.Edits_Answer = Focus_Box == 0;
    view.Obsho_Pole->setLocked(Focus_Box != 0);
    // The focused box's text is copied into Text_Un(5) first, and the view takes it from there.
    Text_Un(5).setText(Text_Un(Focus_Box).text());
    view.Obsho_Pole->setText(Text_Un(5).text());
    view.Show_Answer_Parts();
    Follow_Answer();
    // The font list follows the value stored in row 5 of List_Ur(1).
    view.List_font->setListIndex(int(m_app.kelo().List_Ur(1).value(5)));
    view.show();
    view.bringToFront();
}

void Kelo_n::mnu_Tip_Wid_Click() {
    Kelo_Glos& glos = m_app.kelo_Glos();
    const TimesStore& times = m_app.store().Kelo_Glos;
    glos.Wremena(3).clear();
    glos.Wremena(5).clear();
    const int n = List_Un(1).listCount();
    // Rows 1..n of the stored times belong to problems 1..n, the same 1-based numbering as v
    // elsewhere.
    for (int k = 1; k <= n; ++k) {
        glos.Wremena(3).addItem(QStringLiteral("Сложност ") + times.Wremena(4).row(k) + QStringLiteral(" за задача ") +
                                QString::number(k));
        glos.Wremena(5).addItem(times.Wremena(6).row(k) + QStringLiteral(" за задача ") + QString::number(k));
    }
    // A problem chosen there with the keyboard is worked on at once.
    glos.Wremena(3).setKeyboardAfterChoice(&Text_Un(0));
    glos.Wremena(5).setKeyboardAfterChoice(&Text_Un(0));
    glos.show();
    glos.bringToFront();
}

void Kelo_n::mnu_All_zadachi_Click() {
    const int r = List_Un(1).listIndex();
    const RowList& index = m_app.store().Kelo_Zad.Uslowie_L(0);
    List_Un(1).clear();
    // Row 0 of the index is skipped, so list row i - 1 is problem i. The earlier selection index
    // is restored afterwards.
    for (int i = 1; i < index.count(); ++i) List_Un(1).addItem(index.row(i));
    List_Un(1).setListIndex(r);
    // The menu item is disabled, so the list is filled this way only once.
    mnu_All_zadachi->setEnabled(false);
    mnu_All_zadachi->setCaption(QStringLiteral("+0 задачи"));
}

void Kelo_n::Follow_Answer() {
    // Mirrors nothing unless the full-screen view exists and is editing the answer.
    if (!m_app.hasKelo_Zad()) return;
    Kelo_Zad& view = m_app.kelo_Zad();
    if (!view.Edits_Answer) return;
    const TextBox& answer = Text_Un(0);
    view.Uslowie_Pole->setText(Text_Un(2).text());
    view.Obsho_Pole->setText(answer.text());
    view.Obsho_Pole->setLocked(answer.locked());
    view.Obsho_Pole->setCode(answer.code());
    view.Obsho_Pole->setMarkedLines(answer.markedLines());
    view.Obsho_Pole->setToolTip(answer.code() ? answer.toolTip() : view.Field_Tip());
    view.Obsho_Pole->setSpokenDescription(view.Field_Description() + (answer.code() ? u' ' + Code_Keys() : QString()));
    // The check list in the view is rebuilt only when its rows differ; otherwise it is left as is.
    if (view.List_Proverka->rows().rows() != List_Proverka->rows().rows()) {
        view.List_Proverka->clear();
        for (const QString& row : List_Proverka->rows().rows()) view.List_Proverka->addItem(row);
    }
}

}  // namespace setor
