/*
 * Writes the four frame and margin properties that do not differ between the entry controls: the
 * value is stored before Relayout, so the new layout can use it, and PropertyChanged follows last.
 */
#include "controls/entry/widgets/Entry_Body.h"

void Entry_Body::Let_BorderColor(OLE_COLOR v)
{
    border_color_ = v;
    Relayout();
    PropertyChanged(QStringLiteral("BorderColor"));
}

void Entry_Body::Let_AutoHeight(bool v)
{
    auto_height_ = v;
    Relayout();
    PropertyChanged(QStringLiteral("AutoHeight"));
}

void Entry_Body::Let_add_TextTop(int16_t v)
{
    add_text_top_ = v;
    Relayout();
    PropertyChanged(QStringLiteral("add_TextTop"));
}

void Entry_Body::Let_add_TextLeft(int16_t v)
{
    add_text_left_ = v;
    Relayout();
    PropertyChanged(QStringLiteral("add_TextLeft"));
}
