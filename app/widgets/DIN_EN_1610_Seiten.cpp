// The main window's pages: their slots, the page change and set_Tab, the
// focus each page gets, the commit before every command, the modified flag,
// and what the window forwards to the page that owns it.
#include "app/widgets/DIN_EN_1610.h"

#include "app/Hauptfenster_Regeln.h"
#include "app/widgets/Mengen_Seite_Platz.h"
#include "common/widgets/Fokus.h"
#include "controls/tab/UVO_2013_Tab.h"
#include "grid/Coolbar.h"

#include <QAction>
#include <QApplication>

// ---------------------------------------------------------------- pages

void DIN_EN_1610::Seite_Einsetzen(int32_t n, std::unique_ptr<Hauptfenster_Seite> seite)
{
    if (n < 1 || n > 3 || !seite) return;
    auto& platz = seiten_[size_t(n - 1)];
    if (platz) {
        if (QWidget* alt = platz->Widget()) alt->hide();
        if (platz.get() == mengen_platz_) mengen_platz_ = nullptr;
    }
    platz = std::move(seite);
    natürlich_[size_t(n - 1)] = QSize();
    if (QWidget* w = platz->Widget()) {
        if (w->testAttribute(Qt::WA_Resized)) natürlich_[size_t(n - 1)] = w->size();
        w->setParent(tab_pic_[size_t(n - 1)]);
        w->show();
    }
    Seite_Platzieren(n);
    if (geladen_ && get_Tab_Index() == n) set_Tab_Seite(n);
}

Hauptfenster_Seite& DIN_EN_1610::Seite(int32_t n) { return *seiten_[size_t(std::clamp(n, 1, 3) - 1)]; }

Mengen_Seite* DIN_EN_1610::Mengenseite() { return mengen_platz_ ? &mengen_platz_->Seite() : nullptr; }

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
    // The field that loses the focus commits before the page is loaded:
    // the focus goes to the window, whose focus-out runs the commit now,
    // without letting other events in.
    Änderungen_Übernehmen();
    BeginUpdate();
    set_Tab_Seite(neu);
}

void DIN_EN_1610::Tab_Change(int32_t index)
{
    // The still picture of the strip ends with the change it covered.
    EndUpdate();
    if (index < 1 || index > 3) return;
    tab_pic_[size_t(index - 1)]->setFocus();
    if (QWidget* w = Seite(index).Fokus_Nach_Wechsel()) Set_Focus_Safe(w);
    Geometrie_Melden();
}

