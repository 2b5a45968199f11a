/*
 * Text, file and registry helpers for the setup programs. Version texts pass from Setup_Get_Field
 * through Setup_Version_Number to Setup_Val, so that two versions can be compared as numbers. The
 * registry functions turn the store's answers into Setup_Fehler codes. Nothing is kept between
 * calls.
 */
#include "setup/Setup_Module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

QString Setup_Get_Field(const QString& text, int32_t n, const QString& separator)
{
    if (n < 1 || separator.isEmpty()) return {};
    // The frame lets the first and last field be found like the others. For "2018.1" and n = 2 the
    // text is ".2018.1.", where the separators at 5 and 7 enclose "1"; n = 3 reaches 7, finds no
    // further separator and gives "".
    const QString framed = separator + text + separator;
    const bool blank = separator == QStringLiteral(" ");
    qsizetype pos = -static_cast<qsizetype>(separator.size());
    for (int32_t i = 1; i <= n; ++i) {
        pos = framed.indexOf(separator, pos + separator.size());
        if (pos < 0) return {};
        // Moves to the last blank of a run, but never onto the closing frame blank, which must
        // remain as the end of the last field.
        if (blank) {
            while (pos + 1 < framed.size() - 1 && framed.at(pos + 1) == QLatin1Char(' ')) ++pos;
        }
    }
    const qsizetype next = framed.indexOf(separator, pos + separator.size());
    if (next < 0) return {};
    return framed.mid(pos + separator.size(), next - pos - separator.size());
}

double Setup_Val(const QString& text)
{
    QString number;
    bool point = false, digits = false;
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t'))) ++i;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) number += text.at(i++);
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) continue;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            number += c;
            digits = true;
        } else if (c == QLatin1Char('.') && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    // A sign or point alone gives 0. "1 610" reads as 1610, and "1.2.3" stops at the second point
    // as 1.2.
    if (!digits) return 0;
    bool ok = false;
    const double v = number.toDouble(&ok);
    return ok ? v : 0;
}

double Setup_Version_Number(const QString& text)
{
    const QString first = Setup_Get_Field(text, 1, QStringLiteral("."));
    if (first.isEmpty()) return 0;
    QString joined = first + QLatin1Char('.');
    // Ends at the latest behind the last field, where Setup_Get_Field returns an empty text.
    for (int32_t n = 2;; ++n) {
        const QString field = Setup_Get_Field(text, n, QStringLiteral("."));
        if (field.isEmpty()) break;
        joined += field;
    }
    return Setup_Val(joined);
}

bool Setup_File_Exists(const QString& path)
{
    if (path.trimmed().isEmpty()) return false;
    const QFileInfo info(path);
    return info.exists() && !info.isDir();
}

bool Setup_Beschreibbar(const QString& folder)
{
    QString f = QDir::cleanPath(folder);
    while (!f.isEmpty() && f != QStringLiteral("/") && !QFileInfo::exists(f)) f = QFileInfo(f).path();
    // A missing relative path climbs to ".", which names no definite place, and is refused.
    if (f.isEmpty() || f == QStringLiteral(".")) return false;
    // New entries need both write and search permission on the folder.
    return ::access(QFile::encodeName(f).constData(), W_OK | X_OK) == 0;
}

QString Setup_Add_Backslash(const QString& text)
{
    return text.endsWith(QLatin1Char('/')) ? text : text + QLatin1Char('/');
}

int32_t Setup_Reg_Read(const Registry_Store& store, Reg_Hive hive, const QString& key, const QString& value_name,
                       QString& data)
{
    // Read into a local first, so that the caller's data stays unchanged on an error.
    QString value;
    switch (store.Read(hive, key, value_name, value)) {
    case Registry_Store::Status::Ok: break;
    case Registry_Store::Status::Key_Missing:
    case Registry_Store::Status::Value_Missing: return Setup_Fehler::Nicht_Gefunden;
    case Registry_Store::Status::Error: return Setup_Fehler::Zugriff_Verweigert;
    }
    qsizetype end = value.size();
    while (end > 0 && value.at(end - 1) == QLatin1Char(' ')) --end;
    value.truncate(end);
    const qsizetype nul = value.indexOf(QChar(0));
    if (nul >= 0) value.truncate(nul);
    data = value;
    return Setup_Fehler::Erfolg;
}

int32_t Setup_Reg_Write(Registry_Store& store, Reg_Hive hive, const QString& key, const QString& value_name,
                        const QString& text)
{
    // The store reports only success or failure, so every failed write counts as denied access;
    // the rights probe before an installation relies on this code.
    return store.Write(hive, key, value_name, text) ? Setup_Fehler::Erfolg : Setup_Fehler::Zugriff_Verweigert;
}

int32_t Setup_Reg_Delete_Value(Registry_Store& store, Reg_Hive hive, const QString& key, const QString& value_name)
{
    return store.Delete_Value(hive, key, value_name) ? Setup_Fehler::Erfolg : Setup_Fehler::Nicht_Gefunden;
}
