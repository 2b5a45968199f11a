/*
 * Opens a registry store on two text files, reads and changes its entries, and enters two file
 * types in it. Reading tidies the stored text, while writes and deletes pass straight to the
 * store. The registration sets its changes between Sammeln and Schreiben and makes the same
 * entries under two hives.
 */
#include "common/Registry.h"

#include "common/Dateien.h"
#include "common/Umgebung.h"

Registry_Store Open_Registry(const Umgebung& env)
{
    return Registry_Store(Add_Backslash(env.Path_UVO) + QStringLiteral("Registry_Benutzer.txt"),
                          Add_Backslash(env.Path_Data) + QStringLiteral("Registry_Rechner.txt"));
}

bool Reg_Read(const Registry_Store& store, Reg_Hive hive, const QString& key, const QString& value_name, QString& data,
              const QString& default_value)
{
    QString value;
    switch (store.Read(hive, key, value_name, value)) {
    case Registry_Store::Status::Ok: {
        // The text ends at the first NUL, then trailing blanks go: "AB  " followed by a NUL and
        // "xyz" gives "AB". Leading blanks stay, and an empty stored value counts as found,
        // without the default.
        const qsizetype nul = value.indexOf(QChar(0));
        if (nul >= 0) value.truncate(nul);
        qsizetype end = value.size();
        while (end > 0 && value.at(end - 1) == QLatin1Char(' ')) --end;
        data = value.left(end);
        return true;
    }
    case Registry_Store::Status::Key_Missing:
    case Registry_Store::Status::Value_Missing: data = default_value; return false;
    // data keeps what the caller had in it, unlike with a missing entry, which gives the default;
    // both return false.
    case Registry_Store::Status::Error: break;
    }
    return false;
}

bool Reg_Write(Registry_Store& store, Reg_Hive hive, const QString& key, const QString& value_name, const QString& text)
{
    return store.Write(hive, key, value_name, text);
}

bool Reg_Delete(Registry_Store& store, Reg_Hive hive, const QString& key) { return store.Delete(hive, key); }

void Register_File_Types(Registry_Store& store, const Umgebung& env)
{
    const QString program_folder = Add_Backslash(env.Path_Program);
    const QString program_name = QStringLiteral("UVO-KORVAT 1610");
    const QString program_file = env.Program_File.isEmpty() ? QStringLiteral("korvat1610") : env.Program_File;

    // Every start writes them: each file is read and written once, and
    // not at all when it already holds them.
    store.Sammeln();
    struct Part {
        Reg_Hive hive;
        QString prefix;
    };
    // The second pass puts .MASSEN at SOFTWARE\CLASSES\.MASSEN.
    for (const Part& part : {Part{Reg_Hive::HKEY_CLASSES_ROOT, QString()},
                             Part{Reg_Hive::HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\CLASSES\\")}}) {
        const auto write = [&](const QString& key, const QString& name, const QString& value) {
            Reg_Write(store, part.hive, part.prefix + key, name, value);
        };
        // Deleted before the writes, which on their own would leave other values of an earlier
        // registration in the key.
        Reg_Delete(store, part.hive, part.prefix + QStringLiteral(".MASSEN"));
        Reg_Delete(store, part.hive, part.prefix + QStringLiteral("UVO_1610"));
        // An empty name means the key's default value; here it ties the extension to the class key
        // UVO_1610.
        write(QStringLiteral(".MASSEN"), QString(), QStringLiteral("UVO_1610"));
        write(QStringLiteral(".MASSEN\\ShellNew"), QStringLiteral("NULLFILE"), QString());
        write(QStringLiteral("UVO_1610"), QString(), QStringLiteral("Massenberechnung von ") + program_name);
        // The number after the comma is the icon's index, counted from 0, so 1 is the second icon.
        write(QStringLiteral("UVO_1610\\DefaultIcon"), QString(), program_folder + QStringLiteral("KORVAT 1610.ICL,1"));
        // The quotes keep a path with blanks one argument once %1 is replaced by the opened file.
        write(QStringLiteral("UVO_1610\\Shell\\Open\\Command"), QString(),
              program_folder + program_file + QStringLiteral(" \"%1\""));
        write(QStringLiteral("UVO_1610\\Shell"), QString(), QStringLiteral("OPEN"));
        // The archive type gets a description and an icon but no open command.
        Reg_Delete(store, part.hive, part.prefix + QStringLiteral(".XXX"));
        Reg_Delete(store, part.hive, part.prefix + QStringLiteral("XXX_UVO_1610"));
        write(QStringLiteral(".XXX"), QString(), QStringLiteral("XXX_UVO_1610"));
        write(QStringLiteral("XXX_UVO_1610"), QString(),
              QStringLiteral("Archivierte Massenberechnung von ") + program_name);
        write(QStringLiteral("XXX_UVO_1610\\DefaultIcon"), QString(),
              program_folder + QStringLiteral("KORVAT 1610.ICL,2"));
    }
    store.Schreiben();
}
