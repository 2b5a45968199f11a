#pragma once
// The surface of the framework's dialogs: a form in the dialog's back colour
// and the suite's "Segoe UI" 9 that fills the dialog and holds the suite's
// own buttons, text boxes and lines, placed in twips as designed.
#include "controls/entry/Entry_Module.h"
#include "controls/switch/Switch_Module.h"
#include "hosting/Ole_Form.h"

#include <QRect>

class QLabel;
class UVO_2013_Button_;
class UVO_2013_Line_;
class UVO_2013_Text_;

class Dialog_Fläche : public Ole_Form {
public:
    Dialog_Fläche(QWidget& dialog, const QString& name, OLE_COLOR back);

    // A push button with its caption; the order of the calls is the tab order.
    UVO_2013_Button_* Button(const QString& name, const QString& caption, const QRect& twips);
    // An empty text box without length limit, framed in the suite's blue.
    UVO_2013_Text_* Text(const QString& name, const QRect& twips);
    // A separator line across the dialog.
    UVO_2013_Line_* Line(const QString& name, const QRect& twips);
    // A plain label, vertically centred as the text boxes centre their text.
    QLabel* Label(const QString& text, const QRect& twips, bool bold = false);

    // A rectangle of the design in the surface's pixels.
    QRect Pixels(const QRect& twips) const;

private:
    Site_Host::Placement Placement(const QString& name, const QRect& twips);

    Switch_Module buttons_;
    Entry_Module texts_;
    int16_t tab_ = 0;
};
