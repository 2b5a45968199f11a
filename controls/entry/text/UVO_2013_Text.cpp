/*
 * Describes the text box to its host and ties it to stored properties, while the behaviour comes
 * from Text_Control. Identity and member table are built on the first call and shared by later
 * ones. A new box starts in UserControl_InitProperties, a stored one in
 * UserControl_ReadProperties; saving goes through UserControl_WriteProperties.
 */
#include "controls/entry/text/UVO_2013_Text.h"

const Class_Identity& UVO_2013_Text_::Identity()
{
    static const Class_Identity id = Make_Class_Identity(
        QStringLiteral("UVO_2013_Text"), QUuid::fromString(QLatin1String("{458245BD-702A-4716-B5F3-1CC1F7B9264C}")),
        QUuid::fromString(QLatin1String("{BF925849-DE76-4C6D-BCAF-CFCFB119C0A9}")),
        QUuid::fromString(QLatin1String("{8252C699-2810-4268-A04D-D328217F0019}")),
        QUuid::fromString(QLatin1String("{692FD52A-E407-4A87-A9A8-7B1E522947F5}")));
    return id;
}

const Member_Table& UVO_2013_Text_::Members()
{
    // The methods are matched by name as plain strings, so renaming one in the class needs the
    // same change here, which the compiler does not check. Their numbers must stay, as callers may
    // bind by them.
    static const Member_Table table = Member_Table::Of_Class(staticMetaObject,
                                                             {{QStringLiteral("Refresh"), 0x60030021},
                                                              {QStringLiteral("Range_Input"), 0x60030036},
                                                              {QStringLiteral("Round_Input"), 0x60030037},
                                                              {QStringLiteral("Grenzbereich_Input"), 0x60030038},
                                                              {QStringLiteral("Redraw_Button"), 0x60030039},
                                                              {QStringLiteral("exist_Container"), 0x6003003A},
                                                              {QStringLiteral("Init_Font"), 0x6003003B},
                                                              {QStringLiteral("Init_Font_Nothing"), 0x6003003C},
                                                              {QStringLiteral("get_Ambiente_BackColor"), 0x6003003D}},
                                                             Text_Box_Order(), Text_Box_Events());
    return table;
}

UVO_2013_Text_::UVO_2013_Text_(Entry_Module& module, QWidget* parent) : Text_Control(module, parent)
{
    setObjectName(QStringLiteral("UVO_2013_Text_"));
}

void UVO_2013_Text_::UserControl_InitProperties() { Init_Shared(); }

void UVO_2013_Text_::UserControl_ReadProperties(const Property_Bag& bag)
{
    Read_Keys(bag, Text_Box_Keys());
    Finish_Loading();
}

// Reading and writing use separate key lists. A property missing from one would be saved but not
// loaded, or the reverse.
void UVO_2013_Text_::UserControl_WriteProperties(Property_Bag& bag) { Write_Keys(bag, Text_Box_Write_Order()); }
