#pragma once
// The keyboard's walk through a window as a user takes it: the control that
// has the focus, then the one Tab (or Shift+Tab) pressed on it leads to, and
// so on, each named as the user knows it.
#include "hosting/Control_Site.h"
#include "hosting/Ole_Control.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <string>

// A placed control's name, else the nearest named widget's: the text box,
// not the field inside it; a plain widget's object name. Empty for none.
inline QString Steuerelement_Name(const QWidget* w, const QWidget* fenster)
{
    for (; w && w != fenster; w = w->parentWidget()) {
        if (auto* c = qobject_cast<const Ole_Control*>(w); c && c->Extender() && !c->Extender()->Name().isEmpty())
            return c->Extender()->Name();
        if (!qobject_cast<const Ole_Control*>(w) && qobject_cast<const Ole_Control*>(w->parentWidget())) continue;
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_"))) return w->objectName();
    }
    return QString();
}

// The shown control of fenster a user knows by name.
inline QWidget* Steuerelement_Suchen(QWidget& fenster, const QString& name)
{
    for (QWidget* w : fenster.findChildren<QWidget*>())
        if (w->isVisible() && Steuerelement_Name(w, &fenster) == name &&
            (qobject_cast<Ole_Control*>(w) || w->objectName() == name))
            return w;
    return nullptr;
}

// The control of fenster that has the focus now ("" for none), then the one
// each of schritte presses of Tab (rückwärts: Shift+Tab) leads to; a key goes
// to the widget with the focus, as the keyboard's does.
inline QStringList Tab_Gang(QWidget& fenster, int schritte, bool rückwärts = false)
{
    const auto jetzt = [&fenster] {
        QWidget* f = QApplication::focusWidget();
        return f && fenster.isAncestorOf(f) ? Steuerelement_Name(f, &fenster) : QString();
    };
    QStringList gang{jetzt()};
    for (int i = 0; i < schritte; ++i) {
        QWidget* f = QApplication::focusWidget();
        QWidget* ziel = f && fenster.isAncestorOf(f) ? f : &fenster;
        if (rückwärts)
            QTest::keyClick(ziel, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(ziel, Qt::Key_Tab);
        QApplication::processEvents();
        gang << jetzt();
    }
    return gang;
}

// The round a window's walk weg makes from its first control back to it,
// forwards or (rückwärts) backwards, as a line of names.
inline std::string Tab_Runde(QStringList weg, bool rückwärts = false)
{
    if (weg.isEmpty()) return {};
    weg << weg.front();
    if (rückwärts) std::reverse(weg.begin(), weg.end());
    return weg.join(QLatin1Char(' ')).toStdString();
}

// The round the keys make from the control with the focus, with as many
// presses as weg names controls, as a line of names (to compare with
// Tab_Runde(weg)).
inline std::string Tab_Runde_Gehen(QWidget& fenster, const QStringList& weg, bool rückwärts = false)
{
    return Tab_Gang(fenster, static_cast<int>(weg.size()), rückwärts).join(QLatin1Char(' ')).toStdString();
}
