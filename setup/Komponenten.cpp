/*
 * Turns a component package's text into a Komponenten_Paket in one pass. The caller's object is
 * emptied first, then filled line by line, and the first bad library ends the reading with Fehler
 * set. Paths collected before that stay in the object, so its content counts only after a true
 * result.
 */
#include "setup/Komponenten.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool Komponenten_Lesen(const QString& paket_datei, Komponenten_Paket& paket)
{
    paket = {};
    QFile in(paket_datei);
    if (!in.open(QIODevice::ReadOnly)) {
        paket.Fehler = QStringLiteral("Die Datei '%1' kann nicht gelesen werden.").arg(paket_datei);
        return false;
    }
    const QString text = QString::fromUtf8(in.readAll());
    const QDir ordner = QFileInfo(paket_datei).absoluteDir();
    QDir baum = ordner;
    // Two steps up from the package's folder is the tree's root: "/x/SETUP/Komponenten" gives
    // "/x/". The closing slash keeps a neighbour such as "/x2/lib" from passing as inside.
    baum.cdUp();
    baum.cdUp();
    const QString wurzel = QDir::cleanPath(baum.absolutePath()) + QLatin1Char('/');
    for (QString zeile : text.split(QLatin1Char('\n'))) {
        zeile = zeile.trimmed();
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('#'))) continue;
        const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
        if (gleich < 0) continue;
        const QString name = zeile.left(gleich).trimmed();
        const QString wert = zeile.mid(gleich + 1).trimmed();
        if (name.compare(QStringLiteral("Version"), Qt::CaseInsensitive) == 0) {
            paket.Version = wert;
        } else if (name.compare(QStringLiteral("Bibliothek"), Qt::CaseInsensitive) == 0) {
            // Cleaning comes before the prefix test, so that ".." parts are resolved first.
            const QString pfad = QDir::cleanPath(ordner.absoluteFilePath(wert));
            if (!pfad.startsWith(wurzel)) {
                paket.Fehler = QStringLiteral("Die Bibliothek '%1' liegt außerhalb der Installation.").arg(wert);
                return false;
            }
            if (!QFileInfo(pfad).isFile()) {
                paket.Fehler = QStringLiteral("Die Bibliothek '%1' fehlt.").arg(pfad);
                return false;
            }
            paket.Bibliotheken << pfad;
        }
    }
    if (paket.Version.isEmpty()) {
        paket.Fehler = QStringLiteral("Die Datei '%1' nennt keine Version.").arg(paket_datei);
        return false;
    }
    return true;
}
