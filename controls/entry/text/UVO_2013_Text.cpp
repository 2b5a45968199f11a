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
    static const Member_Table table = Member_Table::Build(
        {QStringLiteral("Text_BackColor"),
         QStringLiteral("BackColor"),
         QStringLiteral("ForeColor"),
         QStringLiteral("NachKomma"),
         QStringLiteral("Enabled"),
         QStringLiteral("Auto_LockedColor"),
         QStringLiteral("Locked"),
         QStringLiteral("Font"),
         QStringLiteral("Alignment"),
         QStringLiteral("BorderStyle"),
         QStringLiteral("SelLength"),
         QStringLiteral("MaxLength"),
         QStringLiteral("SelStart"),
         QStringLiteral("PasswordChar"),
         QStringLiteral("SelText"),
         QStringLiteral("Text"),
         QStringLiteral("min_Range"),
         QStringLiteral("max_Range"),
         QStringLiteral("Round"),
         QStringLiteral("HoldFocusAfterRange"),
         QStringLiteral("min_ShowMSG"),
         QStringLiteral("max_ShowMSG"),
         QStringLiteral("min"),
         QStringLiteral("max"),
         QStringLiteral("Range"),
         QStringLiteral("RangeFlag"),
         QStringLiteral("hWnd"),
         QStringLiteral("BackColor_Auto_Change"),
         QStringLiteral("BorderDraw"),
         QStringLiteral("BorderColor"),
         QStringLiteral("AutoHeight"),
         QStringLiteral("add_TextTop"),
         QStringLiteral("add_TextLeft")},
        {QStringLiteral("hWnd")},
        {{QStringLiteral("Refresh"), 0x60030021},
         {QStringLiteral("Range_Input"), 0x60030036},
         {QStringLiteral("Round_Input"), 0x60030037},
         {QStringLiteral("Grenzbereich_Input"), 0x60030038},
         {QStringLiteral("Redraw_Button"), 0x60030039},
         {QStringLiteral("exist_Container"), 0x6003003A},
         {QStringLiteral("Init_Font"), 0x6003003B},
         {QStringLiteral("Init_Font_Nothing"), 0x6003003C},
         {QStringLiteral("get_Ambiente_BackColor"), 0x6003003D}},
        {QStringLiteral("Click"), QStringLiteral("DblClick"), QStringLiteral("KeyDown"), QStringLiteral("KeyPress"),
         QStringLiteral("KeyUp"), QStringLiteral("MouseDown"), QStringLiteral("MouseMove"), QStringLiteral("MouseUp"),
         QStringLiteral("Resize"), QStringLiteral("Change"), QStringLiteral("ReturnPress")});
    return table;
}

UVO_2013_Text_::UVO_2013_Text_(Entry_Module& module, QWidget* parent) : Text_Control(module, parent)
{
    setObjectName(QStringLiteral("UVO_2013_Text_"));
}

void UVO_2013_Text_::UserControl_InitProperties() { Init_Shared(); }

void UVO_2013_Text_::UserControl_ReadProperties(const Property_Bag& bag)
{
    const QVariant f(false), t(true), zero(0), empty{QString()};
    Read_Keys(bag, {{QStringLiteral("min_Range"), f},
                    {QStringLiteral("min_ShowMSG"), f},
                    {QStringLiteral("min"), zero},
                    {QStringLiteral("AutoHeight"), f},
                    {QStringLiteral("add_TextTop"), zero},
                    {QStringLiteral("add_TextLeft"), 2},
                    {QStringLiteral("BackColor_Auto_Change"), t},
                    {QStringLiteral("BorderDraw"), t},
                    {QStringLiteral("BorderColor"), 13339754},
                    {QStringLiteral("max_Range"), f},
                    {QStringLiteral("max_ShowMSG"), f},
                    {QStringLiteral("max"), zero},
                    {QStringLiteral("HoldFocusAfterRange"), f},
                    {QStringLiteral("BackColor"), 0xFFFFFF},
                    {QStringLiteral("Text_BackColor"), 0xFFFFFF},
                    {QStringLiteral("ForeColor"), static_cast<int32_t>(0x80000008u)},
                    {QStringLiteral("Enabled"), t},
                    {QStringLiteral("Locked"), f},
                    {QStringLiteral("Auto_LockedColor"), t},
                    {QStringLiteral("BorderStyle"), zero},
                    {QStringLiteral("Round"), f},
                    {QStringLiteral("NachKomma"), zero},
                    {QStringLiteral("Font"), QVariant()},
                    {QStringLiteral("Alignment"), zero},
                    {QStringLiteral("SelLength"), zero},
                    {QStringLiteral("MaxLength"), zero},
                    {QStringLiteral("SelStart"), zero},
                    {QStringLiteral("SelText"), empty},
                    {QStringLiteral("PasswordChar"), empty},
                    {QStringLiteral("Text"), empty},
                    {QStringLiteral("Range"), empty},
                    {QStringLiteral("RangeFlag"), f},
                    {QStringLiteral("ToolTipText"), empty}});
    Finish_Loading();
}

void UVO_2013_Text_::UserControl_WriteProperties(Property_Bag& bag)
{
    Write_Keys(bag, {QStringLiteral("min_Range"),
                     QStringLiteral("min_ShowMSG"),
                     QStringLiteral("min"),
                     QStringLiteral("AutoHeight"),
                     QStringLiteral("add_TextTop"),
                     QStringLiteral("add_TextLeft"),
                     QStringLiteral("BackColor_Auto_Change"),
                     QStringLiteral("BorderDraw"),
                     QStringLiteral("BorderColor"),
                     QStringLiteral("max_Range"),
                     QStringLiteral("max_ShowMSG"),
                     QStringLiteral("max"),
                     QStringLiteral("HoldFocusAfterRange"),
                     QStringLiteral("BackColor"),
                     QStringLiteral("Text_BackColor"),
                     QStringLiteral("ForeColor"),
                     QStringLiteral("Enabled"),
                     QStringLiteral("Locked"),
                     QStringLiteral("Auto_LockedColor"),
                     QStringLiteral("BorderStyle"),
                     QStringLiteral("Round"),
                     QStringLiteral("NachKomma"),
                     QStringLiteral("Font"),
                     QStringLiteral("Alignment"),
                     QStringLiteral("MaxLength"),
                     QStringLiteral("SelLength"),
                     QStringLiteral("SelStart"),
                     QStringLiteral("SelText"),
                     QStringLiteral("PasswordChar"),
                     QStringLiteral("Text"),
                     QStringLiteral("Range"),
                     QStringLiteral("RangeFlag"),
                     QStringLiteral("ToolTipText")});
}
