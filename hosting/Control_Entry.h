/*
 * Generates the C entry points of a control library around one control class. A host gets the
 * factory from Korvat_Get_Class_Object and asks it for instances; these are Korvat_Counted
 * objects, whose constructor and destructor move the counter that Korvat_Can_Unload_Now reads.
 * Registration runs apart from this and needs no instance: both registry entry points work from
 * the static Identity() of the class.
 */
#pragma once
// The four entry points of a control library, written once. A library's entry
// file keeps its module data (once per thread, never shared with another
// library) and names its class:
//
//   namespace { namespace hier { thread_local Switch_Module Thread_Module; } }
//   KORVAT_CONTROL_LIBRARY(UVO_2013_Check_, Thread_Module)
//
// The arguments after the class are handed to each new instance's
// constructor, which the macro defines in the file's own namespace hier
// (the build's bundles). The class gives `static const Class_Identity& Identity()`.
#include "hosting/Control_Library.h"
#include "hosting/Ole_Control.h"

#include <atomic>
#include <memory>

// The entry points every control library exports, which the host looks up
// by name (hosting/Control_Library.h).
KORVAT_CONTROL_ENTRY int32_t Korvat_Register_Server(Com_Registry* registry, const QString* library_path);
// Takes no library path: the class's Identity() is enough to tell Unregister_Class what to remove.
// A null registry gives Invalid_Arg, and false from Unregister_Class becomes Fail.
KORVAT_CONTROL_ENTRY int32_t Korvat_Unregister_Server(Com_Registry* registry);
// *factory is set to null before clsid is looked at, so the caller finds null beside
// Class_Not_Available, whether clsid is null or names another class. On OK it points to a static
// object inside the library: the caller must not delete it, nor use it once the library is
// unloaded.
KORVAT_CONTROL_ENTRY int32_t Korvat_Get_Class_Object(const QUuid* clsid, Class_Factory** factory);
// Two instances created and one destroyed leave the count at 1, so the answer is False (1); after
// the second is destroyed it is OK (0). Neither code is negative, so compare with OK rather than
// test the sign. A factory pointer that a host still holds does not count.
KORVAT_CONTROL_ENTRY int32_t Korvat_Can_Unload_Now();

// Expand it once per library, at file scope: the entry points have fixed C names, which a second
// expansion would define again. Class_ must derive from Ole_Control, must not be final and needs a
// virtual destructor. The count rises only after Class_'s constructor has finished, so one that
// throws leaves it unchanged. It is atomic, so instances may come and go on different threads.
// Inside the macro use only block comments: a line comment would swallow the lines joined to it by
// the backslashes.
#define KORVAT_CONTROL_LIBRARY(Class_, ...)                                                                      \
    namespace {                                                                                                  \
    namespace hier {                                                                                             \
    std::atomic<int> Korvat_Objects_Alive{0};                                                                    \
    /* Counts the library's live objects for the unload test. */                                                 \
    class Korvat_Counted final : public Class_ {                                                                 \
    public:                                                                                                      \
        Korvat_Counted() : Class_(__VA_ARGS__) { ++Korvat_Objects_Alive; }                                       \
        ~Korvat_Counted() override { --Korvat_Objects_Alive; }                                                   \
    };                                                                                                           \
    class Korvat_Factory final : public Class_Factory {                                                          \
    public:                                                                                                      \
        const Class_Identity& Identity() const override { return Class_::Identity(); }                           \
        std::unique_ptr<Ole_Control> Create_Instance() override { return std::make_unique<Korvat_Counted>(); }   \
    };                                                                                                           \
    }                                                                                                            \
    }                                                                                                            \
    KORVAT_CONTROL_ENTRY int32_t Korvat_Register_Server(Com_Registry* registry, const QString* library_path)     \
    {                                                                                                            \
        if (!registry || !library_path) return Ole_Result::Invalid_Arg;                                          \
        return Register_Class(*registry, Class_::Identity(), *library_path) ? Ole_Result::OK : Ole_Result::Fail; \
    }                                                                                                            \
    KORVAT_CONTROL_ENTRY int32_t Korvat_Unregister_Server(Com_Registry* registry)                                \
    {                                                                                                            \
        if (!registry) return Ole_Result::Invalid_Arg;                                                           \
        return Unregister_Class(*registry, Class_::Identity()) ? Ole_Result::OK : Ole_Result::Fail;              \
    }                                                                                                            \
    KORVAT_CONTROL_ENTRY int32_t Korvat_Get_Class_Object(const QUuid* clsid, Class_Factory** factory)            \
    {                                                                                                            \
        if (!factory) return Ole_Result::Invalid_Arg;                                                            \
        *factory = nullptr;                                                                                      \
        if (!clsid || *clsid != Class_::Identity().Clsid) return Ole_Result::Class_Not_Available;                \
        static hier::Korvat_Factory the_factory;                                                                 \
        *factory = &the_factory;                                                                                 \
        return Ole_Result::OK;                                                                                   \
    }                                                                                                            \
    KORVAT_CONTROL_ENTRY int32_t Korvat_Can_Unload_Now()                                                         \
    {                                                                                                            \
        return hier::Korvat_Objects_Alive.load() == 0 ? Ole_Result::OK : Ole_Result::False;                      \
    }
