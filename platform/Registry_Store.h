#pragma once
// The store that stands in for the system registry: keys in a tree ("\"
// between levels, letter case ignored) holding named text values; the empty
// name is a key's default value. Two files: one for the current user and one
// for the machine (the installation). Every change rewrites its file through
// a temporary file and a rename, under an advisory lock on a companion file,
// so a reader never sees half a file and two writers do not lose each other's
// changes. Nothing is held in memory between calls, unless changes are
// collected (Sammeln): then each file is read and locked once, changed in
// memory, and written once at the end, only when it came out changed.
#include <QString>

#include <memory>

enum class Reg_Hive { HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE };

class Registry_Store {
public:
    enum class Status { Ok, Key_Missing, Value_Missing, Error };

    Registry_Store(QString user_file, QString machine_file)
        : user_file_(std::move(user_file)), machine_file_(std::move(machine_file))
    {}

    // HKEY_CLASSES_ROOT is the merged view of "SOFTWARE\CLASSES" below the
    // current user (first) and the machine; writes and deletes through it go
    // to the current user's part.
    Status Read(Reg_Hive hive, const QString& key, const QString& value_name, QString& value) const;
    // Creates the key and every missing key above it.
    bool Write(Reg_Hive hive, const QString& key, const QString& value_name, const QString& value);
    // Refused (false) when the key does not exist or still has subkeys.
    bool Delete(Reg_Hive hive, const QString& key);
    // Removes one value of a key; false when the key or the value does not
    // exist or the store cannot be written. The key stays.
    bool Delete_Value(Reg_Hive hive, const QString& key, const QString& value_name);
    bool Key_Exists(Reg_Hive hive, const QString& key) const;

    // From here on writes and deletes change the files in memory (reads see
    // the changes); Schreiben writes each file that came out changed and
    // releases them. False when a file could not be read, locked or written
    // (it is then left as it was).
    void Sammeln();
    bool Schreiben();

    const QString& User_File() const { return user_file_; }
    const QString& Machine_File() const { return machine_file_; }

    struct Sammlung;

private:
    QString user_file_;
    QString machine_file_;
    std::shared_ptr<Sammlung> sammlung_;
};
