#include "common/Qt_Deutsch.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QTranslator* Qt_Deutsch_Laden(QCoreApplication& app)
{
    auto* t = new QTranslator(&app);
    // "qt" is the catalogue that names Qt's modules (qtbase first), so the
    // print dialog's texts come along with the buttons'.
    const QString ordner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!t->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qt"), QStringLiteral("_"), ordner) ||
        !QCoreApplication::installTranslator(t)) {
        delete t;
        return nullptr;
    }
    return t;
}
