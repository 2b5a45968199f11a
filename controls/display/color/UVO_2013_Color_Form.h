#pragma once
// The colour window: the honeycomb palette headed "Farben:", the swatches
// "Neu" and "Aktuell", and the buttons "Auswahl", "Abbruch" and "weitere
// Farben ...". It places itself beneath its picker, reports through the
// hand-over record and hides itself on accept and cancel.
#include "controls/display/color/Color_Module.h"
#include "controls/display/color/Color_Icons.h"
#include "controls/switch/button/UVO_2013_Button.h"
#include "hosting/Ole_Form.h"

class UVO_2013_Color_Form : public Ole_Form {
    Q_OBJECT
public:
    UVO_2013_Color_Form(Color_Module& module, const Control_Environment& env);

    // Loads the window from the hand-over record (children, palette, place).
    void Load();
    // Takes the window down; the next opening loads it anew.
    void Unload();
    bool Loaded() const { return loaded_; }

    // The palette as the user works it (pixels of the palette).
    void Palette_Click(QPoint pixel);
    void Palette_DblClick(QPoint pixel);
    void Accept();       // "Auswahl"
    void Cancel();       // "Abbruch"
    void More_Colors();  // "weitere Farben ..."

    const QImage& Palette_Image() const { return palette_image_; }
    QWidget* Farbenansicht() const { return palette_; }
    UVO_2013_Button_* Button(const QString& name) const;
    QRect Client_Pixels() const { return QRect(0, 0, 354, 333); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // rects: the designed controls' places in pixels, in the order of Children.
    void Knöpfe_Anlegen(const std::vector<QRect>& rects);
    void Felder_Anlegen(const std::vector<QRect>& rects);
    void Zeichne_Farbauswahl();
    void Draw_Color();
    QRgb Rgb(OLE_COLOR c) const;

    Color_Module& module_;
    bool loaded_ = false;
    QWidget* palette_ = nullptr;
    QWidget* neu_ = nullptr;
    QWidget* aktuell_ = nullptr;
    QImage palette_image_;
    QRect frame_rect_;
    std::vector<Control_Site*> buttons_;
};
