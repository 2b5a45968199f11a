/*
 * Constructs the QApplication under a temporary message handler, so that a fatal message from Qt
 * becomes one line on standard error and a chosen exit code. Aufnehmen reaches its data through
 * the global pointer aufnahme, which is set only during construction. Other messages are collected
 * there and replayed in order to the former handler afterwards.
 */
#include "common/widgets/Anzeige.h"

#include "platform/Prozesse.h"

#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {
namespace hier {

// The strings are copied because the context's pointers need not outlive the handler call.
struct Meldung {
    QtMsgType typ;
    QByteArray datei, funktion, kategorie;
    int zeile;
    QString text;
};

// programm is kept as a bare pointer, so the caller's string must last until construction ends.
struct Aufnahme {
    const char* programm;
    int code;
    std::vector<Meldung> meldungen;
};

// The line for the display named (DISPLAY, WAYLAND_DISPLAY, QT_QPA_PLATFORM;
// empty: not set), without the program's name.
QString Keine_Anzeige_Text(const QString& display, const QString& wayland, const QString& plattform)
{
    // With only DISPLAY set to :0, the text says "die Anzeige DISPLAY=':0' antwortet nicht".
    QStringList genannt;
    if (!wayland.isEmpty()) genannt << QStringLiteral("WAYLAND_DISPLAY='%1'").arg(wayland);
    if (!display.isEmpty()) genannt << QStringLiteral("DISPLAY='%1'").arg(display);
    QString text = QStringLiteral("Das Fenster kann nicht geöffnet werden: ");
    if (genannt.isEmpty())
        text += QStringLiteral("keine Anzeige, weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt");
    else if (genannt.size() == 1)
        text += QStringLiteral("die Anzeige %1 antwortet nicht").arg(genannt.front());
    else
        text += QStringLiteral("keine der Anzeigen %1 antwortet").arg(genannt.join(QStringLiteral(", ")));
    if (!plattform.isEmpty()) text += QStringLiteral(" (Qt-Plattform '%1')").arg(plattform);
    return text + QLatin1Char('.');
}

// Only while the application object is made, in main's thread.
Aufnahme* aufnahme = nullptr;

void Aufnehmen(QtMsgType typ, const QMessageLogContext& kontext, const QString& text)
{
    // Returning is fine here, but after a fatal message Qt would abort the process, so that path
    // must end in _exit.
    if (typ != QtFatalMsg) {
        aufnahme->meldungen.push_back({typ, kontext.file, kontext.function, kontext.category, kontext.line, text});
        return;
    }
    const QString zeile = QString::fromLocal8Bit(aufnahme->programm) + QStringLiteral(": ") +
                          Keine_Anzeige_Text(qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
                                             qEnvironmentVariable("QT_QPA_PLATFORM")) +
                          QLatin1Char('\n');
    Standard_Ausgeben(stderr, zeile.toLocal8Bit());
    // _exit does not flush stdio buffers, so pending output is written here.
    std::fflush(nullptr);
    // The half-made application object is left as it is: no destructor of
    // it may run.
    _exit(aufnahme->code);
}

}  // namespace hier
}  // namespace

std::unique_ptr<QApplication> Anwendung_Mit_Anzeige(int& argc, char** argv, const char* programm, int code)
{
    hier::Aufnahme aufnahme{programm, code, {}};
    // Set before the handler is installed, since Aufnehmen uses the pointer unchecked.
    hier::aufnahme = &aufnahme;
    const QtMessageHandler vorher = qInstallMessageHandler(hier::Aufnehmen);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(vorher);
    hier::aufnahme = nullptr;
    for (const hier::Meldung& m : aufnahme.meldungen) {
        // A null byte array stands for a null pointer in the original context and becomes one
        // again.
        const QMessageLogContext kontext(m.datei.isNull() ? nullptr : m.datei.constData(), m.zeile,
                                         m.funktion.isNull() ? nullptr : m.funktion.constData(),
                                         m.kategorie.isNull() ? nullptr : m.kategorie.constData());
        if (vorher) vorher(m.typ, kontext, m.text);
    }
    return app;
}
