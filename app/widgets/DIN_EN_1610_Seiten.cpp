// The main window's pages: their slots, the page change and set_Tab, the
// focus each page gets, the commit before every command, the modified flag,
// and what the window forwards to the page that owns it.
#include "app/widgets/DIN_EN_1610.h"

#include "app/Hauptfenster_Regeln.h"
#include "app/widgets/Mengen_Seite_Platz.h"
#include "common/widgets/Fokus.h"
#include "controls/tab/UVO_2013_Tab.h"
#include "grid/Coolbar.h"
#include "grid/widgets/Grid_Werkzeuge.h"

#include <QAction>
#include <QApplication>

#include <utility>

// ---------------------------------------------------------------- pages

void DIN_EN_1610::Seite_Einsetzen(int32_t n, std::unique_ptr<Hauptfenster_Seite> seite)
{
    if (n < 1 || n > 2 || !seite) return;
    Hauptfenster_Seite& neu = *seite;
    Platz_Belegen(n, neu, std::move(seite));
    if (geladen_ && get_Tab_Index() == n) set_Tab_Seite(n);
}

// Until the program's pages are put in place, pages 1 and 2 are empty
// slots; page 3 shows the quantity list, which the window keeps by its type
// for its whole life.
void DIN_EN_1610::Seiten_Anlegen()
{
    Seite_Einsetzen(1, std::make_unique<Hauptfenster_Seite>());
    Seite_Einsetzen(2, std::make_unique<Hauptfenster_Seite>());
    mengen_platz_ = std::make_unique<Mengen_Seite_Platz>(*this);
    Platz_Belegen(3, *mengen_platz_, nullptr);
}

// The page that leaves a slot is hidden; one that was put in goes.
void DIN_EN_1610::Platz_Belegen(int32_t n, Hauptfenster_Seite& seite, std::unique_ptr<Hauptfenster_Seite> eigen)
{
    Hauptfenster_Seite*& platz = seiten_[size_t(n - 1)];
    if (platz)
        if (QWidget* alt = platz->Widget()) alt->hide();
    platz = &seite;
    eingesetzt_[size_t(n - 1)] = std::move(eigen);
    natürlich_[size_t(n - 1)] = QSize();
    if (QWidget* w = platz->Widget()) {
        if (w->testAttribute(Qt::WA_Resized)) natürlich_[size_t(n - 1)] = w->size();
        w->setParent(tab_pic_[size_t(n - 1)]);
        w->show();
        Leisten_In_Reihe(w);
    }
    Seite_Platzieren(n);
    Ersetzt_Nach_Den_Seiten();
}

void DIN_EN_1610::Leisten_In_Reihe(QWidget* seite)
{
    // A page put in place joins the window's tab order at its end: the
    // print toolbar on the right goes after it again.
    QWidget* letzte = nullptr;
    for (QWidget* w = previousInFocusChain(); w && w != this && !letzte; w = w->previousInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus && w != print_leiste_widget_ && !print_leiste_widget_->isAncestorOf(w))
            letzte = w;
    if (letzte) QWidget::setTabOrder(letzte, print_leiste_widget_);
    for (Coolbar_Widget* leiste : seite->findChildren<Coolbar_Widget*>())
        connect(leiste, &Coolbar_Widget::Fokus_Werkzeug_Gewechselt, this, &DIN_EN_1610::Geometrie_Melden,
                Qt::UniqueConnection);
}

// New or opened records: the window chooses its page anew once every page
// has shown them (each page follows the document itself, in the order the
// pages were built), so its step is connected again after each page that
// comes.
void DIN_EN_1610::Ersetzt_Nach_Den_Seiten()
{
    disconnect(nach_den_seiten_);
    nach_den_seiten_ = connect(&Dokument(), &Projekt_Dokument::Records_Replaced, this, [this] { set_Tab_Seite(0); });
}

Hauptfenster_Seite& DIN_EN_1610::Seite(int32_t n) { return *seiten_[size_t(std::clamp(n, 1, 3) - 1)]; }

Mengen_Seite& DIN_EN_1610::Mengenseite() { return mengen_platz_->Seite(); }

QWidget* DIN_EN_1610::Tab_Pic(int32_t n) const
{
    return n >= 1 && n <= 3 ? static_cast<QWidget*>(tab_pic_[size_t(n - 1)]) : nullptr;
}

