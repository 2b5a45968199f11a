/*
 * Builds the names of a control class and enters the class in the registry or takes it out again.
 * Registering and unregistering work only through the Com_Registry interface, so the same key
 * paths serve the in-memory map and the registry store. Both derive their paths from one
 * Class_Identity, so a key added to the one must be added to the other or it stays behind. The
 * in-memory registry folds case and creates parents itself, while the store-backed one picks the
 * hive, rewrites the path prefix and passes the call on.
 */
#include "hosting/Com_Registry.h"

#include "platform/Registry_Store.h"

Class_Identity Make_Class_Identity(const QString& library, const QUuid& clsid, const QUuid& iid,
                                   const QUuid& events_iid, const QUuid& libid)
{
    // Class_Name comes first because the three names after it are built from it: "UVO_2013_Check"
    // gives "UVO_2013_Check_", then "UVO_2013_Check.UVO_2013_Check_", "_UVO_2013_Check_" and
    // "__UVO_2013_Check_".
    Class_Identity id;
    id.Library = library;
    id.Class_Name = library + QLatin1Char('_');
    id.ProgID = library + QLatin1Char('.') + id.Class_Name;
    id.Default_Interface = QLatin1Char('_') + id.Class_Name;
    id.Event_Interface = QLatin1String("__") + id.Class_Name;
    id.Clsid = clsid;
    id.Iid = iid;
    id.Events_Iid = events_iid;
    id.Libid = libid;
    return id;
}

QString Guid_Text(const QUuid& id) { return id.toString(QUuid::WithBraces).toUpper(); }

namespace {
namespace hier {
// The form under which keys_ and spelling_ are indexed: paths differing only in case or in
// trailing backslashes meet in one entry. A path of nothing but backslashes becomes empty, which
// Write refuses.
QString Norm(const QString& key)
{
    QString k = key;
    while (k.endsWith(QLatin1Char('\\'))) k.chop(1);
    return k.toUpper();
}
}  // namespace hier
}  // namespace

bool Memory_Com_Registry::Write(const QString& key, const QString& name, const QString& value)
{
    const QString k = hier::Norm(key);
    if (k.isEmpty()) return false;
    // Writing a key creates its parents, as the registry does.
    QString parent = k;
    // Cut at the same places as parent, so each key created on the way up keeps the caller's
    // capitals for Keys(). A key already there keeps its first spelling.
    QString spelled = key;
    while (!parent.isEmpty()) {
        if (!keys_.contains(parent)) {
            // The subscript alone inserts an empty map: the parent exists but has no value, not
            // even a default one.
            keys_[parent];
            spelling_[parent] = spelled;
        }
        const int cut = parent.lastIndexOf(QLatin1Char('\\'));
        if (cut < 0) break;
        parent = parent.left(cut);
        spelled = spelled.left(cut);
    }
    keys_[k][name.toUpper()] = value;
    return true;
}

std::optional<QString> Memory_Com_Registry::Read(const QString& key, const QString& name) const
{
    const auto it = keys_.find(hier::Norm(key));
    if (it == keys_.end()) return std::nullopt;
    // A value stored as an empty string is still returned as a value; only a missing key or name
    // gives nullopt.
    const auto v = it->find(name.toUpper());
    if (v == it->end()) return std::nullopt;
    return *v;
}

bool Memory_Com_Registry::Delete_Key(const QString& key)
{
    const QString k = hier::Norm(key);
    // The backslash limits the match to real subkeys: with "A\B" to delete, "A\B\C" blocks it but
    // the sibling "A\BC" does not.
    const QString below = k + QLatin1Char('\\');
    for (auto it = keys_.begin(); it != keys_.end(); ++it)
        if (it.key().startsWith(below)) return false;
    keys_.remove(k);
    spelling_.remove(k);
    return true;
}

bool Memory_Com_Registry::Key_Exists(const QString& key) const { return keys_.contains(hier::Norm(key)); }

QStringList Memory_Com_Registry::Keys() const
{
    QStringList r;
    // The order is that of the upper-case keys, not the order of writing.
    for (auto it = keys_.begin(); it != keys_.end(); ++it) r << spelling_.value(it.key());
    return r;
}

namespace {
namespace hier {
const QString Root = QStringLiteral("HKEY_CLASSES_ROOT\\");
}  // namespace hier
}  // namespace

bool Register_Class(Com_Registry& r, const Class_Identity& id, const QString& library_path)
{
    const QString clsid = Guid_Text(id.Clsid);
    const QString libid = Guid_Text(id.Libid);
    const QString c = hier::Root + QLatin1String("CLSID\\") + clsid;
    // Each write is tried even after one has failed, and nothing is rolled back: false means the
    // class may be partly entered.
    bool ok = true;
    ok &= r.Write(hier::Root + id.ProgID, QString(), id.Class_Name);
    ok &= r.Write(hier::Root + id.ProgID + QLatin1String("\\Clsid"), QString(), clsid);
    ok &= r.Write(c, QString(), id.ProgID);
    ok &= r.Write(c + QLatin1String("\\InprocServer32"), QString(), library_path);
    ok &= r.Write(c + QLatin1String("\\InprocServer32"), QStringLiteral("ThreadingModel"), QStringLiteral("Apartment"));
    ok &= r.Write(c + QLatin1String("\\ProgID"), QString(), id.ProgID);
    ok &= r.Write(c + QLatin1String("\\TypeLib"), QString(), libid);
    ok &= r.Write(c + QLatin1String("\\Version"), QString(), id.Version);
    // The empty default value is enough, since the presence of the Control key is what marks the
    // class as a control.
    ok &= r.Write(c + QLatin1String("\\Control"), QString(), QString());
    ok &= r.Write(c + QLatin1String("\\ToolboxBitmap32"), QString(), library_path + QLatin1String(", 30000"));
    for (const auto& [iid, name] :
         {std::pair{id.Iid, id.Default_Interface}, std::pair{id.Events_Iid, id.Event_Interface}}) {
        const QString i = hier::Root + QLatin1String("Interface\\") + Guid_Text(iid);
        ok &= r.Write(i, QString(), name);
        ok &= r.Write(i + QLatin1String("\\TypeLib"), QString(), libid);
        // Must be the version that names the TypeLib key below, as the interface finds its library
        // by identifier and version together.
        ok &= r.Write(i + QLatin1String("\\TypeLib"), QStringLiteral("Version"), id.Version);
    }
    const QString t = hier::Root + QLatin1String("TypeLib\\") + libid + QLatin1Char('\\') + id.Version;
    ok &= r.Write(t, QString(), id.Library);
    // The key "0" between the version and "win32" is not written by itself; it comes into being as
    // a parent.
    ok &= r.Write(t + QLatin1String("\\0\\win32"), QString(), library_path);
    return ok;
}

