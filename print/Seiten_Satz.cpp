/*
 * Ties the page files to one folder and this process's id; without a usable folder ordner_ stays
 * null, Ordner is empty and Leeren deletes nothing.
 */
#include "print/Seiten_Satz.h"

#include "common/Seiten_Ordner.h"
#include "print/Seiten_Komposition.h"

#include <QCoreApplication>

Seiten_Satz::Seiten_Satz(const QString& path_temp) : prozess_id_(QCoreApplication::applicationPid())
{
    if (path_temp.isEmpty()) return;
    ordner_ = std::make_unique<Seiten_Ordner>(path_temp);
    // Dropping it lets the null pointer stand for either failure, an empty path or an unusable
    // folder.
    if (!ordner_->Gültig()) ordner_.reset();
}

Seiten_Satz::~Seiten_Satz() = default;  // the folder goes with its page files

bool Seiten_Satz::Gültig() const { return ordner_ != nullptr; }

QString Seiten_Satz::Ordner() const { return ordner_ ? ordner_->Pfad() : QString(); }

QString Seiten_Satz::Datei(int32_t seite) const { return Seiten_Datei_Name(Ordner(), prozess_id_, seite); }

void Seiten_Satz::Leeren() const
{
    if (ordner_) Seiten_Dateien_Löschen(ordner_->Pfad(), prozess_id_);
}