int32_t DIN_EN_1610::get_Tab_Index() const { return tab_strip_ ? tab_strip_->get_Tab_Index() : 0; }

void DIN_EN_1610::set_Tab_Index(int32_t seite)
{
    if (tab_strip_ && seite >= 1 && seite <= tab_strip_->get_Tab_Count()) tab_strip_->set_Tab_Index(seite);
}

void DIN_EN_1610::Tab_Before_Change(int32_t, int32_t neu)
{
    // The strip shows the new page already: the document names it from
    // now on, so that whatever the document tells meanwhile finds the
    // window on the page it names.
    sitzung_.set_Tab_Index(neu);
    // A page chosen by the keys on the strip (its arrows, Ctrl+Page Down
    // or Up there) keeps the keyboard on the strip, so the next key chooses
    // the next page; a click or the program's choice hands the focus into
    // the page.
    leiste_behält_fokus_ = tab_strip_ && tab_strip_->Wechsel_Durch_Tasten();
    // The field that loses the focus commits before the page is loaded:
    // the focus goes to the window, whose focus-out runs the commit now,
    // without letting other events in.
    Änderungen_Übernehmen();
    BeginUpdate();
    set_Tab_Seite(neu);
    // The strip gives the keys, as it shows the page, to the control
    // Tab_Change gives them to: a page larger than its area then scrolls
    // for that control alone, not first for the strip's own choice (page
    // 2's line list, in its right column).
    if (neu >= 1 && neu <= 3) tab_strip_->Seitenfokus_Setzen(neu, Seite(neu).Fokus_Nach_Wechsel());
}

void DIN_EN_1610::Tab_Change(int32_t index)
{
    // The still picture of the strip ends with the change it covered.
    EndUpdate();
    if (index < 1 || index > 3) return;
    if (std::exchange(leiste_behält_fokus_, false)) {
        set_controll_->Aus();
        tab_strip_->setFocus(Qt::TabFocusReason);
    } else {
        tab_pic_[size_t(index - 1)]->setFocus();
        if (QWidget* w = Seite(index).Fokus_Nach_Wechsel()) Set_Focus_Safe(w);
    }
    Geometrie_Melden();
}

void DIN_EN_1610::Seitenfokus_Geben()
{
    QWidget* w = Seite(get_Tab_Index()).Fokus_Nach_Wechsel();
    if (!w) return;
    const Fokus_Eintrag e = Focus_Entry(w);
    if (e.Enabled && e.Visible) Set_Focus_Safe(w);
}

// The page is shown as a click on its tab shows it; the keys stay on the
// page tabs when they were there, as with the strip's own arrow keys (and
// as the desktop's tab widgets keep them on their tabs).
void DIN_EN_1610::Seite_Blättern(int32_t schritt)
{
    if (!tab_strip_) return;
    const int32_t neu = Nachbarseite(get_Tab_Index(), tab_strip_->get_Tab_Count(), schritt);
    if (neu < 1 || neu == get_Tab_Index()) return;
    // On the tabs, the keys turn the pages as the strip's arrow keys do: the
    // page gives no control the keys, which would scroll it for them.
    QWidget* f = QApplication::focusWidget();
    if (f && (f == tab_strip_ || tab_strip_->isAncestorOf(f)))
        tab_strip_->set_Tab_Index_Tasten(neu);
    else
        set_Tab_Index(neu);
}

