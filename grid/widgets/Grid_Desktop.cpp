/*
 * Serves the grids' requests for menu, dialog, clipboard, shell and mouse pointer with Qt and the
 * sources given at construction. Sources left out are replaced by a default or an empty answer, so
 * callers need not check for them.
 */
#include "grid/widgets/Grid_Desktop.h"

#include "common/Rueckmeldung.h"
#include "common/widgets/Fokus.h"
#include "grid/widgets/Grid_Fenster.h"
#include "grid/widgets/Grid_Menu_Bilder.h"
#include "grid/widgets/Grid_Werkzeuge.h"
#include "platform/Shell_Start.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <cmath>

namespace {
namespace hier {
Keine_Rückmeldung& Ohne_Rückmeldung()
{
    static Keine_Rückmeldung none;
    return none;
}
}  // namespace hier
}  // namespace

// The picture scale is rounded up, so a ratio of 1.5 uses pictures of scale 2; without an
// application object it is 1.
Grid_Desktop::Grid_Desktop(Quellen quellen) : q_(std::move(quellen))
{
    // Sharp on a screen of twice the pixels as well.
    if (q_.menu_pictures.isEmpty())
        q_.menu_pictures = Grid_Menu_Bilder(qApp ? static_cast<int>(std::ceil(qApp->devicePixelRatio())) : 1);
}

// Qt stacks override cursors for the whole application, so any still set here would outlive the
// host.
Grid_Desktop::~Grid_Desktop()
{
    while (overrides_ > 0) {
        QApplication::restoreOverrideCursor();
        --overrides_;
    }
}

// At the mouse, or at the current cell where the keys asked for the menu.
QString Grid_Desktop::Show_Menu(Grid_Menu& menu)
{
    return Grid_Menu_Popup(menu, q_.menu_pictures, Menü_Ort(), q_.owner);
}

void Grid_Desktop::Show_Column_Dialog(Spalten_Auswahl& auswahl, Grid_Model& list)
{
    Show_Spalten_Dialog(auswahl, list, q_.owner);
}

// Reading the text back is what tells success, as setText returns nothing.
bool Grid_Desktop::Set_Clipboard(const QString& text)
{
    QClipboard* c = QGuiApplication::clipboard();
    if (!c) return false;
    c->setText(text);
    return c->text() == text;
}

// A shell passed in is not owned; the host's own is made on first use and kept.
Shell_Start& Grid_Desktop::Shell()
{
    if (q_.shell) return *q_.shell;
    if (!eigene_shell_) eigene_shell_ = std::make_unique<Desktop_Shell_Start>();
    return *eigene_shell_;
}

// Each hourglass needs one later call with another pointer. Surplus calls are ignored, so cursors
// set elsewhere are not removed.
void Grid_Desktop::Set_Mouse_Pointer(int32_t pointer)
{
    if (pointer == Grid_Zeiger::Sanduhr) {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        ++overrides_;
    } else if (overrides_ > 0) {
        QApplication::restoreOverrideCursor();
        --overrides_;
    }
}

QDateTime Grid_Desktop::Now() const { return QDateTime::currentDateTime(); }

// Calling an empty std::function would throw, hence the test.
QString Grid_Desktop::Massen_Datei() const { return q_.massen_datei ? q_.massen_datei() : QString(); }

QString Grid_Desktop::Path_Temp() const { return q_.path_temp; }

QString Grid_Desktop::Column_Caption(const QString& key) const
{
    return q_.column_caption ? q_.column_caption(key) : QString();
}

Rückmeldung& Grid_Desktop::Feedback() { return q_.feedback ? *q_.feedback : hier::Ohne_Rückmeldung(); }
