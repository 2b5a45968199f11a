/*
 * Reads font and back colour from the container that holds a control, with the ambient values as
 * the fallback. Container_Exists is the gate for both: the other routines follow the extender and
 * container pointers only after it has returned true.
 */
#include "controls/switch/Container_Routines.h"

#include "hosting/Control_Site.h"

bool Container_Exists(const Ole_Control& control)
{
    const Control_Site* site = control.Extender();
    if (!site) return false;
    const Ole_Container* container = site->Container();
    if (!container) return false;
    return container->Container_Name().has_value();
}

void Container_Init_Font(const Ole_Control& control, Font_Ref& Change_, bool Is_Focus)
{
    Font_Ref ambient = control.Ambient().Font;
    // A clone, because the lines below write into the font and must not alter the ambient one.
    Change_ = ambient ? Clone_Font(ambient) : New_Font(QStringLiteral("MS Sans Serif"), 8.25);
    if (!Container_Exists(control)) return;
    const Font_Ref source = control.Extender()->Container()->Container_Font();
    if (!source) return;  // a container without a font: the reads fail, the ambient font stays
    Change_->Name = source->Name;
    Change_->Size = source->Size;
    Change_->Italic = source->Italic;
    // Focus forces bold; otherwise the container's setting wins over the ambient one.
    Change_->Bold = Is_Focus ? true : source->Bold;
}

void Container_Init_Font_Nothing(const Ole_Control& control, Font_Ref& Change_, bool Is_Focus)
{
    if (!Change_) Container_Init_Font(control, Change_, Is_Focus);
}

OLE_COLOR Container_BackColor_Of(const Ole_Control& control)
{
    if (Container_Exists(control)) return control.Extender()->Container()->Container_BackColor();
    return control.Ambient().BackColor;
}
