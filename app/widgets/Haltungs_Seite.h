#pragma once
// Page 2 "Haltungen": the section page (editor/widgets) in the main window's
// slot. It shows the current section of the window's open project, commits
// its fields through the commit protocol into the window's document and
// recalculation, and answers the window's transfer between page and records.
#include "app/widgets/Hauptfenster_Seite.h"
#include "editor/Feld_Protokoll.h"
#include "editor/Haltungsseite.h"
#include "editor/Haltungsseite_Rechnung.h"

#include <memory>

class DIN_EN_1610;
class Haltungsseite_Widget;
class INGRADA_Anschluss;

class Haltungs_Seite : public Hauptfenster_Seite {
public:
    explicit Haltungs_Seite(DIN_EN_1610& fenster);
    ~Haltungs_Seite() override;

    QWidget* Widget() override;
    QWidget* Fokus_Beim_Laden() override;
    QWidget* Fokus_Nach_Wechsel() override;
    void Änderungen_Übernehmen() override;
    void Strang_in_List(const Projekt& projekt) override;
    void Get_Values(Projekt_Dokument& dokument) override;
    void Set_Values(const Projekt& projekt) override;
    void INGRADA_Knöpfe(bool dir_get, bool pick) override;
    void INGRADA_Set_Dir(const QString& ordner) override;
    void INGRADA_Clear() override;

    Haltungsseite& Modell() { return seite_; }
    // The window's commit protocol, which the page's fields use.
    Feld_Protokoll& Protokoll() { return protokoll_; }
    Haltungsseite_Widget& Seite_Widget() { return *widget_; }
    // The INGRADA and GEOgraf buttons with the pick lists (links/widgets).
    INGRADA_Anschluss& INGRADA() { return *ingrada_; }

private:
    DIN_EN_1610& fenster_;
    Haltungsseite seite_;
    Haltungsseite_Rechnung rechnung_;
    Feld_Protokoll& protokoll_;  // the window's
    Haltungsseite_Widget* widget_ = nullptr;
    std::unique_ptr<INGRADA_Anschluss> ingrada_;
};
