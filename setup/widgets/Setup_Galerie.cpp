// Renders the installer's and the shortcut creator's windows on each of
// their pages to PNG files, headless, for review.
//
//   korvat_setup_gallery [output folder]
#include "common/Aufruf.h"
#include "common/Dateidialog.h"
#include "common/Message.h"
#include "common/Zahlenformat.h"
#include "hosting/Schriften.h"
#include "setup/Installation.h"
#include "setup/Verknuepfung.h"
#include "setup/widgets/Install_Fenster.h"
#include "setup/widgets/Link_Fenster.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {
namespace hier {

// Answers each request for a file or folder with no choice, so no dialog can halt the run.
struct Keine_Dialoge : Datei_Dialog_Anzeige {
    std::optional<QString> Choose_File(const Datei_Dialog_Anfrage&) override { return std::nullopt; }
    std::optional<QString> Choose_Folder(const QString&, const QString&) override { return std::nullopt; }
};

// Pending events are handled first, so that the picture shows the window's latest state.
void Speichern(QWidget* w, const QString& ordner, const QString& name)
{
    QApplication::processEvents();
    w->grab().toImage().save(QDir(ordner).filePath(name + QStringLiteral(".png")));
}

// Creates the folders above the file as needed and fills it with the given number of bytes; the
// content does not matter.
void Datei(const QString& pfad, qsizetype bytes)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray(bytes, 'x'));
}

}  // namespace hier
}  // namespace

int main(int argc, char** argv)
{
    const Aufruf aufruf =
        Aufruf_Lesen(argc, argv,
                     QStringLiteral("Aufruf: korvat_setup_gallery [AUSGABEORDNER]\n"
                                    "Zeichnet die Fenster der Installation als PNG-Bilder in den AUSGABEORDNER (ohne\n"
                                    "Angabe: gallery/setup)."),
                     0, 1);
    if (aufruf.Ende) return *aufruf.Ende;
    // Has to happen before QApplication is constructed, which picks the platform then. A platform
    // already set in the environment is kept.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    C_Zahlenformat_Setzen();
    Schriften_Ersetzen();
    const QString out = aufruf.Namen.value(0, QStringLiteral("gallery/setup"));
    QDir().mkpath(out);
    // The source tree and the install targets lie below this folder, which is removed at the end.
    QTemporaryDir tmp;
    const QString cd = tmp.filePath(QStringLiteral("cd"));
    // 40 files of 200,000 bytes and one of 50,000 make a tree of 8,050,000 bytes.
    for (int i = 0; i < 40; ++i) hier::Datei(cd + QStringLiteral("/UVO_Soft/lib/Bibliothek_%1.so").arg(i), 200000);
    hier::Datei(cd + QStringLiteral("/UVO_Soft/Demo/Demo.Massen"), 50000);

    Scripted_Messages messages;
    hier::Keine_Dialoge dialoge;
    int64_t uhr = 0;
    Installation_Dienste d;
    d.messages = &messages;
    d.dialoge = &dialoge;
    // Each query moves this clock on by 60 ms, so measured times do not depend on the machine.
    d.uhr_ms = [&] { return uhr += 60; };
    // The lambda refers to this variable, so changing it later changes what the model is told. It
    // starts at 5,242,880, less than the tree needs, for the page with too little space.
    double frei = 5.0 * 1024 * 1024;
    d.freier_platz = [&frei](const QString&, double& free) {
        free = frei;
        return true;
    };
    Installation model(
        {cd, tmp.filePath(QStringLiteral("temp")), tmp.filePath(QStringLiteral("opt")), QStringLiteral("/home/planer")},
        d);
    model.Laden();
    Install_Fenster fenster(model);
    fenster.show();
    int n = 0;
    hier::Speichern(&fenster, out, QStringLiteral("install_auswahl")), ++n;
    model.Netzwerk();
    hier::Speichern(&fenster, out, QStringLiteral("install_verzeichnis_knapp")), ++n;
    // Raised before the model is asked for the target page again, so that page appears without the
    // shortage.
    frei = 40.0 * 1024 * 1024 * 1024;
    model.Einzelplatz();
    model.Set_Verzeichnis_Text(tmp.filePath(QStringLiteral("ziel/UVO_Soft")));
    hier::Speichern(&fenster, out, QStringLiteral("install_verzeichnis")), ++n;
    // The copy page is taken while the copy runs.
    bool genommen = false;
    // Connected after the window's own handler, so the bar already has the new value when the
    // picture is taken. The flag is set before Speichern(), because that handles events and could
    // lead back in here.
    model.connect(&model, &Installation::Progress_Changed, &fenster, [&](double v) {
        if (!genommen && v >= 40) {
            genommen = true;
            hier::Speichern(&fenster, out, QStringLiteral("install_kopieren"));
        }
    });
    messages.Set_Rule(QStringLiteral("Speicherplatz"), Antwort::Ja);
    model.Install_Button();
    // Read only after Install_Button() has returned, because the copy and its progress signals run
    // inside that call.
    n += genommen ? 1 : 0;

    Verknüpfung_Dienste ld;
    ld.messages = &messages;
    ld.tools_suchen = false;
    hier::Datei(tmp.filePath(QStringLiteral("ziel/UVO_Soft/korvat1610")), 10);
    Verknuepfung link(Verknüpfung_Orte(tmp.filePath(QStringLiteral("ziel/UVO_Soft/SETUP"))), ld);
    link.Laden();
    Link_Fenster link_fenster(link);
    link_fenster.show();
    hier::Speichern(&link_fenster, out, QStringLiteral("link")), ++n;
    // The folder "leer" is never created, so this model finds no program above its SETUP.
    Verknuepfung ohne(Verknüpfung_Orte(tmp.filePath(QStringLiteral("leer/SETUP"))), ld);
    ohne.Laden();
    Link_Fenster ohne_fenster(ohne);
    ohne_fenster.show();
    hier::Speichern(&ohne_fenster, out, QStringLiteral("link_ohne_programm")), ++n;
    std::printf("%d Bilder in %s\n", n, qPrintable(out));
    // Five of the six counts are unconditional, so the result is 1 exactly when the copy never
    // reported 40 or more.
    return n == 6 ? 0 : 1;
}
