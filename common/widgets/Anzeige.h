#pragma once
// The GUI application object of a program with windows. Where Qt finds no
// display (none named, or the one named does not answer) it ends the process
// with an abort: a user who starts the program over ssh, from a service or a
// terminal without a desktop would read of a core dump. Made here, the
// program says so in one German line on standard error and ends with the
// code its caller names instead.
#include <QApplication>
#include <memory>

// programm: the name the line begins with. Qt's own messages while the
// object is made reach the handler that was installed before, once it is
// made; without a display they are left out, the line says it all.
std::unique_ptr<QApplication> Anwendung_Mit_Anzeige(int& argc, char** argv, const char* programm, int code);
