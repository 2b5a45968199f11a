#pragma once
// The layer-structure window: one of the two overview pictures fitted to the
// screen, "Drucken" over the toolbar's tool, "Schließen" in the bottom
// right-hand corner. The fitting and the modes are Schichten_Modell's.
#include "controls/switch/Switch_Module.h"
#include "grid/Coolbar.h"
#include "hosting/Ole_Form.h"
#include "print/Druck_Befehle.h"
#include "print/Schichten_Modell.h"

#include <QByteArray>
#include <QImage>
#include <functional>
#include <memory>

class Coolbar_Widget;
class QSvgRenderer;
class UVO_2013_Button_;

class Schichten_Form : public Ole_Form {
    Q_OBJECT
public:
    // The print job state, the dialog and the job's project come from the opener.
    Schichten_Form(Druck_Zustand& z, Druck_Dialog_Dienst& druck, Druck_Quelle quelle, Message_Service& messages,
                   const Control_Environment& env, QWidget* parent = nullptr);
    ~Schichten_Form() override;

    // modus: Schichten_Modus; bild_datei: the picture of that mode (from
    // "UVO.INI"); arbeitsbereich: the desktop's work area.
    void Load(bool modus, const QString& bild_datei, const QRect& arbeitsbereich);
    void Drucken_Click();
    QWidget* Steuerelement(const QString& name) const;
    const Schichten_Einpassung& Einpassung() const { return e_; }
    std::function<void()> Hilfe;

protected:
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    Druck_Zustand& z_;
    Druck_Dialog_Dienst& druck_;
    Druck_Quelle quelle_;
    Message_Service& messages_;
    Switch_Module switch_;
    Coolbar leiste_;
    Coolbar_Widget* leiste_widget_ = nullptr;
    UVO_2013_Button_ *drucken_ = nullptr, *cancel_ = nullptr;
    QWidget* schichten_ = nullptr;
    Schichten_Einpassung e_;
};
