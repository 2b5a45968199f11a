#pragma once
// Handing a document to the application the desktop has for it, or starting a
// program, with the German explanation of a failure and, when asked, a wait
// until the started application has ended.
#include "common/Dienste.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class Message_Service;
class Shell_Start;

// The longest wait for a started application: after it the caller goes on as
// if the application had ended.
inline constexpr int32_t Shell_Wartezeit_Max_Sekunden = 3600;

// The German text for a shell result of 32 or less.
QString Shell_Error_Text(int32_t result);

// Opens file with verb through shell: a program file (a native program or a
// script) is started with parameters as its argument list, any other file goes
// to the desktop's application for it (parameters are not used then). folder
// is the working folder (empty: none); show_command is the window state the
// caller wishes (the started application decides). True when the document or
// program was started; with wait, only after the started process has ended or
// max_wait_seconds have passed (Programm_Abwarten with takt). A failure
// is shown under the title "API-Fehler", followed by extra_text when given
// and by the file's full path, so that a file that could not be opened can
// still be found; the desktop's failure to open a document it was handed is
// shown so whenever it turns out, also after this call has returned, so
// messages must live as long as shell.
bool Shell_Execute_Wait(Shell_Start& shell, Message_Service& messages, const QString& verb, const QString& file,
                        const QStringList& parameters, const QString& folder, int32_t show_command,
                        const QString& extra_text, bool wait, int32_t max_wait_seconds = Shell_Wartezeit_Max_Sekunden,
                        Warte_Takt& takt = Warte_Takt::System());

// Hands file (or an http/https address) to the desktop's application for it
// with verb. Never starts it as a program, whatever the file holds: help
// files, pictures and plans are documents even when they are executable. A
// failure is shown under the title "API-Fehler" with the file's full path (or
// the address), also when the desktop fails only after this call has
// returned (messages must live as long as shell). True when it was handed on.
bool Shell_Open_Document(Shell_Start& shell, Message_Service& messages, const QString& verb, const QString& file,
                         const QString& folder = QString());

// True for an address that begins with "http://" or "https://" (any case).
bool Is_Web_Address(const QString& text);
