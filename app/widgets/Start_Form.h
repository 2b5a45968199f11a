#pragma once
// The splash of an interactive start: the picture "Start_<version>.BMP" (or
// ".JPG") of the media folder with the version under it, in a borderless,
// top-most window outside the task bar, centred in the work area (in its
// left half on screens wider than 1920 pixels). Without a picture nothing
// is shown. The main window closes it once it has loaded.
#include <QWidget>

class QLabel;
class Fenster_Dienste;

class Start_Form : public QWidget {
    Q_OBJECT
public:
    // bild: the picture file (empty: none); version_text: "2018.0".
    Start_Form(const QString& bild, const QString& version_text, QWidget* parent = nullptr);

    bool Hat_Bild() const { return hat_bild_; }
    QLabel* Bild() const { return bild_; }
    QLabel* Version_Label() const { return version_; }

    // Fades in where the picture goes and stays on top; nothing without a picture.
    void Zeigen(Fenster_Dienste& dienste, bool fades);
    // Fades out and goes (once).
    void Schließen(Fenster_Dienste& dienste, bool fades);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* bild_ = nullptr;
    QLabel* version_ = nullptr;
    bool hat_bild_ = false;
    bool geschlossen_ = false;
};