int16_t DIN_EN_1610::set_Tab_Seite(int32_t index)
{
    if (index == 0) index = get_Tab_Index();
    if (index < 1 || index > 3) return 0;
    Sitzung_Beschäftigt beschäftigt(sitzung_, Sitzung_Beschäftigt::Eingaben::Durchlassen);
    const Projekt& projekt = Dokument().Daten();
    Hauptfenster_Seite& seite = Seite(index);
    if (index == 1 || index == 2) {
        Coolbar_Set_Text(status_, 2, QString());
        Strang_in_List(projekt);
        // Each step goes to the page chosen; the one that does not own it
        // (page 1 shows no section, has no pick buttons) ignores it.
        seite.Set_Values(projekt);
        seite.Laden(projekt);
        if (QWidget* w = seite.Fokus_Beim_Laden()) {
            if (w->isVisible())
                Set_Focus_Safe(w);
            else
                Fokus_Später(w);
        }
        // The records hold the folder absolute; the field may show it relative.
        seite.INGRADA_Knöpfe(true, INGRADA_Knöpfe_Frei(projekt.Parameter.INGRADA_Dir));
        Coolbar_Set_Visible(print_leiste_, QStringLiteral("Ein_Drucken"), true);
        Coolbar_Set_Visible(print_leiste_, QStringLiteral("H_Drucken"), true);
        if (index == 1) D83_Check(projekt);
    } else {
        const int32_t nötig = seite.Mindestbreite();
        if (nötig > 0) {
            QWidget* pic = tab_pic_[2];
            const Seite3_Breite b = Seite3_Breite_Prüfen(pic->width(), nötig - 1, 0);
            if (!b.Sizeable) pic->resize(b.Breite, pic->height());
            tab_strip_->set_Tab_sizeable(b.Sizeable, 3);
        }
        seite.Laden(projekt);
        Coolbar_Set_Text(status_, 2, seite.Status_Text());
    }
    return 0;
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

void DIN_EN_1610::Fokus_Später(QWidget* control)
{
    set_controll_->Set_Enabled(false);
    focus_control_ = control;
    set_controll_->Set_Enabled(true);
}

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

void DIN_EN_1610::Projekt_Ersetzt()
{
    // New or opened records: every page shows them from the start, and no
    // field's kept text belongs to them.
    protokoll_.Vergessen();
    const Projekt& projekt = Dokument().Daten();
    D83_OZ_Form_Unload();
    Grids_Leeren();
    Ansicht_Geändert();
    if (projekt.Parameter.INGRADA_Dir.isEmpty())
        INGRADA_Clear();
    else
        INGRADA_Set_Dir(projekt.Parameter.INGRADA_Dir);
    Strang_in_List(projekt);
    Set_Parameter(projekt);
    Set_Values(projekt);
    D83_Check(projekt);
    set_Tab(0);
}

void DIN_EN_1610::Ansicht_Geändert()
{
    const Projektdatei_Ansicht& a = Dokument().Ansicht();
    if (INGRADA_Dir_Text() != a.INGRADA_Dir_Text) Set_INGRADA_Dir_Text(a.INGRADA_Dir_Text);
    if (D83_Datei_Text() != a.D83_Datei_Text) Set_D83_Datei_Text(a.D83_Datei_Text);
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

QString DIN_EN_1610::INGRADA_Dir_Text() const { return seiten_[0]->INGRADA_Dir_Text(); }
void DIN_EN_1610::Set_INGRADA_Dir_Text(const QString& text) { seiten_[0]->Set_INGRADA_Dir_Text(text); }
QString DIN_EN_1610::D83_Datei_Text() const { return seiten_[0]->D83_Datei_Text(); }
void DIN_EN_1610::Set_D83_Datei_Text(const QString& text) { seiten_[0]->Set_D83_Datei_Text(text); }
void DIN_EN_1610::VOB_Berechnung_Aus() { seiten_[0]->VOB_Berechnung_Aus(); }
void DIN_EN_1610::Get_Parameter(Projekt& projekt) { seiten_[0]->Get_Parameter(projekt); }
void DIN_EN_1610::Set_Parameter(const Projekt& projekt) { seiten_[0]->Set_Parameter(projekt); }
void DIN_EN_1610::Get_Values() { seiten_[1]->Get_Values(Dokument()); }
void DIN_EN_1610::Set_Values(const Projekt& projekt) { seiten_[1]->Set_Values(projekt); }

void DIN_EN_1610::Grids_Leeren()
{
    seiten_[0]->Grids_Leeren();
    seiten_[2]->Grids_Leeren();
}

void DIN_EN_1610::Strang_in_List(const Projekt& projekt)
{
    seiten_[0]->Strang_in_List(projekt);
    seiten_[1]->Strang_in_List(projekt);
}

void DIN_EN_1610::Liste_Standard_Load() { seiten_[2]->Liste_Standard_Load(); }
bool DIN_EN_1610::Grid_View_Exist(const QString& datei) { return seiten_[2]->Grid_View_Exist(datei); }
void DIN_EN_1610::Grid_Load_View(const QString& datei) { seiten_[2]->Grid_Load_View(datei); }
void DIN_EN_1610::Grid_Save_View(const QString& datei) { seiten_[2]->Grid_Save_View(datei); }
void DIN_EN_1610::D83_Check(const Projekt& projekt) { seiten_[0]->D83_Check(projekt); }
void DIN_EN_1610::D83_OZ_Form_Unload()
{
    if (Mengen_Seite* liste = Mengenseite()) liste->D83_OZ_Form_Unload();
}
// The settings page shows the folder, the section page imports from it.
void DIN_EN_1610::INGRADA_Set_Dir(const QString& ordner)
{
    for (auto& seite : seiten_) seite->INGRADA_Set_Dir(ordner);
}
void DIN_EN_1610::INGRADA_Clear()
{
    for (auto& seite : seiten_) seite->INGRADA_Clear();
}
