/*
 * Gives the plain tab strip its class identity and its table of numbered members, and picks the
 * plain variant of the common Tab_Control, which does the actual work. Identity and table are each
 * built on the first call and then handed out by reference, so every caller sees the same object.
 * The tab state comes from outside through the constructor.
 */
#include "controls/tab/UVO_2013_Tab.h"

const Class_Identity& UVO_2013_Tab_::Identity()
{
    // A function-local static: built once, even with several threads calling, and valid until the
    // program ends. Class_Name() reads its result from here.
    static const Class_Identity id = Make_Class_Identity(
        QStringLiteral("UVO_2013_Tab"), QUuid::fromString(QLatin1String("{3E8C1B72-9F4D-4A06-8D31-6B2E7C5A9F18}")),
        QUuid::fromString(QLatin1String("{D16A4F28-0B7E-43C9-9A52-E8F3B1C6D047}")),
        QUuid::fromString(QLatin1String("{7A2F9C41-E853-4D1B-B0C6-4F9E2A7D3B85}")),
        QUuid::fromString(QLatin1String("{B5D03E6A-7C29-4F81-A4E7-1D8B6C3F2A90}")));
    return id;
}

const Member_Table& UVO_2013_Tab_::Members()
{
    // Must stand before the table, which is built from it. hWnd is the sole property named here,
    // and the same list goes through Read_Only as well.
    static const QStringList properties = Property_Order(QStringLiteral("hWnd"));
    // The methods carry their numbers explicitly because the sequence has gaps: Refresh is
    // 0x6003004F and the next entry, set_Tab_Index, is 0x60030053. A number can't be worked out
    // from the position, and callers bound to a dispid depend on it staying the same.
    static const Member_Table table = Member_Table::Build(properties, Read_Only(properties),
                                                          {{QStringLiteral("Add"), 0x60030046},
                                                           {QStringLiteral("set_Scroll_to_Left_Top"), 0x60030047},
                                                           {QStringLiteral("Clear"), 0x60030048},
                                                           {QStringLiteral("Scroll_Left"), 0x60030049},
                                                           {QStringLiteral("Scroll_Right"), 0x6003004A},
                                                           {QStringLiteral("Scroll_Down"), 0x6003004B},
                                                           {QStringLiteral("Scroll_Up"), 0x6003004C},
                                                           {QStringLiteral("BeginUpdate"), 0x6003004D},
                                                           {QStringLiteral("EndUpdate"), 0x6003004E},
                                                           {QStringLiteral("Refresh"), 0x6003004F},
                                                           {QStringLiteral("set_Tab_Index"), 0x60030053},
                                                           {QStringLiteral("set_Tab_sizeable"), 0x60030054},
                                                           {QStringLiteral("set_Tab_draw_Border"), 0x60030055},
                                                           {QStringLiteral("set_Tab_Text"), 0x60030056},
                                                           {QStringLiteral("out"), 0x60030058},
                                                           {QStringLiteral("set_Tab_Enabled"), 0x6003005A},
                                                           {QStringLiteral("set_Tab_Visible"), 0x6003005B},
                                                           {QStringLiteral("exist_Container"), 0x6003005C},
                                                           {QStringLiteral("Init_Font"), 0x6003005D},
                                                           {QStringLiteral("Init_Font_Nothing"), 0x6003005E},
                                                           {QStringLiteral("get_Ambiente_BackColor"), 0x6003005F}},
                                                          Event_Order(false));
    return table;
}

// The state is passed on by reference, not owned here: strips made with the same state work on the
// same data.
UVO_2013_Tab_::UVO_2013_Tab_(Tab_State& state, QWidget* parent) : Tab_Control(state, Tab_Variant::Plain(), parent)
{
    setObjectName(QStringLiteral("UVO_2013_Tab_"));
}
