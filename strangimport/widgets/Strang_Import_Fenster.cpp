/*
 * Connects the two windows and their models to the surroundings the caller hands in. For the
 * import it supplies callbacks for choosing lines, locking input and appending the result, and
 * leaves their order to Strang_Import_Ausführen. For the catalogue it supplies reading, rereading
 * and the handling of the main window, then shows the form and returns the model's change flag.
 * The callbacks hold references to the caller's struct and to locals, so they are valid only while
 * the entry function runs.
 */
#include "strangimport/widgets/Strang_Import_Fenster.h"

#include "common/Eingabe_Aufschub.h"
#include "common/Rueckmeldung.h"
#include "common/Umgebung.h"
#include "common/widgets/Fenster.h"
#include "project/Projekt.h"
#include "project/Projekt_Dokument.h"
#include "strangimport/Import_Form_Modell.h"
#include "strangimport/Rohrtypen_Modell.h"
#include "strangimport/widgets/Import_Form.h"
#include "strangimport/widgets/Rohrtypen_Form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace {
namespace hier {

// While the conversion runs no input reaches any window (it is dropped, not
// kept for later); Escape asks the run to end.
class Konvertierung_Sperre final : public QObject, public Rückmeldung {
public:
    Konvertierung_Sperre(QWidget* owner, Rückmeldung& kanal) : owner_(owner), kanal_(kanal) {}
    // Unlocks on every way out of the import, also when the run left the lock on.
    ~Konvertierung_Sperre() override { Sperren(false); }

    void Sperren(bool an)
    {
        // Repeated calls do nothing, so the filter is installed once and the owner is not enabled
        // by a lock that never began.
        if (an == an_) return;
        an_ = an;
        if (an) {
            // An Escape from an earlier run must not end the next one.
            abbruch_ = false;
            if (owner_) owner_->setEnabled(false);
            qApp->installEventFilter(this);
        } else {
            qApp->removeEventFilter(this);
            if (owner_) owner_->setEnabled(true);
        }
    }
    void Set_Progress(int64_t done, int64_t total) override { kanal_.Set_Progress(done, total); }
    void Set_Status(const QString& text) override { kanal_.Set_Status(text); }
    // Either source is enough: Escape seen by this filter, or a cancel reported by the wrapped
    // channel.
    bool Cancel_Requested() override { return abbruch_ || kanal_.Cancel_Requested(); }

protected:
    // Installed on the application, it sees events before their receivers do. Escape is noted and
    // consumed; other user input is dropped, while painting and timers go on.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            abbruch_ = true;
            return true;
        }
        return Eingabe_Aufschub::Ist_Benutzereingabe(*e);
    }

private:
    QPointer<QWidget> owner_;
    Rückmeldung& kanal_;
    bool an_ = false;
    bool abbruch_ = false;
};

}  // namespace hier
}  // namespace

Import_Ergebnis Strang_Import_Starten(Import_Fenster_Umfeld& u)
{
    Prozess_Konvertierung prozess;
    hier::Konvertierung_Sperre sperre(u.owner, u.rückmeldung);
    Import_Form_Modell modell(u.grids, u.dienste.Scale_X, u.dienste.Scale_Y);
    Strang_Import_Umfeld i{u.cache,
                           u.messages,
                           u.env,
                           u.dlg,
                           u.dialoge,
                           u.Konvertierung ? *u.Konvertierung : prozess,
                           sperre,
                           [&u]() -> const Projekt& { return u.dokument.Daten(); },
                           {},
                           {},
                           [&sperre](bool an) { sperre.Sperren(an); },
                           {}};
    i.Auswahl = [&](const Import_Auflistung& liste) {
        // The model outlives the form, so the choice can still be read after the form is
        // destroyed.
        return Import_Auswahl(modell, liste, [&](Import_Form_Modell& m) {
            Import_Form form(m, u.dienste, u.Hilfe, u.owner);
            if (u.Zeigen)
                u.Zeigen(form);
            else
                Show_Dialog(&form, u.owner);
        });
    };
    i.Übernehmen = [&u](std::vector<Strang_Daten>&& stränge) {
        // All lines go in as one edit; Nach_Import follows it and finds them in the document.
        u.dokument.Ändern(Stränge_Anhängen(std::move(stränge)));
        if (u.Nach_Import) u.Nach_Import();
    };
    return Strang_Import_Ausführen(i);
}

bool Rohrtypen_Zeigen(Rohrtypen_Fenster_Umfeld& u)
{
    QPointer<QWidget> haupt = u.owner ? u.owner->window() : nullptr;
    Qt::WindowStates vorher;
    Rohrtypen_Umfeld r{u.grids, u.messages, u.shell,  u.env.Path_Data,   u.env.User_Name,
                       {},      {},         u.Warten, u.dienste.Scale_X, u.dienste.Scale_Y,
                       {}};
    r.Daten = [&u]() -> const Projekt& { return u.dokument.Daten(); };
    r.Katalog_Lesen = [&u](std::unique_ptr<Katalog_Neu_Lesen> a) { return u.dokument.Ändern(std::move(a)); };
    r.Hauptfenster = [&](bool an) {
        if (!haupt) return;
        if (an) {
            haupt->setEnabled(false);
            // Saved before minimising and put back on the call with false, so a maximised window
            // returns maximised.
            vorher = haupt->windowState();
            haupt->setWindowState(vorher | Qt::WindowMinimized);
        } else {
            haupt->setWindowState(vorher);
            haupt->setEnabled(true);
        }
    };
    Rohrtypen_Modell modell(r);
    modell.Material_Changed = false;
    {
        Rohrtypen_Form form(modell, u.dienste, u.Hilfe, u.owner);
        if (u.Zeigen)
            u.Zeigen(form);
        else
            Show_Dialog(&form, u.owner);
    }
    return modell.Material_Changed;
}
