#pragma once
// Qt's own texts (the standard buttons of message boxes and dialogs, the file
// and print dialogs) in German, whatever the desktop's language: the suite
// speaks German only. They come from the translations the system's Qt brings
// (Debian: qt6-translations-l10n, tools/install-deps.sh); without them those
// texts stay English and nothing else changes.
class QCoreApplication;
class QTranslator;

// Installs the translation into app, which owns it; nullptr when it is not
// installed on this system.
QTranslator* Qt_Deutsch_Laden(QCoreApplication& app);