bool Unregister_Class(Com_Registry& r, const Class_Identity& id)
{
    const QString clsid = Guid_Text(id.Clsid);
    const QString libid = Guid_Text(id.Libid);
    const QString c = hier::Root + QLatin1String("CLSID\\") + clsid;
    // Delete_Key refuses a key that still has subkeys, so every key stands after those below it.
    // The shared parents CLSID, Interface and TypeLib are not listed and remain.
    QStringList keys = {hier::Root + id.ProgID + QLatin1String("\\Clsid"),
                        hier::Root + id.ProgID,
                        c + QLatin1String("\\InprocServer32"),
                        c + QLatin1String("\\ProgID"),
                        c + QLatin1String("\\TypeLib"),
                        c + QLatin1String("\\Version"),
                        c + QLatin1String("\\Control"),
                        c + QLatin1String("\\ToolboxBitmap32"),
                        c};
    for (const QUuid& iid : {id.Iid, id.Events_Iid}) {
        const QString i = hier::Root + QLatin1String("Interface\\") + Guid_Text(iid);
        keys << i + QLatin1String("\\TypeLib") << i;
    }
    const QString t = hier::Root + QLatin1String("TypeLib\\") + libid;
    const QString v = t + QLatin1Char('\\') + id.Version;
    // The key "0" needs its own entry here although registering never names it. If another version
    // stands under the same library identifier, the last delete is refused and the result is
    // false.
    keys << v + QLatin1String("\\0\\win32") << v + QLatin1String("\\0") << v << t;
    bool ok = true;
    // Goes on after a refusal; keys already gone count as removed, so a partly entered class can
    // be cleared too.
    for (const QString& k : keys) ok &= r.Delete_Key(k);
    return ok;
}

// The store's own view -------------------------------------------------------------

namespace {
namespace hier {
// Keys below the classes root, as the store names them under its hive.
QString Store_Key(const QString& key)
{
    QString k = key;
    // Root ends in a backslash, so "HKEY_CLASSES_ROOT\CLSID" becomes "CLSID"; a path without the
    // prefix passes unchanged.
    if (k.startsWith(Root, Qt::CaseInsensitive)) k = k.mid(Root.size());
    return k;
}
// The same key in the machine's own part of the classes.
QString Machine_Key(const QString& key) { return QStringLiteral("SOFTWARE\\CLASSES\\") + Store_Key(key); }
}  // namespace hier
}  // namespace

bool Store_Com_Registry::Write(const QString& key, const QString& name, const QString& value)
{
    if (bereich_ == Bereich::Rechner)
        return store_.Write(Reg_Hive::HKEY_LOCAL_MACHINE, hier::Machine_Key(key), name, value);
    return store_.Write(Reg_Hive::HKEY_CLASSES_ROOT, hier::Store_Key(key), name, value);
}

std::optional<QString> Store_Com_Registry::Read(const QString& key, const QString& name) const
{
    QString value;
    const Registry_Store::Status s =
        bereich_ == Bereich::Rechner ? store_.Read(Reg_Hive::HKEY_LOCAL_MACHINE, hier::Machine_Key(key), name, value)
                                     : store_.Read(Reg_Hive::HKEY_CLASSES_ROOT, hier::Store_Key(key), name, value);
    // Every status but Ok reads as absent, so callers cannot tell a missing value from a failed
    // read.
    if (s != Registry_Store::Status::Ok) return std::nullopt;
    return value;
}

bool Store_Com_Registry::Delete_Key(const QString& key)
{
    const Reg_Hive hive = bereich_ == Bereich::Rechner ? Reg_Hive::HKEY_LOCAL_MACHINE : Reg_Hive::HKEY_CLASSES_ROOT;
    const QString k = bereich_ == Bereich::Rechner ? hier::Machine_Key(key) : hier::Store_Key(key);
    // Asked first so that a missing key counts as removed, as the interface promises, whatever the
    // store's Delete reports for one.
    if (!store_.Key_Exists(hive, k)) return true;
    return store_.Delete(hive, k);
}

bool Store_Com_Registry::Key_Exists(const QString& key) const
{
    if (bereich_ == Bereich::Rechner) return store_.Key_Exists(Reg_Hive::HKEY_LOCAL_MACHINE, hier::Machine_Key(key));
    return store_.Key_Exists(Reg_Hive::HKEY_CLASSES_ROOT, hier::Store_Key(key));
}
