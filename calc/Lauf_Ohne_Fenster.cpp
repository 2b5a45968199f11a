/*
 * Sets up a document for work without a window: the constructor fills the calculation context,
 * then reads the defaults and the catalogue, Öffnen passes the stored path to Sub_Open, and the
 * destructor releases the file lock.
 */
#include "calc/Lauf_Ohne_Fenster.h"

#include "common/Message.h"
#include "common/Sperre.h"
#include "common/Umgebung.h"
#include "project/Katalog.h"
#include "project/Parameter.h"

Lauf_Ohne_Fenster::Lauf_Ohne_Fenster(const Umgebung& env, Message_Service& messages, const QString& benutzer,
                                     const QString& massen_datei, bool protokolle)
    : dokument(benutzer),
      umfeld{dokument, fenster, messages, cache, env, true, QString(), {}, {}},
      massen_datei_(massen_datei)
{
    kontext.messages = &messages;
    kontext.fenster = &ohne_anzeige;
    kontext.Protokolle = protokolle;
    kontext.Print_Strang_Space = Ini_Read(QStringLiteral("RTF"), QStringLiteral("Print_Strang_Space"),
                                          env.Path_Program + QStringLiteral("/Print.ini"), QStringLiteral("8"));
    Projekt& projekt = dokument.projekt;
    Global_Vorgabe_Load(cache, env.Path_UVO_INI, projekt.Vorgabe_Parameter, projekt.Katalog.Material_Show);
    // The catalogue is looked for beside the project first.
    projekt.Massen_Datei = massen_datei;
    Katalog_Umgebung katalog{env.Path_Data, env.User_Name, &messages, {}};
    // A load that succeeds but leaves no catalogue file name also counts as not read.
    Katalog_Gelesen = Load_Material_List(projekt, katalog, false, false) && !projekt.Katalog.Material_Datei.isEmpty();
    // No project is open before the open: a failed open has nothing to lock again.
    projekt.Massen_Datei.clear();
}

Lauf_Ohne_Fenster::~Lauf_Ohne_Fenster() { Unlock_File(dokument.sperre); }

Öffnen_Ergebnis Lauf_Ohne_Fenster::Öffnen(bool no_save)
{
    // Sub_Open works on a local copy, so massen_datei_ keeps the path given to the constructor.
    QString datei = massen_datei_;
    return Sub_Open(umfeld, datei, no_save);
}
