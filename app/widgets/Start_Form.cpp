/*
 * Shows a splash picture with the version under it. The constructor reads the picture and fixes
 * the window's size; hat_bild_ records whether that worked, and painting and Zeigen do nothing
 * without it. Schließen takes effect once.
 */
#include "app/widgets/Start_Form.h"

#include "app/Hauptfenster_Regeln.h"
#include "common/widgets/Fenster.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QScreen>

Start_Form::Start_Form(const QString& bild, const QString& version_text, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Start_Form"));
    QFont font(QStringLiteral("Segoe UI"));
    font.setPointSize(9);
    setFont(font);
    setAutoFillBackground(true);
    // White on every desktop.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 255));
    setPalette(pal);

    bild_ = new QLabel(this);
    bild_->setObjectName(QStringLiteral("Bild"));
    bild_->setVisible(false);
    version_ = new QLabel(QStringLiteral("Version:"), this);
    version_->setObjectName(QStringLiteral("Version_Label"));
    version_->setAlignment(Qt::AlignCenter);

    QImageReader reader(bild);
    // Files written as BMP or JPEG whatever their name says are read by content.
    reader.setDecideFormatFromContent(true);
    const QImage image = bild.isEmpty() ? QImage() : reader.read();
    hat_bild_ = !image.isNull();
    if (!hat_bild_) {
        // No picture or an unreadable one: a token size is kept and the label stays at its bare
        // "Version:".
        resize(10, 10);
        return;
    }
    bild_->setPixmap(QPixmap::fromImage(image));
    bild_->setGeometry(1, 1, image.width(), image.height());
    bild_->setVisible(true);
    version_->setText(Version_Label_Text(version_text));
    const int label_h = version_->sizeHint().height();
    const int w = image.width() + 2;
    // One pixel of border at each side, then the label with five pixels above and below: a picture
    // of 400 x 300 and a label 15 high give 402 x 327, the label at y 307.
    const int h = image.height() + 2 + label_h + 10;
    resize(w, h);
    version_->setGeometry(0, h - label_h - 5, w, label_h);
}

void Start_Form::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!hat_bild_) return;
    // One-pixel borders round the picture and round the window.
    QPainter p(this);
    p.setPen(QColor(106, 140, 203));
    // A one-pixel pen draws drawRect one pixel wider and higher than the rectangle, hence these
    // corrections: the first frame runs just outside the picture, the second on the window's last
    // pixels.
    p.drawRect(bild_->geometry().adjusted(-1, -1, 0, 0));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Start_Form::Zeigen(Fenster_Dienste& dienste, bool fades)
{
    if (!hat_bild_) return;
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect a = s->availableGeometry();
        const Platz p = Splash_Platz(a.x(), a.y(), a.width(), a.height(), width(), height());
        move(p.Left, p.Top);
    }
    if (fades)
        Show_Form_Faded(dienste, this, false, false);
    else
        show();
    Set_Topmost(this, true);
}

void Start_Form::Schließen(Fenster_Dienste& dienste, bool fades)
{
    if (geschlossen_) return;
    // Set before the fade and even if the window was never visible, so a further call returns at
    // once.
    geschlossen_ = true;
    if (isVisible()) {
        if (fades)
            Hide_Form_Faded(dienste, this, false);
        else
            hide();
    }
}
