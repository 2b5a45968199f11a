/*
 * Lets the user choose or remove the project's INGRADA folder and keeps its two forms in step: the
 * page shows the path relative to a base folder, the project's record holds it absolute. A choice
 * is made relative for the page, then resolved again and written through the document by
 * Ordner_Setzen. The page marks the project modified, since the edit itself reports nothing.
 */
#include "grundeinstellungen/INGRADA_Verzeichnis.h"

#include "common/Dateidialog.h"
#include "common/Dateien.h"
#include "common/Registry.h"
#include "common/Str.h"
#include "project/Projekt.h"
#include "project/Projekt_Aenderung.h"
#include "project/Projekt_Dokument.h"

namespace {
namespace hier {
constexpr int Key_Insert = 45;
constexpr int Key_Delete = 46;

// The project's INGRADA folder (absolute, or empty). Told by the page,
// which marks the project modified.
class INGRADA_Ordner_Änderung final : public Projekt_Änderung {
public:
    explicit INGRADA_Ordner_Änderung(QString ordner) : ordner_(std::move(ordner)) {}
    Änderungs_Meldung Meldung() const override { return Änderungs_Meldung::Still; }
    void Ausführen(Projekt& projekt, Dokument_Schlüssel) override { projekt.Parameter.INGRADA_Dir = ordner_; }

private:
    QString ordner_;
};
}  // namespace hier
}  // namespace

// The base is the folder of the project's file or, while that has no name, the program folder.
// Both directions of the conversion must use the same base.
QString INGRADA_Basis(const QString& massen_datei, const QString& program_folder)
{
    return massen_datei.isEmpty() ? program_folder : Get_Parent_Path(massen_datei);
}

QString INGRADA_Ordner_Absolut(const QString& text, const QString& massen_datei, const QString& program_folder)
{
    // Blank text means no folder and is answered before a base comes into play.
    if (Str_Blank(text)) return QString();
    return Relative_To_Absolute(text, INGRADA_Basis(massen_datei, program_folder));
}

QString INGRADA_Start_Ordner(const Registry_Store& registry)
{
    const QString key = QStringLiteral("SOFTWARE\\SOFTPLAN\\INGRADA\\PROJECT");
    // Takes the first listed folder that exists. If #0 is gone from the disk, #1 is tried; the
    // first empty or missing entry ends the search, even if higher numbers are filled.
    for (int32_t n = 0;; ++n) {
        QString ordner;
        Reg_Read(registry, Reg_Hive::HKEY_LOCAL_MACHINE, key, QStringLiteral("ProjectPath#") + Str_Value(n), ordner,
                 QString());
        if (ordner.isEmpty()) return QString();
        if (Dir_Exists(ordner)) return ordner;
    }
}

INGRADA_Verzeichnis::INGRADA_Verzeichnis(Projekt_Dokument& dokument, const Registry_Store& registry,
                                         Datei_Dialog_Anzeige& dialoge, INGRADA_Verzeichnis_Fenster& fenster,
                                         QString program_folder)
    : dokument_(dokument),
      registry_(registry),
      dialoge_(dialoge),
      fenster_(fenster),
      program_folder_(std::move(program_folder))
{}

void INGRADA_Verzeichnis::INGRADA_Dir_Get_Click()
{
    const QString gewählt =
        Browse_Folder(dialoge_, INGRADA_Start_Ordner(registry_), QStringLiteral("INGRADA-Verzeichnis"));
    // An empty answer leaves text, record and button unchanged.
    if (gewählt.isEmpty()) return;
    const QString basis = INGRADA_Basis(dokument_.Daten().Massen_Datei, program_folder_);
    const QString alt = fenster_.INGRADA_Dir_Text();
    const QString neu = Absolute_To_Relative(gewählt, basis);
    fenster_.Set_INGRADA_Dir_Text(neu);
    // File names keep their letter case here: another case is another folder.
    if (neu != alt) {
        fenster_.set_Save(true);
        // The record has to be written first, because the next line reads the folder back from it.
        Ordner_Setzen(INGRADA_Ordner_Absolut(neu, dokument_.Daten().Massen_Datei, program_folder_));
        fenster_.INGRADA_Set_Dir(dokument_.Daten().Parameter.INGRADA_Dir);
    }
    fenster_.Set_INGRADA_Dir_Delete_Enabled(!neu.isEmpty());
}

void INGRADA_Verzeichnis::INGRADA_Dir_Delete_Click()
{
    Ordner_Setzen(QString());
    fenster_.Set_INGRADA_Dir_Text(QString());
    fenster_.set_Save(true);
    fenster_.Set_INGRADA_Dir_Delete_Enabled(false);
}

void INGRADA_Verzeichnis::Ordner_Setzen(const QString& ordner)
{
    dokument_.Ändern(hier::INGRADA_Ordner_Änderung(ordner));
}

void INGRADA_Verzeichnis::INGRADA_Dir_Text_KeyUp(int key_code)
{
    // The keys work only while the matching button is enabled.
    if (key_code == hier::Key_Insert && fenster_.INGRADA_Dir_Get_Enabled()) INGRADA_Dir_Get_Click();
    if (key_code == hier::Key_Delete && fenster_.INGRADA_Dir_Delete_Enabled()) INGRADA_Dir_Delete_Click();
}

void INGRADA_Verzeichnis::INGRADA_Dir_Text_ReturnPress() { fenster_.Focus_DA11_Auftrag(); }
