#pragma once
// The small routines of the setup bootstrap: fields of a text, the version
// number of the installed system components, the leading number of a text,
// and the registry reads and writes with error codes in the numbering the
// bootstrap tests (0 success, 2 not found, 5 access denied).
#include "platform/Registry_Store.h"

#include <QString>
#include <cstdint>

namespace Setup_Fehler {
constexpr int32_t Erfolg = 0, Nicht_Gefunden = 2, Zugriff_Verweigert = 5;
}

// The n-th field (1-based) of text between separators; with a blank as
// separator a run of blanks counts as one. "" when text has fewer fields.
QString Setup_Get_Field(const QString& text, int32_t n, const QString& separator);
// The text's value as a number with "." as decimal point: the first
// "."-separated field, ".", then every further field without separators
// (stopping at the first empty one). "2018.1.0" gives 2018.1; 0 for "".
double Setup_Version_Number(const QString& text);
// The leading number of a text read as the old basic's Val does: leading
// blanks skipped, blanks inside ignored, a sign, digits and one ".".
double Setup_Val(const QString& text);
// True for an existing file that is not a folder; false for empty or blank paths.
bool Setup_File_Exists(const QString& path);
// True when this user may create entries in the folder, or create it: the
// nearest existing folder above it is asked.
bool Setup_Beschreibbar(const QString& folder);
// The text with "/" appended unless it ends with one.
QString Setup_Add_Backslash(const QString& text);

// Reads a value as text, right-trimmed and cut before its first NUL.
int32_t Setup_Reg_Read(const Registry_Store& store, Reg_Hive hive, const QString& key, const QString& value_name,
                       QString& data);
// Writes a value (creating the key); Zugriff_Verweigert when the store
// cannot be written.
int32_t Setup_Reg_Write(Registry_Store& store, Reg_Hive hive, const QString& key, const QString& value_name,
                        const QString& text);
int32_t Setup_Reg_Delete_Value(Registry_Store& store, Reg_Hive hive, const QString& key, const QString& value_name);
