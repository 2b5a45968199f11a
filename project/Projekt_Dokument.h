#pragma once
// The open project as a document: it owns the records, the lock on the
// project file and the modified flag, knows the file name (the records'
// Massen_Datei) and tells whoever shows the project what changed. Every
// window that shows the project (the main window's pages and title, the
// quantity list, the protocol window, the print dialog) connects to its
// signals instead of being told by the commands one by one.
//
// set_Save is the one place that marks the project modified or saved; the
// save tool follows Modified_Changed.
#include "common/Sperre.h"
#include "project/Projekt.h"

#include <QObject>
#include <QString>

class Projekt_Dokument : public QObject {
    Q_OBJECT

public:
    // user_name: the holder's name the lock's side file shows.
    explicit Projekt_Dokument(const QString& user_name, QObject* parent = nullptr);

    Projekt projekt;
    Projekt_Sperre sperre;

    // The modified flag.
    void set_Save(bool modified);
    bool Save_Enabled() const { return geändert_; }

    // The title the project is shown under: its file, or "- ohne Namen -".
    void Caption(const QString& text);
    const QString& Caption_Text() const { return caption_; }

    // Told by the commands once the records were recalculated, and once the
    // records were replaced as a whole (new or opened project).
    void Berechnet_Melden() { emit Recalculated(); }
    void Ersetzt_Melden() { emit Records_Replaced(); }

    // (Names moc reads stay ASCII: it cannot read others.)
signals:
    void Modified_Changed(bool modified);
    void File_Changed(const QString& caption);
    void Recalculated();
    void Records_Replaced();

private:
    bool geändert_ = false;
    QString caption_;
};
