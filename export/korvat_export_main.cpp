// korvat_export: commands that write what the program prints or exports into
// files, for looking at them without a printer or a window.
//   korvat_export seiten PROJECT.Massen ART OUT.pdf
//   korvat_export da11 | liste | d83 ... (quantities/export)
#include "common/Aufruf.h"
#include "common/Zahlenformat.h"
#include "export/Seiten_Befehl.h"
#include "export/Export_Aufruf.h"
#include "export/Mengen_Befehle.h"
#include "project/Exit_Codes.h"

#include <QGuiApplication>
#include <cstdio>

#ifdef KORVAT_AUSGABE_EINGRIFF
#include "platform/Ausgabe_Datei.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <unistd.h>

namespace {
namespace hier {

// The test build only: KORVAT_AUSGABE_EINGRIFF="<step>:<name>" puts a
// symbolic link to <name> at the output once, at the step named
// ("vor_oeffnen", "vor_sperren", "angelegt", "vor_pruefung",
// "vor_umbenennen"; see Ausgabe_Schritt),
// replacing what stands there; "<step>!<program>" runs the program there
// instead and waits for its end (another run beside the writer). Only the
// output (the call's last name) is met: the settings the tool writes on
// its way go through the same writer.
void Eingriff_Einrichten(const QString& ausgabe)
{
    const QString ausgabe_pfad = QFileInfo(ausgabe).absoluteFilePath();
    const QString wert = qEnvironmentVariable("KORVAT_AUSGABE_EINGRIFF");
    const qsizetype doppelpunkt = wert.indexOf(QRegularExpression(QStringLiteral("[:!]")));
    if (doppelpunkt < 0) return;
    const QString schritt = wert.left(doppelpunkt);
    const bool starten = wert.at(doppelpunkt) == QLatin1Char('!');
    const QByteArray verweis = QFile::encodeName(wert.mid(doppelpunkt + 1));
    const Ausgabe_Schritt wann = schritt == QLatin1String("vor_oeffnen")    ? Ausgabe_Schritt::Vor_Öffnen
                                 : schritt == QLatin1String("vor_sperren")  ? Ausgabe_Schritt::Vor_Sperren
                                 : schritt == QLatin1String("angelegt")     ? Ausgabe_Schritt::Angelegt
                                 : schritt == QLatin1String("vor_pruefung") ? Ausgabe_Schritt::Vor_Prüfung
                                                                            : Ausgabe_Schritt::Vor_Umbenennen;
    Ausgabe_Eingriff_Setzen(
        [wann, verweis, starten, ausgabe_pfad, getan = false](const QString& ziel, Ausgabe_Schritt s) mutable {
            if (getan || s != wann || QFileInfo(ziel).absoluteFilePath() != ausgabe_pfad) return;
            getan = true;
            if (starten) {
                QProcess::execute(QFile::decodeName(verweis), {});
                return;
            }
            const QByteArray name = QFile::encodeName(ziel);
            ::unlink(name.constData());
            if (::symlink(verweis.constData(), name.constData()) != 0) std::perror("symlink");
        });
}

}  // namespace hier
}  // namespace
#endif

namespace {
namespace hier {

// Qt looks for a Wayland socket in the session's runtime folder while it
// sets up even the offscreen platform, and where the session names none
// (cron, ssh, a service) it says so on standard error: a line that scripts
// would read as the command's own. The tool uses no runtime folder; that
// line alone is left out while the application is made, every other goes
// where it went.
QtMessageHandler vorher = nullptr;

void Ohne_Laufzeit_Hinweis(QtMsgType typ, const QMessageLogContext& kontext, const QString& text)
{
    if (typ == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    if (vorher) vorher(typ, kontext, text);
}

}  // namespace hier
}  // namespace

int main(int argc, char** argv)
{
    // The usage and its help; a wrong call of any kind ends with the one
    // code for it, as every command's wrong call does.
    const Aufruf aufruf = Aufruf_Lesen(argc, argv, Export_Verwendung(), 1, 4, {}, Export_Hilfe());
    // Every command's output and messages are checked as its last step.
    const auto ende = [](int code) { return Exit_Nach_Standardkanälen(code, "korvat_export"); };
    if (aufruf.Ende) return ende(*aufruf.Ende == 0 ? Exit_OK : Exit_Falscher_Aufruf);
    // Fonts need a GUI application, never a display: the pages are measured
    // off screen, whatever platform the environment names.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    hier::vorher = qInstallMessageHandler(hier::Ohne_Laufzeit_Hinweis);
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(hier::vorher);
    C_Zahlenformat_Setzen();
    const QStringList& a = aufruf.Namen;
#ifdef KORVAT_AUSGABE_EINGRIFF
    hier::Eingriff_Einrichten(a.last());
#endif
    if (a.first() == QStringLiteral("seiten")) return ende(Seiten_Befehl(a.mid(1)));
    if (Ist_Mengen_Befehl(a.first())) return ende(Mengen_Befehl(a));
    return ende(Export_Falscher_Aufruf(QStringLiteral("Unbekannter Befehl '") + a.first() + QStringLiteral("'.")));
}
