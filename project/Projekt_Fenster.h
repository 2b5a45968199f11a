#pragma once
// What the project commands (new, open, save, the save question) must ask of
// the main window: its tab strip and grouping list, the fields of the
// parameter page that the project file holds as shown, the transfer between
// window and records, the recalculation, the lists and the dialogs. The
// project's state (records, lock, file, modified flag, title) is the
// document's (Projekt_Dokument), which the window follows by its signals.
// The main window implements this with its controls; a run without a window
// (batch run, tests) uses Ohne_Fenster, which keeps only the state that the
// commands read back.
#include <QString>
#include <cstdint>

struct Projekt;

class Projekt_Fenster {
public:
    virtual ~Projekt_Fenster() = default;

    // The tab strip of the three pages (1 line list, 2 sections, 3 quantity list).
    virtual int32_t get_Tab_Index() const = 0;
    virtual void set_Tab_Index(int32_t seite) = 0;
    // Brings page seite up to date (0: the page shown).
    virtual void set_Tab(int32_t seite) = 0;
    // Paired through Fenster_Update.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;

    // The grouping list of the quantity list (indexes from 0).
    virtual int32_t Gruppierung_Listindex() const = 0;
    virtual int32_t Gruppierung_ListCount() const = 0;
    virtual void Gruppierung_Set_ListIndex(int32_t index) = 0;

    // Fields of the parameter page that the project file takes as shown.
    virtual QString INGRADA_Dir_Text() const = 0;
    virtual void Set_INGRADA_Dir_Text(const QString& text) = 0;
    virtual QString D83_Datei_Text() const = 0;
    virtual void Set_D83_Datei_Text(const QString& text) = 0;
    // Unticks the VOB check box of the parameter page.
    virtual void VOB_Berechnung_Aus() = 0;

    // Transfer between the pages and the records.
    virtual void Get_Parameter(Projekt& projekt) = 0;
    virtual void Set_Parameter(Projekt& projekt) = 0;
    virtual void Get_Values(Projekt& projekt) = 0;
    virtual void Set_Values(Projekt& projekt) = 0;

    // Recalculates the whole project.
    virtual void Sub_Berechnung_V(Projekt& projekt, bool show_message, bool get_value) = 0;

    // The quantity grid and the line grid lose all rows; the line list is
    // filled from the records; the quantity grid's layout.
    virtual void Grids_Leeren() = 0;
    virtual void Strang_in_List(Projekt& projekt) = 0;
    virtual void Liste_Standard_Load() = 0;
    virtual bool Grid_View_Exist(const QString& datei) = 0;
    virtual void Grid_Load_View(const QString& datei) = 0;
    virtual void Grid_Save_View(const QString& datei) = 0;

    // D83 reference file and INGRADA folder.
    virtual void D83_Check(Projekt& projekt) = 0;
    virtual void D83_OZ_Form_Unload() = 0;
    virtual void INGRADA_Set_Dir(const QString& ordner) = 0;
    virtual void INGRADA_Clear() = 0;

    // Hides and unloads the start window before a message during the start
    // (once; later calls do nothing).
    virtual void Splash_Schließen() = 0;

    // The save dialog: the chosen path, or empty when cancelled. start_ordner
    // is where it opens.
    virtual QString File_Save_Dialog(const QString& titel, const QString& filter, const QString& start_ordner) = 0;
};

// No window: the records keep exactly the values read and computed, nothing
// is shown, and no dialog can be answered (the save dialog is cancelled).
// Keeps the page, the grouping and the two parameter-page texts, so that a
// save writes what the open read.
class Ohne_Fenster : public Projekt_Fenster {
public:
    int32_t get_Tab_Index() const override { return tab_; }
    void set_Tab_Index(int32_t seite) override { tab_ = seite; }
    void set_Tab(int32_t) override {}
    void BeginUpdate() override {}
    void EndUpdate() override {}

    // The nine groupings of the quantity list ("Keine" … "Bauteil+DN+RM").
    static constexpr int32_t Gruppierungen = 9;
    int32_t Gruppierung_Listindex() const override { return gruppierung_; }
    int32_t Gruppierung_ListCount() const override { return Gruppierungen; }
    void Gruppierung_Set_ListIndex(int32_t index) override { gruppierung_ = index; }

    QString INGRADA_Dir_Text() const override { return ingrada_; }
    void Set_INGRADA_Dir_Text(const QString& text) override { ingrada_ = text; }
    QString D83_Datei_Text() const override { return d83_; }
    void Set_D83_Datei_Text(const QString& text) override { d83_ = text; }
    void VOB_Berechnung_Aus() override {}

    void Get_Parameter(Projekt&) override {}
    void Set_Parameter(Projekt&) override {}
    void Get_Values(Projekt&) override {}
    void Set_Values(Projekt&) override {}

    // Without a calculation engine nothing is computed; the batch run's
    // window overrides this.
    void Sub_Berechnung_V(Projekt&, bool, bool) override {}

    void Grids_Leeren() override {}
    void Strang_in_List(Projekt&) override {}
    void Liste_Standard_Load() override {}
    // No grid, so no layout is missing: an open does not count as a change
    // for want of one.
    bool Grid_View_Exist(const QString&) override { return true; }
    void Grid_Load_View(const QString&) override {}
    void Grid_Save_View(const QString&) override {}

    void D83_Check(Projekt&) override {}
    void D83_OZ_Form_Unload() override {}
    void INGRADA_Set_Dir(const QString&) override {}
    void INGRADA_Clear() override {}
    void Splash_Schließen() override {}

    QString File_Save_Dialog(const QString&, const QString&, const QString&) override { return QString(); }

private:
    int32_t tab_ = 1;
    int32_t gruppierung_ = 0;
    QString ingrada_;
    QString d83_;
};

// The window's update pause for the length of a scope: BeginUpdate now,
// EndUpdate on every way out.
class Fenster_Update {
public:
    explicit Fenster_Update(Projekt_Fenster& f) : f_(f) { f_.BeginUpdate(); }
    ~Fenster_Update() { f_.EndUpdate(); }
    Fenster_Update(const Fenster_Update&) = delete;
    Fenster_Update& operator=(const Fenster_Update&) = delete;

private:
    Projekt_Fenster& f_;
};
