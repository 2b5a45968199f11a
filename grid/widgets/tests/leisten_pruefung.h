#pragma once
// What the tests of a window with a toolbar ask of each of its bars: no tool
// in the bar's overflow, every tool shown; each(action, widget) then checks
// a tool further.
#include <QAction>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

template <class Je_Werkzeug>
void Leiste_Prüfen(QToolBar& leiste, Je_Werkzeug&& each)
{
    for (QToolButton* ext : leiste.findChildren<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        EXPECT_FALSE(ext->isVisible()) << qPrintable(leiste.objectName());
    for (QAction* a : leiste.actions()) {
        QWidget* t = leiste.widgetForAction(a);
        ASSERT_NE(t, nullptr) << qPrintable(a->objectName());
        EXPECT_TRUE(t->isVisible()) << qPrintable(a->objectName());
        each(a, t);
    }
}
