#pragma once
// What a page of the main window shows of the project besides the records:
// the tab strip's page, the parameter page's texts, the transfer between its
// fields and the records, its lists, the D83 and INGRADA controls (the
// quantity list's grouping is the document's, which page 3 follows itself).
// The window forwards each to the page that owns it, when the document tells
// a change (Records_Replaced, View_Changed) and when it commits its edits
// before a command. Each member does nothing here, and the page and two
// texts are kept, so that an empty page slot is a page of this kind.
#include <QString>
#include <cstdint>

struct Projekt;
class Projekt_Dokument;

class Seiten_Anteil {
public:
    virtual ~Seiten_Anteil() = default;

    virtual int32_t get_Tab_Index() const { return tab_; }
    virtual void set_Tab_Index(int32_t seite) { tab_ = seite; }
    virtual void set_Tab(int32_t) {}
    virtual void BeginUpdate() {}
    virtual void EndUpdate() {}

    virtual QString INGRADA_Dir_Text() const { return ingrada_; }
    virtual void Set_INGRADA_Dir_Text(const QString& text) { ingrada_ = text; }
    virtual QString D83_Datei_Text() const { return d83_; }
    virtual void Set_D83_Datei_Text(const QString& text) { d83_ = text; }
    virtual void VOB_Berechnung_Aus() {}

    virtual void Get_Parameter(Projekt&) {}
    virtual void Set_Parameter(const Projekt&) {}
    // The section page's fields into the document's records (a typed
    // edit, told by the caller); the page shown from the records.
    virtual void Get_Values(Projekt_Dokument&) {}
    virtual void Set_Values(const Projekt&) {}

    virtual void Grids_Leeren() {}
    virtual void Strang_in_List(const Projekt&) {}
    virtual void Liste_Standard_Load() {}
    virtual bool Grid_View_Exist(const QString&) { return true; }
    virtual void Grid_Load_View(const QString&) {}
    virtual void Grid_Save_View(const QString&) {}

    virtual void D83_Check(const Projekt&) {}
    virtual void INGRADA_Set_Dir(const QString&) {}
    virtual void INGRADA_Clear() {}

private:
    int32_t tab_ = 1;
    QString ingrada_;
    QString d83_;
};
