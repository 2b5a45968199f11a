/*
 * Turns a ProgID into a live control and looks after the shared libraries behind it. Create_Object
 * reads the class identifier and path from the registry, has Load open or reuse the library, and
 * asks the exported factory for an instance. libraries_ keeps the handles by path until
 * Free_Unused_Libraries drops them. Register_Library and Unregister_Library go through Run_Entry
 * instead, without that map.
 */
#include "hosting/Control_Library.h"

#include "hosting/Ole_Control.h"

namespace {
namespace hier {
void Set(QString* error, const QString& text)
{
    if (error) *error = text;
}
}  // namespace hier
}  // namespace

Object_Loader::~Object_Loader()
{
    // Libraries stay mapped: objects made from them may outlive the loader.
    for (auto& [path, lib] : libraries_) lib.release();
}

QLibrary* Object_Loader::Load(const QString& path, QString* error)
{
    auto it = libraries_.find(path);
    // A handle that is no longer loaded is not reused; the new one replaces it under the same path
    // below.
    if (it != libraries_.end() && it->second->isLoaded()) return it->second.get();
    auto lib = std::make_unique<QLibrary>(path);
    if (!lib->load()) {
        hier::Set(error, lib->errorString());
        return nullptr;
    }
    // Taken before the move, which empties lib. Only a loaded library enters the map, so a path
    // that failed is tried afresh next time.
    QLibrary* raw = lib.get();
    libraries_[path] = std::move(lib);
    return raw;
}

std::unique_ptr<Ole_Control> Object_Loader::Create_Object(const QString& progid, QString* error)
{
    const QString root = QStringLiteral("HKEY_CLASSES_ROOT\\");
    const auto clsid_text = registry_.Read(root + progid + QLatin1String("\\Clsid"), QString());
    if (!clsid_text) {
        hier::Set(error, QStringLiteral("Klasse nicht registriert: ") + progid);
        return nullptr;
    }
    const QUuid clsid = QUuid::fromString(*clsid_text);
    const auto path =
        registry_.Read(root + QLatin1String("CLSID\\") + *clsid_text + QLatin1String("\\InprocServer32"), QString());
    // fromString gives a null identifier for malformed text, so this catches an unreadable Clsid
    // entry as well as a missing path.
    if (!path || clsid.isNull()) {
        hier::Set(error, QStringLiteral("Keine Bibliothek für ") + progid);
        return nullptr;
    }
    QLibrary* lib = Load(*path, error);
    if (!lib) return nullptr;
    auto get = reinterpret_cast<Get_Class_Object_Entry>(lib->resolve("Korvat_Get_Class_Object"));
    if (!get) {
        hier::Set(error, QStringLiteral("Keine Steuerelement-Bibliothek: ") + *path);
        return nullptr;
    }
    Class_Factory* factory = nullptr;
    if (get(&clsid, &factory) != Ole_Result::OK || !factory) {
        hier::Set(error, QStringLiteral("Klasse nicht verfügbar: ") + progid);
        return nullptr;
    }
    return factory->Create_Instance();
}

int Object_Loader::Free_Unused_Libraries()
{
    int freed = 0;
    for (auto it = libraries_.begin(); it != libraries_.end();) {
        auto can = reinterpret_cast<Can_Unload_Now_Entry>(it->second->resolve("Korvat_Can_Unload_Now"));
        // The code of a live control, its destructor included, lies in the library, so only the
        // library's own OK permits unloading. One without this entry point stays loaded.
        if (can && can() == Ole_Result::OK) {
            it->second->unload();
            it = libraries_.erase(it);
            ++freed;
        } else {
            ++it;
        }
    }
    return freed;
}

namespace {
namespace hier {
// Loads a library just for one call of one of its entry points.
template <typename Entry, typename Call>
bool Run_Entry(const QString& path, const char* name, QString* error, Call call)
{
    QLibrary lib(path);
    if (!lib.load()) {
        Set(error, lib.errorString());
        return false;
    }
    auto entry = reinterpret_cast<Entry>(lib.resolve(name));
    if (!entry) {
        Set(error, QStringLiteral("Keine Steuerelement-Bibliothek: ") + path);
        return false;
    }
    // A failing code from the entry point itself gives false and leaves error as it was.
    return call(entry) == Ole_Result::OK;
}
}  // namespace hier
}  // namespace

bool Object_Loader::Register_Library(Com_Registry& registry, const QString& path, QString* error)
{
    return hier::Run_Entry<Register_Server_Entry>(path, "Korvat_Register_Server", error,
                                                  [&](Register_Server_Entry e) { return e(&registry, &path); });
}

bool Object_Loader::Unregister_Library(Com_Registry& registry, const QString& path, QString* error)
{
    return hier::Run_Entry<Unregister_Server_Entry>(path, "Korvat_Unregister_Server", error,
                                                    [&](Unregister_Server_Entry e) { return e(&registry); });
}
