/*
 * Each call builds a new collator, so callers share no settings.
 */
#include "common/Sortierung.h"

#include <QLocale>

QCollator Deutsche_Sortierung()
{
    QCollator c{QLocale(QLocale::German, QLocale::Germany)};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    c.setNumericMode(true);
    return c;
}
