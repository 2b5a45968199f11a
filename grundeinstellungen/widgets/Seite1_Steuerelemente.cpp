/*
 * Keeps no state: one function creates a heading line inside a form, the other copies a design
 * record onto an existing text box.
 */
#include "grundeinstellungen/widgets/Seite1_Steuerelemente.h"

#include "controls/display/line/UVO_2013_Line.h"
#include "controls/entry/text/UVO_2013_Text.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Form.h"

UVO_2013_Line_* Gruppen_Linie(Ole_Form& form, const Site_Host::Placement& p, const QString& text)
{
    // The form takes ownership, so callers must not delete the returned pointer.
    auto* l = static_cast<UVO_2013_Line_*>(form.Add_Control(std::make_unique<UVO_2013_Line_>(), p)->Object());
    l->Let_Auto_Sizing(false);
    l->Let_Caption(text);
    l->Let_Caption_Visible(!text.isEmpty());
    l->Let_Caption_Left(8);
    l->Let_Caption_Color(16711680);
    l->Set_Font(New_Font(QStringLiteral("Segoe UI"), 9, true));
    return l;
}

void Eingabe_Regeln(UVO_2013_Text_& t, const GF_Entwurf& e)
{
    t.Let_Round(e.Round);
    t.Let_NachKomma(e.NachKomma);
    t.Let_min(e.min);
    t.Let_max(e.max);
    t.Let_min_Range(e.min_Range);
    t.Let_max_Range(e.max_Range);
    t.Let_min_ShowMSG(false);
    t.Let_max_ShowMSG(false);
    // Held only for rounding fields: 150 typed over a bound of 100 becomes 100.0 and Tab stays
    // there.
    t.Let_HoldFocusAfterRange(e.Round);
    t.Let_Range(QString::fromUtf8(e.Range));
    // With Round set, Range must not be null, as its first character is read; an empty one leaves
    // the flag off.
    t.Let_RangeFlag(e.Round && *e.Range != 0);
    t.Let_Locked(e.Locked);
    t.Let_MaxLength(e.MaxLength);
    if (e.Rechts) t.Let_Alignment(Entry_Enums::Alignment_Enum::Rechts);
}
