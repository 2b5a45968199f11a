#include "mengenseite/widgets/Mengen_Seite.h"

#include "common/Umgebung.h"
#include "common/widgets/Fenster.h"
#include "grid/Grid_Registry.h"
#include "grid/widgets/Grid_Fenster.h"
#include "gridcontrol/widgets/Grid_Control.h"
#include "mengenseite/widgets/D83_OZ_Form.h"
#include "mengenseite/widgets/Mengen_Seite_Widget.h"
#include "project/Projekt.h"
#include "project/Projekt_Dokument.h"

#include <algorithm>

// What the page's model asks of a window: the page's own controls, and
// the main window for what lies beyond the page.
class Mengen_Seite::Anbindung : public Mengen_Seite_Fenster {
public:
    explicit Anbindung(Mengen_Seite& seite) : s_(seite) {}
    void Haltung_Öffnen(int32_t strang, int32_t haltung) override { s_.fenster_.Haltung_Öffnen(strang, haltung); }
    QString Position_Wählen(const QString& oz) override { return s_.Position_Wählen(oz); }
    void Zelle_Bearbeiten(int32_t r, int32_t c) override
    {
        if (s_.widget_) s_.widget_->Grid()->Edit_Cell(r, c);
    }
    void Bearbeitung_Abbrechen() override
    {
        if (s_.widget_) s_.widget_->Grid()->Cancel_Edit();
    }
    void Status_Setzen(const QString& text) override
    {
        if (s_.Sichtbar()) s_.fenster_.Status_Setzen(text);
    }
    void Hinweis(bool zeigen) override
    {
        if (s_.widget_ && s_.widget_->isVisible()) s_.widget_->Hinweis(zeigen);
    }

private:
    Mengen_Seite& s_;
};

// What the DA11 export asks of a window: the page shown, through the main
// window; the edit mode and the list, of this page.
class Mengen_Seite::Export_Anbindung : public DA11_Export_Befehl::Fenster {
public:
    explicit Export_Anbindung(Mengen_Seite& seite) : s_(seite) {}
    int32_t get_Tab_Index() override { return s_.fenster_.get_Tab_Index(); }
    void set_Tab_Index(int32_t seite) override { s_.fenster_.set_Tab_Index(seite); }
    bool DA11_Bearbeitung() override { return s_.modell_.DA11_Bearbeitung(); }
    void DA11_Bearbeitung_Drücken() override
    {
        s_.modell_.DA11_Werkzeug_Setzen(true);
        s_.modell_.DA11_bearbeiten_Open(false, true);
        s_.widget_->Anzeigen();
    }
    const Mengen_Liste& Liste() override { return s_.modell_.Liste(); }

private:
    Mengen_Seite& s_;
};

Mengen_Seite::Mengen_Seite(const Seiten_Kontext& kontext, Mengen_Seite_Hauptfenster& fenster)
    : k_(kontext), fenster_(fenster), modell_(15), anbindung_(std::make_unique<Anbindung>(*this))
{
    Mengen_Seite_Dienste d;
    d.dokument = &k_.Dokument;
    d.liste = &fenster_.Liste_Halter();
    d.messages = &k_.Messages;
    d.grids = &k_.Grids;
    d.fenster = anbindung_.get();
    d.path_user = k_.Env.Path_User;
    modell_.Verbinden(d);
    export_ = std::make_unique<DA11_Export_Befehl>(k_.Messages, k_.Dialoge, k_.Shell);
    widget_ = new Mengen_Seite_Widget(modell_, k_.Environment);
    widget_->setObjectName(QStringLiteral("Mengen_Seite"));
    if (Grid_Settings* s = k_.Grids.Settings(modell_.DN())) s->Freeze_Picture = widget_->Decker();
    widget_->Gruppierung_Gewählt = [this](int32_t index) {
        // The document holds the grouping; the list follows it.
        modell_.Gruppierung_Setzen(index, true);
        widget_->Anzeigen();
    };
    // The list follows every recalculation, every replacement of the
    // records and every new grouping while it is shown; a hidden list is
    // rebuilt when it is chosen.
    Projekt_Dokument* dok = &k_.Dokument;
    QObject::connect(dok, &Projekt_Dokument::Recalculated, widget_, [this] { Neu_Aufbauen(); });
    QObject::connect(dok, &Projekt_Dokument::Records_Replaced, widget_, [this] { Projekt_Ersetzt(); });
    QObject::connect(dok, &Projekt_Dokument::Grouping_Changed, widget_, [this] { Gruppierung_Folgen(); });
    QObject::connect(dok, &Projekt_Dokument::D83_File_Changed, widget_, [this] { D83_OZ_Form_Unload(); });
}

