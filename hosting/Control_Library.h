#pragma once
// A control library is a shared library with one control class. It exports
// four entry points by these names, and nothing else:
//   Korvat_Register_Server(Com_Registry*, const QString* library_path) -> int32_t
//   Korvat_Unregister_Server(Com_Registry*) -> int32_t
//   Korvat_Get_Class_Object(const QUuid* clsid, Class_Factory** factory) -> int32_t
//   Korvat_Can_Unload_Now() -> int32_t (Ole_Result::OK when no object of it is alive)
// Hosts create controls by ProgID through an Object_Loader.
#include "hosting/Com_Registry.h"

#include <QLibrary>
#include <QUuid>
#include <cstdint>
#include <map>
#include <memory>

class Ole_Control;

namespace Ole_Result {
constexpr int32_t OK = 0;
constexpr int32_t False = 1;
constexpr int32_t Fail = static_cast<int32_t>(0x80004005u);
constexpr int32_t Class_Not_Available = static_cast<int32_t>(0x80040111u);
constexpr int32_t Invalid_Arg = static_cast<int32_t>(0x80070057u);
}  // namespace Ole_Result

class Class_Factory {
public:
    virtual ~Class_Factory() = default;
    virtual const Class_Identity& Identity() const = 0;
    // A new instance; its Initialize runs when a host places it.
    virtual std::unique_ptr<Ole_Control> Create_Instance() = 0;
};

#define KORVAT_CONTROL_ENTRY extern "C" __attribute__((visibility("default")))

using Register_Server_Entry = int32_t (*)(Com_Registry*, const QString*);
using Unregister_Server_Entry = int32_t (*)(Com_Registry*);
using Get_Class_Object_Entry = int32_t (*)(const QUuid*, Class_Factory**);
using Can_Unload_Now_Entry = int32_t (*)();

// Loads control libraries on demand and keeps them loaded while it lives.
class Object_Loader {
public:
    explicit Object_Loader(const Com_Registry& registry) : registry_(registry) {}
    ~Object_Loader();

    // ProgID -> class identifier -> library -> class factory -> new instance.
    std::unique_ptr<Ole_Control> Create_Object(const QString& progid, QString* error = nullptr);
    // Unloads every library that says it can be unloaded; returns how many.
    int Free_Unused_Libraries();

    // Loads a library file and runs its register or unregister entry point.
    static bool Register_Library(Com_Registry& registry, const QString& path, QString* error = nullptr);
    static bool Unregister_Library(Com_Registry& registry, const QString& path, QString* error = nullptr);

private:
    QLibrary* Load(const QString& path, QString* error);
    const Com_Registry& registry_;
    std::map<QString, std::unique_ptr<QLibrary>> libraries_;
};
