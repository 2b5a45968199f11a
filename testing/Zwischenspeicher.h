#pragma once
// A view's cache of answers by name, as a FUSE view (bindfs, sshfs) keeps
// the kernel's entry and attribute cache: what a name led to when the test
// noted it (Merken) stays the answer to the program's questions by name
// (Name_Befragen, platform/Namens_Stand.h) until the program names it
// exclusively, which makes the kernel look the name up on the volume itself
// (Name_Aufgefrischt). The folder's listing and every other call reach the
// volume, as on such a view. Installed for the object's lifetime.
#include "platform/Namens_Stand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <map>
#include <sys/stat.h>

class Zwischenspeicher {
public:
    Zwischenspeicher()
    {
        Namens_Eingriff_Setzen([this](const QString& pfad, Namens_Frage frage, struct stat* st) {
            const auto it = alt_.find(Schlüssel(pfad));
            if (it == alt_.end()) return false;
            if (frage == Namens_Frage::Aufgefrischt) {
                alt_.erase(it);
                return false;
            }
            ++gelogen_;
            *st = it->second;
            return true;
        });
    }
    ~Zwischenspeicher() { Namens_Eingriff_Setzen({}); }
    Zwischenspeicher(const Zwischenspeicher&) = delete;
    Zwischenspeicher& operator=(const Zwischenspeicher&) = delete;

    // What pfad's name leads to now stays the answer (a link followed).
    void Merken(const QString& pfad)
    {
        struct stat st {};
        if (::stat(QFile::encodeName(pfad).constData(), &st) == 0) alt_[Schlüssel(pfad)] = st;
    }
    // How many answers came from before.
    int Gelogen() const { return gelogen_; }

private:
    static QString Schlüssel(const QString& pfad) { return QDir::cleanPath(QFileInfo(pfad).absoluteFilePath()); }
    std::map<QString, struct stat> alt_;
    int gelogen_ = 0;
};
