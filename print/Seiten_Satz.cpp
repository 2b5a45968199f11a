#include "print/Seiten_Satz.h"

#include "common/Umgebung.h"
#include "print/Seiten_Komposition.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

Seiten_Satz::Seiten_Satz(const QString& path_temp) : prozess_id_(QCoreApplication::applicationPid())
{
    if (path_temp.isEmpty()) return;
    QDir().mkpath(path_temp);
    ordner_ = std::make_unique<QTemporaryDir>(Prozess_Ordner_Vorlage(path_temp, QStringLiteral("Seiten")));
    if (!ordner_->isValid()) ordner_.reset();
}

Seiten_Satz::~Seiten_Satz() = default;  // QTemporaryDir removes the folder with its files

bool Seiten_Satz::Gültig() const { return ordner_ != nullptr; }

QString Seiten_Satz::Ordner() const { return ordner_ ? ordner_->path() : QString(); }

QString Seiten_Satz::Datei(int32_t seite) const { return Seiten_Datei_Name(Ordner(), prozess_id_, seite); }

void Seiten_Satz::Leeren() const
{
    if (ordner_) Seiten_Dateien_Löschen(ordner_->path(), prozess_id_);
}