// The widget belongs to the page's picture box once placed; the window
// deletes the page objects before its widgets.
Mengen_Seite::~Mengen_Seite()
{
    picker_fenster_.reset();
    modell_.Trennen();
    delete widget_;
}

QWidget* Mengen_Seite::Widget() { return widget_; }

bool Mengen_Seite::Sichtbar() const { return fenster_.get_Tab_Index() == 3; }

void Mengen_Seite::Neu_Aufbauen()
{
    if (!Sichtbar()) return;
    modell_.Laden();
    widget_->Anzeigen();
}

void Mengen_Seite::Projekt_Ersetzt()
{
    D83_OZ_Form_Unload();
    modell_.Leeren();
    Neu_Aufbauen();
}

void Mengen_Seite::Laden()
{
    modell_.Laden();
    widget_->Anzeigen();
}

void Mengen_Seite::Gruppierung_Folgen()
{
    // Only a list on screen is rebuilt at once; a hidden one follows when shown.
    modell_.Gruppierung_Folgen(Sichtbar());
    widget_->Anzeigen();
}

// The grid's cells take the keys; the grid around them would take the focus
// and let Page Down and the arrows go nowhere.
QWidget* Mengen_Seite::Fokus_Nach_Wechsel() { return widget_->Grid()->Table(); }

QString Mengen_Seite::Status_Text() { return modell_.Status_Text(); }

namespace {
namespace hier {
constexpr int Seitenrand = 3;  // the page box's margin right and below the page
}  // namespace hier
}  // namespace

void Mengen_Seite::Größe_Geändert(int breite, int höhe)
{
    widget_->setGeometry(0, 0, std::max(0, breite - hier::Seitenrand), std::max(0, höhe - hier::Seitenrand));
}

// The box must hold the toolbar and the margin beside it.
int32_t Mengen_Seite::Mindestbreite() { return widget_->Mindestbreite() + hier::Seitenrand; }

bool Mengen_Seite::Grid_View_Exist(const QString& datei) { return k_.Grids.Grid_View_Exist(modell_.DN(), datei); }

void Mengen_Seite::Grid_Load_View(const QString& datei) { k_.Grids.Grid_Load_View(modell_.DN(), datei, true, true); }

void Mengen_Seite::Grid_Save_View(const QString& datei) { k_.Grids.Grid_Save_View(modell_.DN(), datei); }

void Mengen_Seite::D83_OZ_Form_Unload()
{
    picker_fenster_.reset();
    picker_.Entladen();
}

QString Mengen_Seite::Position_Wählen(const QString& oz)
{
    const Projekt& p = k_.Dokument.Daten();
    // The tender as the project's mask reads it now: filled anew where the
    // mask or the file changed since the last opening, else shown as left.
    const bool neu = picker_.Laden(p.Parameter.D83_Datei, p.Parameter.DA11_OZ_Maske, &k_.Messages);
    if (!picker_fenster_)
        picker_fenster_ = std::make_unique<D83_OZ_Form>(picker_, k_.Dienste, k_.Fenster);
    else if (neu)
        picker_fenster_->Baum_Neu();
    picker_fenster_->Auf_Nummer(oz);
    Show_Dialog(picker_fenster_.get(), k_.Fenster);
    return picker_.Antwort().Dialog_Result;
}

void Mengen_Seite::DA11_Export()
{
    fenster_.Änderungen_Übernehmen();
    Export_Anbindung a(*this);
    export_->DA11_Export(k_.Dokument.Daten(), a, k_.Dokument.Daten().Path_DIN_EN_1610_Ini);
}
