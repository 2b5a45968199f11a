#pragma once
// The DA11 export as the print toolbar's tool "DA11" runs it: the refusals
// with their messages and the switch into the quantity list's DA11 edit
// mode, the proposed folder kept for the run, the save dialog with its start
// folder, the folder of the last export in "DIN_EN_1610.ini", the file, and
// the question whether to open it. One object per program run, owned by the
// main window; what it asks of the window is Fenster.
#include "common/Dateidialog.h"

#include <QString>
#include <cstdint>

class Message_Service;
class Shell_Start;
struct Mengen_Liste;
struct Projekt;

class DA11_Export_Befehl {
public:
    static inline const QString Dialog_Titel = QStringLiteral("Datenart 11 - Export (REB-VB 23.003 - Ausgabe 2009)");
    static inline const QString Dialog_Filter =
        QStringLiteral("Datenart 11 (REB-VB 23.003 - Ausgabe 2009) (*.D11)|*.D11");

    // What the export asks of the main window.
    class Fenster {
    public:
        virtual ~Fenster() = default;
        virtual int32_t get_Tab_Index() = 0;
        // Shows page n (page 3 builds the quantity list from the records).
        virtual void set_Tab_Index(int32_t seite) = 0;
        // The pressed state of the list toolbar's tool "DA11-Bearbeitung";
        // pressing it applies the edit mode.
        virtual bool DA11_Bearbeitung() = 0;
        virtual void DA11_Bearbeitung_Drücken() = 0;
        // The quantity list as page 3 shows it.
        virtual const Mengen_Liste& Liste() = 0;
    };

    DA11_Export_Befehl(Message_Service& messages, Datei_Dialog_Anzeige& dialoge, Shell_Start& shell)
        : messages_(messages), dialoge_(dialoge), shell_(shell)
    {}

    // din_en_1610_ini: the user's program settings file ([Export DA11] Path).
    void DA11_Export(const Projekt& projekt, Fenster& fenster, const QString& din_en_1610_ini);

    // What the run keeps: the proposed folder and the dialog's start folder.
    const QString& Vorgeschlagener_Ordner() const { return ordner_; }
    Datei_Dialog& Export_Dlg() { return dlg_; }

private:
    void Bearbeitung_Zeigen(Fenster& fenster);

    Message_Service& messages_;
    Datei_Dialog_Anzeige& dialoge_;
    Shell_Start& shell_;
    Datei_Dialog dlg_;
    QString ordner_;
};
