// The library's entry points and module data. The module data lives here,
// once per thread, so that every check box of one thread shares it and no
// other library ever sees it.
#include "controls/switch/check/UVO_2013_Check.h"
#include "platform/widgets/Control_Library.h"

#include <atomic>

namespace {

std::atomic<int> Objects_Alive{0};
thread_local Switch_Module Thread_Module;

// Counts the library's live objects for the unload test.
class Counted_Check : public UVO_2013_Check_ {
public:
    Counted_Check() : UVO_2013_Check_(Thread_Module) { ++Objects_Alive; }
    ~Counted_Check() override { --Objects_Alive; }
};

class Check_Factory : public Class_Factory {
public:
    const Class_Identity& Identity() const override { return UVO_2013_Check_::Identity(); }
    std::unique_ptr<Ole_Control> Create_Instance() override { return std::make_unique<Counted_Check>(); }
};

}  // namespace

KORVAT_CONTROL_ENTRY int32_t Korvat_Register_Server(Com_Registry* registry, const QString* library_path)
{
    if (!registry || !library_path) return Ole_Result::Invalid_Arg;
    return Register_Class(*registry, UVO_2013_Check_::Identity(), *library_path) ? Ole_Result::OK : Ole_Result::Fail;
}

KORVAT_CONTROL_ENTRY int32_t Korvat_Unregister_Server(Com_Registry* registry)
{
    if (!registry) return Ole_Result::Invalid_Arg;
    return Unregister_Class(*registry, UVO_2013_Check_::Identity()) ? Ole_Result::OK : Ole_Result::Fail;
}

KORVAT_CONTROL_ENTRY int32_t Korvat_Get_Class_Object(const QUuid* clsid, Class_Factory** factory)
{
    if (!factory) return Ole_Result::Invalid_Arg;
    *factory = nullptr;
    if (!clsid || *clsid != UVO_2013_Check_::Identity().Clsid) return Ole_Result::Class_Not_Available;
    static Check_Factory the_factory;
    *factory = &the_factory;
    return Ole_Result::OK;
}

KORVAT_CONTROL_ENTRY int32_t Korvat_Can_Unload_Now()
{
    return Objects_Alive.load() == 0 ? Ole_Result::OK : Ole_Result::False;
}
