#pragma once
// The opaque caption label of the captioned line and the frame: its back
// colour hides the lines behind the text, it sizes itself to its text and
// starts hidden.
#include <QColor>
#include <QLabel>

QLabel* New_Caption_Label(QWidget* parent, const QColor& back);
void Set_Label_Text_Color(QLabel* label, const QColor& color);
void Set_Label_Back_Color(QLabel* label, const QColor& color);
// The caption as shown: with one blank before and after it when spacing is on.
QString Spaced_Caption(const QString& caption, bool spacing);
