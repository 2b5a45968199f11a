#pragma once
// INGRADA on the section page: the three INGRADA and the three GEOgraf
// buttons placed on the page, the two pick lists floating over the main
// window below their buttons, the import of the project's INGRADA tables
// with the main window disabled meanwhile. The page that owns it forwards
// the main window's INGRADA calls here; the lists' logic lives in
// INGRADA_Listen, the take-overs in INGRADA_Uebernahme.
#include "links/GG_Link.h"
#include "links/INGRADA_Listen.h"
#include "links/widgets/GG_X11_Fenster.h"
#include "links/INGRADA_Modul.h"

#include "controls/switch/Switch_Module.h"
#include "grid/Grid_Menu.h"
#include "gridcontrol/widgets/Grid_Control.h"
#include "platform/Registry_Store.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class Fenster_Dienste;
class Haltungsseite_Widget;
class Projekt_Dokument;
class UVO_2013_Button_;
struct Umgebung;

struct INGRADA_Anschluss_Umfeld {
    QWidget* hauptfenster = nullptr;  // the lists float in it; it is disabled while the tables are imported
    QWidget* tab_strip = nullptr;     // the lists end 15 pixels above its bottom
    Haltungsseite_Widget* seite_widget = nullptr;  // the buttons stand on it
    Haltungsseite_Modell* seite = nullptr;
    Feld_Protokoll_Ziel* ziel = nullptr;
    Projekt_Dokument* dokument = nullptr;
    Message_Service* messages = nullptr;
    Ini_Cache* cache = nullptr;
    const Umgebung* env = nullptr;
    Grid_Registry* grids = nullptr;
    Rückmeldung* rückmeldung = nullptr;  // status texts and the import's progress
    Fenster_Dienste* dienste = nullptr;  // the work area
    // Where the lists take their tables from; empty: the import of the
    // project's INGRADA folder (tests and the window gallery hand tables).
    INGRADA_Quelle tabellen;
};

class INGRADA_Anschluss : public QObject, public INGRADA_Fenster {
    Q_OBJECT
public:
    explicit INGRADA_Anschluss(INGRADA_Anschluss_Umfeld u);
    ~INGRADA_Anschluss() override;

    // From the main window: the project's folder (absolute) or none.
    void INGRADA_Set_Dir(const QString& ordner);
    void INGRADA_Clear();
    // set_Tab of page 2: the six pick buttons.
    void INGRADA_Knöpfe(bool pick) { Set_Pick_Buttons_Enabled(pick); }

    // The buttons.
    void A_Schacht_INGRADA_Click();
    void E_Schacht_INGRADA_Click();
    void Haltung_INGRADA_Click();
    void A_Schacht_GG_Click();
    void E_Schacht_GG_Click();
    void Haltung_GG_Click();
    // A row of the open list activated (double click, Enter).
    void KSch_List_DblClick();
    void KHal_List_DblClick();

    INGRADA_Listen& Listen() { return *listen_; }
    INGRADA_Modul& Modul() { return *modul_; }
    // What the GEOgraf picks use (tests hand their own windows).
    GG_Umfeld& GG() { return gg_; }
    Grid_Control* KSch_List() const { return ksch_; }
    Grid_Control* KHal_List() const { return khal_; }
    UVO_2013_Button_* Knopf(const QString& name) const;

    // INGRADA_Fenster
    void Set_Dir_Get_Enabled(bool on) override;
    void Set_Pick_Buttons_Enabled(bool on) override;
    void Set_Dir_Text_Look(uint32_t fore_color, bool bold) override;
    void Set_Window_Enabled(bool on) override;
    void Bring_To_Front() override;
    void Set_Busy(bool on) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Knöpfe_Anlegen();
    Grid_Control* Liste_Anlegen(Grid_Model& model, const QString& name);
    void Zeigen(Grid_Control* liste, QWidget* knopf, QWidget* höhe_von);
    void Schließen(Grid_Control* liste);
    void Fokus_Gewechselt(QWidget* alt, QWidget* neu);
    void Status(const QString& text);

    INGRADA_Anschluss_Umfeld u_;
    Registry_Store registry_;
    std::unique_ptr<INGRADA_Modul> modul_;
    std::unique_ptr<INGRADA_Listen> listen_;
    Switch_Module switch_module_;
    Grid_Menu menu_;
    std::vector<UVO_2013_Button_*> knöpfe_;
    QPointer<Grid_Control> ksch_;
    QPointer<Grid_Control> khal_;
    GG_X11_Fenster gg_fenster_;
    std::unique_ptr<GG_Qt_Hauptfenster> gg_haupt_;
    GG_Umfeld gg_;
    int busy_ = 0;
};
