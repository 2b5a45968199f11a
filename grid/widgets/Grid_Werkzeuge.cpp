#include "grid/widgets/Grid_Werkzeuge.h"

#include "hosting/Std_Font.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <memory>

// ---------------------------------------------------------------- toolbar

Coolbar_Widget::Coolbar_Widget(Coolbar& bar, QWidget* parent) : QToolBar(parent), bar_(bar)
{
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(&bar_, &Coolbar::Changed, this, [this] { Rebuild(); });
    Rebuild();
}

void Coolbar_Widget::Rebuild()
{
    clear();
    for (int32_t i = 1; i <= bar_.Tool_Count(); ++i) {
        const Coolbar_Tool& t = bar_.Tool(i);
        if (!t.Visible) continue;
        if (t.Style == Coolbar_Style::Separator) {
            addSeparator();
            continue;
        }
        if (t.Style == Coolbar_Style::Placeholder) {
            auto* space = new QWidget(this);
            space->setFixedWidth(std::max(0, t.Width));
            addWidget(space);
            continue;
        }
        QIcon icon;
        if (!t.Icon.isNull()) icon.addPixmap(QPixmap::fromImage(t.Icon), QIcon::Normal);
        if (!t.Disabled_Icon.isNull()) icon.addPixmap(QPixmap::fromImage(t.Disabled_Icon), QIcon::Disabled);
        QAction* a = addAction(icon, t.Text);
        a->setToolTip(t.Tooltip);
        a->setEnabled(t.Enabled);
        a->setCheckable(t.Style == Coolbar_Style::Check);
        a->setChecked(t.Value);
        const QString key = t.Key;
        // Named by their keys, so that a tool can be found on screen.
        a->setObjectName(key);
        if (QWidget* button = widgetForAction(a)) button->setObjectName(key);
        connect(a, &QAction::triggered, this, [this, key] { emit Tool_Click(key); });
    }
}

// ---------------------------------------------------------------- context menu

QString Grid_Menu_Style()
{
    // The eleven colours of the suite's menus: back, text, the bar and its
    // edges, the selection and its frame, the separator.
    return QStringLiteral(
        "QMenu { background: rgb(236,233,216); color: rgb(0,0,0); border: 1px solid rgb(172,168,153);"
        " font-family: 'Segoe UI'; font-size: 9pt; }"
        " QMenu::item { padding: 3px 20px 3px 22px; background: rgb(236,233,216); }"
        " QMenu::item:selected { background: rgb(247,246,238); border: 1px solid rgb(172,168,153); color: rgb(0,0,0); }"
        " QMenu::item:disabled { color: rgb(172,168,153); }"
        " QMenu::icon { padding-left: 4px; }"
        " QMenu::separator { height: 1px; background: rgb(172,168,153); margin: 3px 4px 3px 28px; }");
}

QMenu* Grid_Menu_Build(Grid_Menu& menu, const QHash<QString, QImage>& pictures, QString& chosen, QWidget* host)
{
    auto* m = new QMenu(host);
    m->setStyleSheet(Grid_Menu_Style());
    for (const Grid_Menu_Entry* e : menu.Shown()) {
        if (e->Separator()) {
            m->addSeparator();
            continue;
        }
        QAction* a = m->addAction(e->Caption);
        a->setObjectName(e->Name);
        if (pictures.contains(e->Image_Key)) a->setIcon(QIcon(QPixmap::fromImage(pictures.value(e->Image_Key))));
        a->setEnabled(e->Enabled);
        const QString action = e->Action;
        QObject::connect(a, &QAction::triggered, m, [&chosen, action] { chosen = action; });
    }
    return m;
}

QString Grid_Menu_Popup(Grid_Menu& menu, const QHash<QString, QImage>& pictures, QPoint pos, QWidget* host)
{
    QString chosen;
    std::unique_ptr<QMenu> m(Grid_Menu_Build(menu, pictures, chosen, host));
    m->exec(pos);
    return chosen;
}

// ---------------------------------------------------------------- search dialog

namespace {
constexpr int Twips = 15;
// By its edges, so controls the design lines up (the bottoms of a default
// button and of "Abbruch") stay in line after the conversion.
QRect Twip_Rect(int x, int y, int w, int h)
{
    return QRect(QPoint(x / Twips, y / Twips), QPoint((x + w) / Twips - 1, (y + h) / Twips - 1));
}
}  // namespace

Suchen_Form::Suchen_Form(Dialog_Antwort& antwort, QString& suchbegriff, QWidget* owner)
    : QDialog(owner), antwort_(antwort), suchbegriff_(suchbegriff)
{
    setWindowTitle(QStringLiteral(" Suchen"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFont(Qt_Font(*New_Font(QStringLiteral("Segoe UI"), 9), Screen_Scale{}));  // the suite's own
    setStyleSheet(
        QStringLiteral("Suchen_Form { background: #f1eede; border: 1px solid #6a8ccb; }"
                       " QPushButton { background: #ffffff; border: 1px solid #6a8ccb; padding: 2px 8px; }"
                       " QPushButton:focus { border: 2px solid #6a8ccb; }"));
    setFixedSize(4356 / Twips, 1020 / Twips);
    auto* label = new QLabel(QStringLiteral("Suchbegriff:"), this);
    label->setGeometry(Twip_Rect(84, 60, 1020, 276));
    Suchbegriff_Text = new QLineEdit(this);
    Suchbegriff_Text->setGeometry(Twip_Rect(1164, 60, 3120, 276));
    Suchbegriff_Text->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #6a8ccb; background: white; }"));
    Suchbegriff_Text->setText(suchbegriff_);
    OK = new QPushButton(QStringLiteral("Suchen"), this);
    OK->setGeometry(Twip_Rect(3084, 516, 1200, 420));
    OK->setAutoDefault(false);
    Cancel = new QPushButton(QStringLiteral("Abbruch"), this);
    Cancel->setGeometry(Twip_Rect(1800, 612, 1200, 324));
    Cancel->setAutoDefault(false);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(Twip_Rect(12, 420, 4332, 24));
    // Return in the field only moves on to "Suchen"; a second Return confirms.
    connect(Suchbegriff_Text, &QLineEdit::returnPressed, this, [this] { OK->setFocus(); });
    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
}

void Suchen_Form::OK_Click()
{
    suchbegriff_ = Suchbegriff_Text->text();
    antwort_.Dialog_Result = QStringLiteral("Suchen");
    hide();
}

void Suchen_Form::Cancel_Click()
{
    antwort_.Dialog_Result.clear();
    hide();
}
