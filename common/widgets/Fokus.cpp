#include "common/widgets/Fokus.h"

#include "common/widgets/Fenster.h"
#include "hosting/Control_Site.h"
#include "hosting/Ole_Control.h"

#include <QApplication>
#include <QShortcut>
#include <QWidget>

Fokus_Eintrag Focus_Entry(const QWidget* c)
{
    Fokus_Eintrag e;
    if (!c) {
        e.Has_Tab_Properties = false;
        return e;
    }
    e.Type_Name = Control_Type_Name(c);
    e.Enabled = c->isEnabled();
    if (auto* control = qobject_cast<const Ole_Control*>(c); control && control->Extender()) {
        const Control_Site* site = control->Extender();
        e.Name = site->Name();
        e.TabIndex = site->TabIndex();
        e.Visible = site->Visible();
        e.TabStop = site->TabStop();
        return e;
    }
    e.Name = c->objectName();
    const QVariant t = c->property("TabIndex");
    e.Has_Tab_Properties = t.isValid();
    e.TabIndex = t.toInt();
    e.Visible = !c->isHidden();
    e.TabStop = (c->focusPolicy() & Qt::TabFocus) != 0;
    return e;
}

int32_t Get_Tab_Index(const QWidget* control) { return Get_Tab_Index(Focus_Entry(control)); }

QWidget* Active_Control(QWidget* window)
{
    if (!window) return nullptr;
    QWidget* focus = window->focusWidget();
    if (!focus) return nullptr;
    const std::vector<QWidget*> controls = Window_Controls(window);
    for (QWidget* w = focus; w && w != window; w = w->parentWidget())
        for (QWidget* c : controls)
            if (c == w) return c;
    return nullptr;
}

namespace {

void Give_Focus(QWidget* c)
{
    if (auto* control = qobject_cast<Ole_Control*>(c); control && control->Extender())
        control->Extender()->SetFocus();
    else
        c->setFocus(Qt::OtherFocusReason);
}

}  // namespace

bool Next_Focus(QWidget* window)
{
    if (!window) window = QApplication::activeWindow();
    if (!window) return false;
    const std::vector<QWidget*> controls = Window_Controls(window);
    std::vector<Fokus_Eintrag> entries;
    entries.reserve(controls.size());
    for (QWidget* c : controls) entries.push_back(Focus_Entry(c));
    QWidget* active = Active_Control(window);
    const int32_t current = active ? Focus_Entry(active).TabIndex : -1;
    const int k = Next_Focus_Target(entries, current);
    if (k < 0) return false;
    Give_Focus(controls[size_t(k)]);
    return true;
}

bool Set_Focus_Safe(QWidget* control)
{
    if (!control) return false;
    const Fokus_Eintrag e = Focus_Entry(control);
    if (e.Enabled && e.Visible) {
        Give_Focus(control);
        return true;
    }
    Next_Focus(control->window());
    return false;
}

void Focus_Unless_Editing(QWidget* control, bool check)
{
    if (!control) return;
    QWidget* active = Active_Control(control->window());
    if (!active) return;
    const Fokus_Eintrag a = Focus_Entry(active);
    if (check && Is_Being_Edited(a.Type_Name, a.Name)) return;
    if (Focus_Entry(control).Name != a.Name) Set_Focus_Safe(control);
}

void Escape_Drückt(QWidget* window, std::function<void()> press)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, [press = std::move(press)] {
        if (press) press();
    });
}
