#pragma once
// The project's INGRADA folder on the settings page: the locked field that
// shows it (relative to the project's folder when it lies below it), the
// button that chooses it and the one that clears it. The records always
// hold the absolute folder; the field shows it.
#include <QString>

class Datei_Dialog_Anzeige;
class Projekt_Dokument;
class Registry_Store;

// What the folder setting asks of the page that shows it.
class INGRADA_Verzeichnis_Fenster {
public:
    virtual ~INGRADA_Verzeichnis_Fenster() = default;
    virtual QString INGRADA_Dir_Text() const = 0;
    virtual void Set_INGRADA_Dir_Text(const QString& text) = 0;
    virtual bool INGRADA_Dir_Get_Enabled() const = 0;
    virtual bool INGRADA_Dir_Delete_Enabled() const = 0;
    virtual void Set_INGRADA_Dir_Delete_Enabled(bool on) = 0;
    // The focus to the DA11 order field.
    virtual void Focus_DA11_Auftrag() = 0;
    // The project counts as modified.
    virtual void set_Save(bool geändert) = 0;
    // Checks the folder, colours the field, enables the pick buttons and
    // makes the next pick import anew.
    virtual void INGRADA_Set_Dir(const QString& ordner) = 0;
};

// The folder relative paths are read against: the project file's folder,
// the program folder while the project has no file.
QString INGRADA_Basis(const QString& massen_datei, const QString& program_folder);
// The absolute folder a field text stands for ("" stays empty).
QString INGRADA_Ordner_Absolut(const QString& text, const QString& massen_datei, const QString& program_folder);
// The folder the choice starts in: the first of INGRADA's recent project
// folders ("ProjectPath#0", "#1", ... of the machine's part) that exists,
// up to the first missing value; empty when none.
QString INGRADA_Start_Ordner(const Registry_Store& registry);

class INGRADA_Verzeichnis {
public:
    // The folder is written by a typed edit through the document, told by
    // the page's set_Save.
    INGRADA_Verzeichnis(Projekt_Dokument& dokument, const Registry_Store& registry, Datei_Dialog_Anzeige& dialoge,
                        INGRADA_Verzeichnis_Fenster& fenster, QString program_folder);

    void INGRADA_Dir_Get_Click();
    void INGRADA_Dir_Delete_Click();
    // Insert chooses, Delete clears, each while its button is enabled.
    void INGRADA_Dir_Text_KeyUp(int key_code);
    void INGRADA_Dir_Text_ReturnPress();

private:
    void Ordner_Setzen(const QString& ordner);

    Projekt_Dokument& dokument_;
    const Registry_Store& registry_;
    Datei_Dialog_Anzeige& dialoge_;
    INGRADA_Verzeichnis_Fenster& fenster_;
    QString program_folder_;
};
