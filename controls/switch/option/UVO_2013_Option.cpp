/*
 * Turns the check box into an exclusive option button by replacing how its value is loaded, saved,
 * written and clicked. Both ways of selecting, On_Click and a non-zero Let_Value, run
 * set_all_Option_False first and store the new value after it, because that walk clears this
 * control too. The walk reaches controls through their Value property by name, so a control of
 * another type joins a group as soon as its type name and container match.
 */
#include "controls/switch/option/UVO_2013_Option.h"

#include "controls/switch/option/Option_Marks.h"
#include "hosting/Bag_Keys.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Variant.h"

#include <QMetaProperty>

const Class_Identity& UVO_2013_Option_::Identity()
{
    static const Class_Identity id = Make_Class_Identity(
        QStringLiteral("UVO_2013_Option"), QUuid::fromString(QLatin1String("{E8C993FE-4ED6-42CE-89F8-8528D7EE8F78}")),
        QUuid::fromString(QLatin1String("{93ADDE95-F025-4801-B2A2-D45BF932E56C}")),
        QUuid::fromString(QLatin1String("{8D2AED70-44CC-4F75-8493-3B51BB67597F}")),
        QUuid::fromString(QLatin1String("{3590B4E8-7A5F-42CD-98B8-166CC810379F}")));
    return id;
}

const Member_Table& UVO_2013_Option_::Members()
{
    // The numbers are fixed by hand for callers bound to them. set_all_Option_False takes
    // 0x60030036, which puts get_Ambiente_BackColor at 0x6003003A against 0x60030039 in the check
    // box.
    static const Member_Table table = Member_Table::Of_Class(staticMetaObject,
                                                             {{QStringLiteral("Refresh"), 0x60030030},
                                                              {QStringLiteral("Redraw_Button"), 0x60030032},
                                                              {QStringLiteral("Draw_Frame"), 0x60030033},
                                                              {QStringLiteral("Draw_Picture"), 0x60030034},
                                                              {QStringLiteral("Draw_XP_Farbverlauf"), 0x60030035},
                                                              {QStringLiteral("set_all_Option_False"), 0x60030036},
                                                              {QStringLiteral("exist_Container"), 0x60030037},
                                                              {QStringLiteral("Init_Font"), 0x60030038},
                                                              {QStringLiteral("Init_Font_Nothing"), 0x60030039},
                                                              {QStringLiteral("get_Ambiente_BackColor"), 0x6003003A}},
                                                             Property_Order());
    return table;
}

UVO_2013_Option_::UVO_2013_Option_(Switch_Module& module, QWidget* parent)
    : UVO_2013_Check_(module, Make_Option_Marks(), parent)
{
    setObjectName(QStringLiteral("UVO_2013_Option_"));
}

// Stores into m_Value directly, so loading a selected option clears no others. A failed read keeps
// the earlier value, and Ole_Bool reduces the result to 0 or -1.
void UVO_2013_Option_::Read_Value(const Property_Bag& bag)
{
    bool selected = m_Value != 0;
    if (Read_Bag_Key(bag, "Value", false, selected, Variant_To_Boolean)) m_Value = Ole_Bool(selected);
}

QVariant UVO_2013_Option_::Value_Variant() const { return Bool_Variant(m_Value != 0); }

void UVO_2013_Option_::Let_Value(int16_t v)
{
    // The walk's nested Let_Value(0) skips this line, which ends the recursion. With 7 written,
    // this control passes through 0 before it holds 7.
    if (v != 0) set_all_Option_False();
    m_Value = v;
    Redraw_Button(true);
    PropertyChanged(QStringLiteral("Value"));
}

namespace {
namespace hier {
// Writes False into a control's Value property by name, as a late-bound
// call does; false when the control has no such property or refuses it.
bool Write_Value_False(Ole_Control& control)
{
    const QMetaObject* meta = control.metaObject();
    const int index = meta->indexOfProperty("Value");
    if (index < 0) return false;
    const QMetaProperty p = meta->property(index);
    if (!p.isWritable()) return false;
    // Without this, an error left by an earlier call would count as a refusal of this write.
    control.Clear_Last_Error();
    QVariant v = QVariant::fromValue<int16_t>(Ole_False);
    // Brings the 16-bit 0 to the property's own type, for instance bool.
    if (!v.convert(p.metaType())) return false;
    if (!p.write(&control, v)) return false;
    return control.Last_Error() == Ole_Error::None;
}
}  // namespace hier
}  // namespace

void UVO_2013_Option_::set_all_Option_False()
{
    const Control_Site* own = Extender();
    if (!own) return;
    const Ole_Container* own_container = own->Container();
    const std::optional<QString> own_name = own_container ? own_container->Container_Name() : std::nullopt;
    for (Control_Site* site : own->Host().Sites()) {
        Ole_Control* control = site->Object();
        if (!control || !control->Class_Name().contains(QLatin1String("Option"))) continue;
        // A container whose Name cannot be read fails the comparison; that
        // control is passed over and the walk goes on.
        const Ole_Container* container = site->Container();
        const std::optional<QString> name = container ? container->Container_Name() : std::nullopt;
        // While its own Name is unreadable this control matches nobody, so nothing is cleared,
        // itself included.
        if (!own_name || !name || *name != *own_name) continue;
        hier::Write_Value_False(*control);
    }
}

void UVO_2013_Option_::On_Click()
{
    if (m_Value != 0) return;
    // m_Value is set after the walk, which would otherwise reset it; going through Let_Value would
    // walk the group twice.
    set_all_Option_False();
    m_Value = Ole_True;
    Clicked();
}

void UVO_2013_Option_::Hover_Tick()
{
    // A failure inside a tick ends only that tick.
    try {
        UVO_2013_Check_::Hover_Tick();
    } catch (...) {}
}
