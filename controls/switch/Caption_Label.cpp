/*
 * Creates the caption label and changes its colours and text form. The colours are set through the
 * label's palette, one role at a time, so the other roles stay as they are.
 */
#include "controls/switch/Caption_Label.h"

QLabel* New_Caption_Label(QWidget* parent, const QColor& back)
{
    auto* label = new QLabel(QStringLiteral("Caption"), parent);
    label->setObjectName(QStringLiteral("Caption_"));
    // Without this the label would not paint its back colour, and lines drawn beneath would run
    // through the text.
    label->setAutoFillBackground(true);
    label->setMargin(0);
    label->setIndent(0);
    label->setContentsMargins(0, 0, 0, 0);
    Set_Label_Back_Color(label, back);
    label->hide();
    return label;
}

void Set_Label_Text_Color(QLabel* label, const QColor& color)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
}

void Set_Label_Back_Color(QLabel* label, const QColor& color)
{
    // A palette set again goes through the label and its children even when
    // nothing changed (every redraw of a caption sets it).
    const QPalette& jetzt = label->palette();
    // All three colour groups must match and be set on purpose; a colour merely inherited could
    // change later with the parent.
    bool gleich = true;
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        gleich = gleich && jetzt.isBrushSet(g, QPalette::Window) && jetzt.color(g, QPalette::Window) == color;
    if (gleich) return;
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, color);
    label->setPalette(pal);
}

QString Spaced_Caption(const QString& caption, bool spacing)
{
    // "Haltung" becomes nine characters long; an empty caption with spacing becomes two blanks.
    return spacing ? QLatin1Char(' ') + caption + QLatin1Char(' ') : caption;
}
