#pragma once
// Registry reads and writes over the file-backed store, and the registration
// of the system's two file types (projects ".MASSEN", archived projects ".XXX").
// None of these routines shows a message.
#include "platform/Registry_Store.h"

#include <QString>

struct Umgebung;

// The store of this user and installation: the current user's part lives in
// the per-user state folder, the machine's part in the data root.
Registry_Store Open_Registry(const Umgebung& env);

// True when the value was read into data. A missing key or value sets data to
// default_value; any other failure leaves data as it was. The text is cut
// before its first NUL and right-trimmed.
bool Reg_Read(const Registry_Store& store, Reg_Hive hive, const QString& key, const QString& value_name, QString& data,
              const QString& default_value);
// True when written; the key (and every key above it) is created when missing.
bool Reg_Write(Registry_Store& store, Reg_Hive hive, const QString& key, const QString& value_name,
               const QString& text);
// True when the key was deleted; keys with subkeys are refused.
bool Reg_Delete(Registry_Store& store, Reg_Hive hive, const QString& key);

// Writes the keys of the two file types under HKEY_CLASSES_ROOT and again under
// HKEY_LOCAL_MACHINE\SOFTWARE\CLASSES (silently nothing where that part cannot
// be written). The icons and the open command name the program folder of env.
void Register_File_Types(Registry_Store& store, const Umgebung& env);
