#pragma once
// The container routines every control library except the progress bar
// carries as public methods of its class.
#include "hosting/Ole_Control.h"

// True when the control's container can be reached: the extender's Container
// and that object's Name can both be read. Never fails.
bool Container_Exists(const Ole_Control& control);
// Change_ becomes a new font object from the container's ambient font; with a
// reachable container, Name, Size and Italic come from the container's own
// font, and Bold is True with Is_Focus, else the container font's Bold.
void Container_Init_Font(const Ole_Control& control, Font_Ref& Change_, bool Is_Focus = false);
// Container_Init_Font, but only when Change_ holds no font.
void Container_Init_Font_Nothing(const Ole_Control& control, Font_Ref& Change_, bool Is_Focus = false);
// The back colour of the container that directly holds the control, else the
// ambient back colour; returned as stored (system colours stay system colours).
OLE_COLOR Container_BackColor_Of(const Ole_Control& control);

// The routines above as the public methods a control class carries under
// their old names (Self is the control class, an Ole_Control).
template <class Self>
class With_Container_Routines {
public:
    bool exist_Container() const { return Container_Exists(Self_()); }
    void Init_Font(Font_Ref& Change_, bool& Is_Focus) { Container_Init_Font(Self_(), Change_, Is_Focus); }
    void Init_Font(Font_Ref& Change_) { Container_Init_Font(Self_(), Change_, false); }
    void Init_Font_Nothing(Font_Ref& Change_, bool& Is_Focus)
    {
        Container_Init_Font_Nothing(Self_(), Change_, Is_Focus);
    }
    void Init_Font_Nothing(Font_Ref& Change_) { Container_Init_Font_Nothing(Self_(), Change_, false); }
    int32_t get_Ambiente_BackColor() const { return static_cast<int32_t>(Container_BackColor_Of(Self_())); }

private:
    const Self& Self_() const { return static_cast<const Self&>(*this); }
};
