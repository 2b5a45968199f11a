#include "project/Seitendateien.h"

#include "common/Dateien.h"
#include "platform/Ausgabe_Datei.h"
#include "platform/Namens_Stand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

namespace {
namespace hier {

// The ways one path may be written: as given (absolute, cleaned), with the
// links of its folder resolved, and the file it names when it is a link.
QStringList Formen(const QString& pfad)
{
    QStringList formen;
    const QFileInfo info(pfad);
    formen << QDir::cleanPath(info.absoluteFilePath());
    const QString ordner = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (!ordner.isEmpty()) formen << ordner + QLatin1Char('/') + info.fileName();
    const QString ganz = info.canonicalFilePath();
    if (!ganz.isEmpty())
        formen << ganz;
    else if (info.isSymLink())
        formen << QDir::cleanPath(info.absoluteDir().absoluteFilePath(info.symLinkTarget()));
    formen.removeDuplicates();
    return formen;
}

// A new file the save or the one writer makes for datei (both paths in one
// form) beside it (Ausgabe_Neu_Anlegen).
bool Ist_Neu_Name(const QString& pfad, const QString& datei)
{
    const QFileInfo d(datei), o(pfad);
    return o.path() == d.path() && Ausgabe_Neu_Ziel(o.fileName()) == d.fileName();
}

bool Gleich(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the file at pfad is the output's (ausgabe: its state) by device
// and inode, as the volume says now: a view's cache may still show a
// removed side file with the inode the volume has given the output since,
// so the side file's name must stand in its folder's listing too.
bool Dieselbe_Datei(const QString& pfad, const struct stat& ausgabe)
{
    struct stat st {};
    return Name_Befragen(pfad, st) && Gleich(st, ausgabe) && Im_Ordner_Nachsehen(pfad).stand != Im_Ordner::Fehlt;
}

}  // namespace hier
}  // namespace

bool Ist_Projekt_Oder_Seitendatei(const QString& pfad, const QString& massen_datei)
{
    if (pfad.isEmpty() || massen_datei.isEmpty()) return false;
    struct stat ausgabe_st {};
    const bool ausgabe_da = Name_Befragen(pfad, ausgabe_st);
    const QStringList ausgabe = hier::Formen(pfad);
    for (const QString& p : hier::Formen(massen_datei)) {
        const QString seiten[] = {p, Change_Extension(p, QStringLiteral("XXX")),
                                  Change_Extension(p, QStringLiteral("Protokoll")),
                                  Change_Extension(p, QStringLiteral("Def")), p + QStringLiteral("_LOCK")};
        for (const QString& s : seiten) {
            if (ausgabe.contains(s) || (ausgabe_da && hier::Dieselbe_Datei(s, ausgabe_st))) return true;
            for (const QString& o : ausgabe)
                if (hier::Ist_Neu_Name(o, s)) return true;
        }
    }
    return false;
}

QString Ausgabe_Verweigert_Weil(const QString& pfad, const QString& massen_datei, const QString& path_data)
{
    if (Ist_Projekt_Oder_Seitendatei(pfad, massen_datei))
        return QStringLiteral("ist die Projektdatei oder eine ihrer Begleitdateien und wird nicht überschrieben.");
    QStringList ordner;
    if (!massen_datei.isEmpty()) ordner << QFileInfo(massen_datei).absolutePath();
    if (!path_data.isEmpty()) ordner << path_data;
    struct stat ausgabe_st {};
    const bool ausgabe_da = Name_Befragen(pfad, ausgabe_st);
    const QStringList ausgabe = hier::Formen(pfad);
    for (const QString& o : ordner) {
        for (const QString& name : {QStringLiteral("Material.txt"), QStringLiteral("Material.Protokoll")}) {
            for (const QString& k : hier::Formen(QDir(o).filePath(name))) {
                if (ausgabe.contains(k) || (ausgabe_da && hier::Dieselbe_Datei(k, ausgabe_st)))
                    return QStringLiteral(
                        "ist die Rohr-Material-Liste oder ihr Protokoll und wird nicht "
                        "überschrieben.");
            }
        }
    }
    return QString();
}

int Neu_Reste_Entfernen(const QString& massen_datei)
{
    if (massen_datei.isEmpty()) return 0;
    const QFileInfo info(massen_datei);
    QStringList projekte{QDir::cleanPath(info.absoluteFilePath())};
    const QString ganz = info.canonicalFilePath();
    if (!ganz.isEmpty() && !projekte.contains(ganz)) projekte << ganz;
    int entfernt = 0;
    QStringList ordner;
    for (const QString& projekt : projekte) {
        const QFileInfo p(projekt);
        for (const QString& o : {p.absolutePath(), p.absolutePath() + QStringLiteral("/Export")})
            if (!ordner.contains(o)) ordner << o;
    }
    for (const QString& o : ordner) entfernt += Ausgabe_Reste_Entfernen(o);
    return entfernt;
}