void DIN_EN_1610::set_Tab_Seite(int32_t index)
{
    if (index == 0) index = get_Tab_Index();
    if (index < 1 || index > 3) return;
    Sitzung_Beschäftigt beschäftigt(sitzung_, Sitzung_Beschäftigt::Eingaben::Durchlassen);
    const Projekt& projekt = Dokument().Daten();
    // The page says what choosing it takes; its slot's number does not.
    Hauptfenster_Seite& seite = Seite(index);
    if (seite.Zeigt_Datensätze()) {
        Coolbar_Set_Text(status_, 2, QString());
        // Both pages of lines show the lines anew, whichever is chosen.
        for (auto& s : seiten_) s->Strang_in_List(projekt);
        seite.Set_Values(projekt);
        seite.Laden(projekt);
        if (QWidget* w = seite.Fokus_Beim_Laden(); w && !leiste_behält_fokus_) {
            if (w->isVisible())
                Set_Focus_Safe(w);
            else
                Fokus_Später(w);
        }
        Coolbar_Set_Visible(print_leiste_, QStringLiteral("Ein_Drucken"), true);
        Coolbar_Set_Visible(print_leiste_, QStringLiteral("H_Drucken"), true);
    } else {
        const int32_t nötig = seite.Mindestbreite();
        if (nötig > 0) {
            QWidget* pic = tab_pic_[size_t(index - 1)];
            const Seite3_Breite b = Seite3_Breite_Prüfen(pic->width(), nötig - 1, 0);
            if (!b.Sizeable) pic->resize(b.Breite, pic->height());
            tab_strip_->set_Tab_sizeable(b.Sizeable, index);
        }
        seite.Laden(projekt);
        Coolbar_Set_Text(status_, 2, seite.Status_Text());
    }
    // Page 1's D83 check: its message comes once the page stands, focus
    // and tools.
    seite.Gewählt(projekt);
}

void DIN_EN_1610::BeginUpdate()
{
    if (update_tiefe_++ == 0 && tab_strip_ && isVisible()) tab_strip_->BeginUpdate();
}

void DIN_EN_1610::EndUpdate()
{
    if (update_tiefe_ == 0) return;
    if (--update_tiefe_ == 0 && tab_strip_ && tab_strip_->Cover_Shown()) tab_strip_->EndUpdate();
}

void DIN_EN_1610::Fokus_Später(QWidget* control) { set_controll_->Setzen(control); }

void DIN_EN_1610::Änderungen_Übernehmen()
{
    // A field that has the focus commits in its focus-out: the focus moves
    // to the window itself, synchronously.
    if (QWidget* f = QApplication::focusWidget(); f && f != this && isAncestorOf(f)) setFocus(Qt::OtherFocusReason);
    for (auto& s : seiten_) s->Änderungen_Übernehmen();
    // The pages commit their fields through the commit protocol; the view
    // state the file stores is in the document already (the page, the
    // grouping and page 1's two texts from their change on).
}

void DIN_EN_1610::Eingabe_Festhalten()
{
    const QPointer<QWidget> feld = QApplication::focusWidget();
    Änderungen_Übernehmen();
    Fokus_Zurück(feld);
}

void DIN_EN_1610::Fokus_Zurück(QWidget* feld)
{
    if (feld && feld != this && isAncestorOf(feld) && feld->isVisible() && feld->isEnabled() &&
        QApplication::focusWidget() != feld)
        feld->setFocus(Qt::OtherFocusReason);
}

// New or opened records, before the pages show them: no field's kept text
// belongs to them, and the strip shows the page the document names.
void DIN_EN_1610::Projekt_Ersetzt()
{
    protokoll_.Vergessen();
    Ansicht_Geändert();
}

void DIN_EN_1610::Ansicht_Geändert()
{
    const Projektdatei_Ansicht& a = Dokument().Ansicht();
    if (get_Tab_Index() != a.Current_Tab) set_Tab_Index(a.Current_Tab);
}

void DIN_EN_1610::set_Save(bool geändert) { Dokument().set_Save(geändert); }

void DIN_EN_1610::Modified_Changed(bool geändert)
{
    Coolbar_Set_Enabled(leiste_, QStringLiteral("Save_Button"), geändert);
    if (QAction* a = menus_.value(QStringLiteral("save_Menu"))) a->setEnabled(geändert);
    // A reader of the log sees a change taken over by the save button.
    Geometrie_Melden();
}

// ---------------------------------------------------------------- forwarded to the pages

// The quantity list's view, which the session asks of the window, goes to
// the quantity page.

void DIN_EN_1610::Liste_Standard_Load() { Mengenseite().Liste_Standard_Load(); }

bool DIN_EN_1610::Grid_View_Exist(const QString& datei) { return Mengenseite().Grid_View_Exist(datei); }

void DIN_EN_1610::Grid_Load_View(const QString& datei) { Mengenseite().Grid_Load_View(datei); }

void DIN_EN_1610::Grid_Save_View(const QString& datei) { Mengenseite().Grid_Save_View(datei); }
