#pragma once
// The system-component package of an installation: a small text file
// ("Komponenten/KORVAT_V_2018_1.komp" in the tree's SETUP folder) naming the
// version it installs and the control libraries it registers, relative to
// the package's own folder. Installing registers each library into the
// machine's classes of the tree's registry store and records the version;
// removing unregisters them and removes the version value, nothing else.
#include <QString>
#include <QStringList>

class Registry_Store;

// The installed version's place in the store (HKEY_LOCAL_MACHINE).
inline const QString Komponenten_Schlüssel = QStringLiteral("SOFTWARE\\KORVAT_1610\\Version");
inline const QString Komponenten_Wert = QStringLiteral("CurrentVersion");

struct Komponenten_Paket {
    QString Version;           // "2018.1"
    QStringList Bibliotheken;  // absolute, cleaned paths
    QString Fehler;            // why the package could not be read
};

// Reads the package: "Version=" and one "Bibliothek=" line per library
// (UTF-8; blank lines and lines starting with "#" are skipped). A library
// must lie inside the tree that holds the package (two levels up); false with
// Fehler set otherwise, or when a listed library does not exist.
bool Komponenten_Lesen(const QString& paket_datei, Komponenten_Paket& paket);

// What Setup asks of the component installer: install or remove the package
// into the store. False when that failed; what was registered of a failed
// installation is removed again.
class Komponenten_Dienst {
public:
    virtual ~Komponenten_Dienst() = default;
    virtual bool Installieren(const QString& paket_datei, Registry_Store& store) = 0;
    virtual bool Entfernen(const QString& paket_datei, Registry_Store& store) = 0;
};
