#pragma once
// Identity of a control class and its entries in the class registry: the
// ProgID names the class identifier, the class identifier names the library
// that serves it, its type library and its two interfaces.
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

struct Class_Identity {
    QString Library;            // "UVO_2013_Check"
    QString Class_Name;         // library + "_"
    QString ProgID;             // library + "." + class name
    QString Default_Interface;  // "_" + class name
    QString Event_Interface;    // "__" + class name
    QUuid Clsid, Iid, Events_Iid, Libid;
    QString Version = QStringLiteral("1.0");
};

// Builds every name from the library name by the one rule all libraries follow.
Class_Identity Make_Class_Identity(const QString& library, const QUuid& clsid, const QUuid& iid,
                                   const QUuid& events_iid, const QUuid& libid);

// The part of the registry the controls write to: keys below the classes
// root, each with named string values ("" is the default value).
class Com_Registry {
public:
    virtual ~Com_Registry() = default;
    virtual bool Write(const QString& key, const QString& name, const QString& value) = 0;
    virtual std::optional<QString> Read(const QString& key, const QString& name) const = 0;
    // Removes one key; refused (false) while it has subkeys. A key that does
    // not exist counts as removed.
    virtual bool Delete_Key(const QString& key) = 0;
    virtual bool Key_Exists(const QString& key) const = 0;
};

class Memory_Com_Registry : public Com_Registry {
public:
    bool Write(const QString& key, const QString& name, const QString& value) override;
    std::optional<QString> Read(const QString& key, const QString& name) const override;
    bool Delete_Key(const QString& key) override;
    bool Key_Exists(const QString& key) const override;
    QStringList Keys() const;

private:
    QMap<QString, QMap<QString, QString>> keys_;  // key in upper case
    QMap<QString, QString> spelling_;
};

QString Guid_Text(const QUuid& id);  // "{XXXXXXXX-...}" in capitals

// The class registry over the registry store: by default HKEY_CLASSES_ROOT
// (reads see the user's part over the machine's, writes go to the user's
// part); machine-scoped, HKEY_LOCAL_MACHINE\SOFTWARE\CLASSES of the
// installation alone, as an installation registers its libraries.
class Registry_Store;
class Store_Com_Registry : public Com_Registry {
public:
    enum class Bereich { Klassen, Rechner };
    explicit Store_Com_Registry(Registry_Store& store, Bereich bereich = Bereich::Klassen)
        : store_(store), bereich_(bereich)
    {}
    bool Write(const QString& key, const QString& name, const QString& value) override;
    std::optional<QString> Read(const QString& key, const QString& name) const override;
    bool Delete_Key(const QString& key) override;
    bool Key_Exists(const QString& key) const override;

private:
    Registry_Store& store_;
    Bereich bereich_;
};

// Enters the class under its ProgID with its class identifier, type library
// and both interfaces; library_path is what the loader will load.
bool Register_Class(Com_Registry& registry, const Class_Identity& id, const QString& library_path);
// Removes what Register_Class entered, the deepest keys first.
bool Unregister_Class(Com_Registry& registry, const Class_Identity& id);
