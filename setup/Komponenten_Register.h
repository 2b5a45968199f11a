#pragma once
// The component installer in process: the package's control libraries are
// registered into HKEY_LOCAL_MACHINE\SOFTWARE\CLASSES of the tree's store
// through their own entry points, then the version is recorded.
#include "setup/Komponenten.h"

class Bibliotheken_Komponenten : public Komponenten_Dienst {
public:
    bool Installieren(const QString& paket_datei, Registry_Store& store) override;
    bool Entfernen(const QString& paket_datei, Registry_Store& store) override;
    QString Fehler;  // the last failure, for the log
};
