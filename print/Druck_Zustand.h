#pragma once
// The state of a print job, one object owned by the main window and handed
// to the print commands and the print dialog. The command sets the kind, the
// definition file and the forced orientation (which lasts from one command
// to the next: the quantity list sets none of its own), and copies the
// project's page titles; the dialog leaves its result, the chosen pages, the
// edited titles and what printing needs of the printer.
#include "print/Drucker_Dienst.h"
#include "print/IEMF.h"
#include "project/Parameter.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

struct Druck_Zustand {
    int16_t Druck_Art = 0;
    QString DD_Datei;
    int16_t DD_Orientierung = 0;  // 1 portrait, 2 landscape, else none
    Druck_Kopf_Daten Druck_Kopf;
    Druck_Kopf_Daten Druck_Kopf_Dialog;

    // Pages composed, page shown (1-based, 0 for none) and the pages chosen
    // for printing by output position (index 1..Anzahl_Seiten; index 0 unused).
    int32_t Anzahl_Seiten = 0;
    int32_t Akt_Seite = 0;
    std::vector<uint8_t> Druck_Seiten;
    bool Seite_Gewählt(int32_t position) const
    {
        return position >= 1 && position < int32_t(Druck_Seiten.size()) && Druck_Seiten[size_t(position)] != 0;
    }

    // Output area in mm from the sheet's left and top edge.
    float Ausgabe_Links = 0, Ausgabe_Oben = 0, Ausgabe_Rechts = 0, Ausgabe_Unten = 0;
    // "drucken" after confirmation, else "".
    QString Dialog_Result;

    // What printing takes from the dialog.
    std::optional<Drucker_Kontext> Printer_hDC;
    QString Drucker_Name, Print_Device_Name, Print_Port;
    int16_t Print_To_File = 0, Print_Reverse = 0;
    float Druck_Rand_Links = 0, Druck_Rand_Rechts = 0, Druck_Rand_Oben = 0, Druck_Rand_Unten = 0;
    // The fixed part of the settings the pages were last shown with (copies).
    DM_Bytes Druck_DM;
    // Sheet and printable area of Printer_hDC.
    Drucker_Geometrie Geometrie;
    float Printable_Width_MM = 0, Printable_Height_MM = 0;
    int32_t Printable_Width_Units = 0, Printable_Height_Units = 0;
    // The job was composed in greys ("Schwarzweiß").
    bool Grau = false;
    // Where the job's page files lie.
    QString Path_Temp;
    int64_t Prozess_Id = 0;
};
