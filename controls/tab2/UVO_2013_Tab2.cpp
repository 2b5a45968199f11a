/*
 * Gives the tab strip with scroll buttons its class identity, its table of members and its
 * construction, on top of what Tab_Control brings. Identity and table are each built on first use
 * and then shared by all instances; Class_Name() takes its answer from the identity.
 */
#include "controls/tab2/UVO_2013_Tab2.h"

// The four ids are told apart by position alone, so their order must stay. QUuid::fromString gives
// a null id for malformed text and reports nothing, so a typing slip would not show here.
const Class_Identity& UVO_2013_Tab2_::Identity()
{
    static const Class_Identity id = Make_Class_Identity(
        QStringLiteral("UVO_2013_Tab2"), QUuid::fromString(QLatin1String("{5B0E6F43-2C8A-4F1D-9E57-3A4C1D2B7E81}")),
        QUuid::fromString(QLatin1String("{A9D2C7E4-61B3-4E0F-8C25-7F3E9B1A4D62}")),
        QUuid::fromString(QLatin1String("{E4F81A3C-5D92-4B7E-A063-2C8D5F1B9E37}")),
        QUuid::fromString(QLatin1String("{0C7B3E95-A4D1-4F28-B6E3-9D2A5C8F1E04}")));
    return id;
}

// The plain strip shares the property order; its methods sit 6 lower.
const Member_Table& UVO_2013_Tab2_::Members()
{
    // Declared ahead of the table, which is built from it twice over: as the property order and,
    // through Read_Only, for the read-only ones.
    static const QStringList properties = Property_Order(QStringLiteral("hwnd"));
    // Each method carries its own number, and the numbers have gaps: Refresh ends in 55 and
    // set_Tab_Index in 59, set_Tab_Text in 5C and out in 5E. They can't be derived from the place
    // in the list, so a new entry must not renumber the others.
    static const Member_Table table = Member_Table::Build(properties, Read_Only(properties),
                                                          {{QStringLiteral("Add"), 0x6003004C},
                                                           {QStringLiteral("set_Scroll_to_Left_Top"), 0x6003004D},
                                                           {QStringLiteral("Clear"), 0x6003004E},
                                                           {QStringLiteral("Scroll_Left"), 0x6003004F},
                                                           {QStringLiteral("Scroll_Right"), 0x60030050},
                                                           {QStringLiteral("Scroll_Down"), 0x60030051},
                                                           {QStringLiteral("Scroll_Up"), 0x60030052},
                                                           {QStringLiteral("BeginUpdate"), 0x60030053},
                                                           {QStringLiteral("EndUpdate"), 0x60030054},
                                                           {QStringLiteral("Refresh"), 0x60030055},
                                                           {QStringLiteral("set_Tab_Index"), 0x60030059},
                                                           {QStringLiteral("set_Tab_sizeable"), 0x6003005A},
                                                           {QStringLiteral("set_Tab_draw_Border"), 0x6003005B},
                                                           {QStringLiteral("set_Tab_Text"), 0x6003005C},
                                                           {QStringLiteral("out"), 0x6003005E},
                                                           {QStringLiteral("set_Tab_Enabled"), 0x60030060},
                                                           {QStringLiteral("set_Tab_Visible"), 0x60030061},
                                                           {QStringLiteral("exist_Container"), 0x60030062},
                                                           {QStringLiteral("Init_Font"), 0x60030063},
                                                           {QStringLiteral("Init_Font_Nothing"), 0x60030064},
                                                           {QStringLiteral("get_Ambiente_BackColor"), 0x60030065}},
                                                          Event_Order(true));
    return table;
}

// The variant handed to Tab_Control selects the strip with buttons. The state comes from the
// caller by reference and is not created here.
UVO_2013_Tab2_::UVO_2013_Tab2_(Tab_State& state, QWidget* parent)
    : Tab_Control(state, Tab_Variant::With_Scroll_Buttons(), parent)
{
    // The object name ends in an underscore like the C++ class, while Class_Name() answers without
    // it; a search by object name needs this form.
    setObjectName(QStringLiteral("UVO_2013_Tab2_"));
}
