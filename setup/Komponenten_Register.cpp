/*
 * Registers or unregisters a package's libraries in the machine's part of the store. Both methods
 * first read the package through Komponenten_Lesen and leave the store alone when that fails.
 * Setup_Run ignores their results and reads the version value again, so that value decides whether
 * an installation counts.
 */
#include "setup/Komponenten_Register.h"

#include "hosting/Com_Registry.h"
#include "hosting/Control_Library.h"
#include "platform/Registry_Store.h"

bool Bibliotheken_Komponenten::Installieren(const QString& paket_datei, Registry_Store& store)
{
    Komponenten_Paket paket;
    if (!Komponenten_Lesen(paket_datei, paket)) {
        Fehler = paket.Fehler;
        return false;
    }
    Store_Com_Registry rechner(store, Store_Com_Registry::Bereich::Rechner);
    QStringList eingetragen;
    for (const QString& bibliothek : paket.Bibliotheken) {
        if (!Object_Loader::Register_Library(rechner, bibliothek, &Fehler)) {
            // A half registration is taken back, as a failed installation is.
            for (const QString& zurück : eingetragen) Object_Loader::Unregister_Library(rechner, zurück);
            if (Fehler.isEmpty()) Fehler = QStringLiteral("Registrieren fehlgeschlagen: ") + bibliothek;
            return false;
        }
        eingetragen << bibliothek;
    }
    // The version is written only after every library has registered; if this write fails, the
    // libraries are unregistered again.
    if (!store.Write(Reg_Hive::HKEY_LOCAL_MACHINE, Komponenten_Schlüssel, Komponenten_Wert, paket.Version)) {
        for (const QString& zurück : eingetragen) Object_Loader::Unregister_Library(rechner, zurück);
        Fehler = QStringLiteral("Die Version kann nicht eingetragen werden.");
        return false;
    }
    return true;
}

bool Bibliotheken_Komponenten::Entfernen(const QString& paket_datei, Registry_Store& store)
{
    Komponenten_Paket paket;
    if (!Komponenten_Lesen(paket_datei, paket)) {
        Fehler = paket.Fehler;
        return false;
    }
    Store_Com_Registry rechner(store, Store_Com_Registry::Bereich::Rechner);
    bool ok = true;
    // A failing library does not stop the loop: &= keeps the failure while the rest are still
    // unregistered.
    for (const QString& bibliothek : paket.Bibliotheken)
        ok &= Object_Loader::Unregister_Library(rechner, bibliothek, &Fehler);
    QString wert;
    // A missing version is no failure, so deletion is tried only after a successful read.
    if (store.Read(Reg_Hive::HKEY_LOCAL_MACHINE, Komponenten_Schlüssel, Komponenten_Wert, wert) ==
        Registry_Store::Status::Ok)
        ok &= store.Delete_Value(Reg_Hive::HKEY_LOCAL_MACHINE, Komponenten_Schlüssel, Komponenten_Wert);
    return ok;
}
