#pragma once
// The grid host of a program with a screen: the menu pops up at the mouse (at
// the current cell where the keys asked for it: Menü_Ort) in the suite's menu
// colours, the column dialog is shown modally over the
// owner, the clipboard is the desktop's, the mouse pointer the application's
// override cursor. The open project's file and the quantity list's caption
// table come from the window that owns the grids.
#include "grid/Grid_Host.h"

#include <QHash>
#include <QImage>
#include <memory>

class Desktop_Shell_Start;
class QWidget;

class Grid_Desktop : public Grid_Host {
public:
    struct Quellen {
        QWidget* owner = nullptr;         // the dialogs' and menu's owner window
        Shell_Start* shell = nullptr;     // opens the exports
        Rückmeldung* feedback = nullptr;  // progress bar and cancel of the window
        QString path_temp;
        std::function<QString()> massen_datei;                  // the open project's file
        std::function<QString(const QString&)> column_caption;  // the quantity list's captions
        QHash<QString, QImage> menu_pictures;                   // the menu's images by key (else the suite's)
    };
    explicit Grid_Desktop(Quellen quellen);
    ~Grid_Desktop() override;

    QString Show_Menu(Grid_Menu& menu) override;
    void Show_Column_Dialog(Spalten_Auswahl& auswahl, Grid_Model& list) override;
    bool Set_Clipboard(const QString& text) override;
    Shell_Start& Shell() override;
    void Set_Mouse_Pointer(int32_t pointer) override;
    QDateTime Now() const override;
    QString Massen_Datei() const override;
    QString Path_Temp() const override;
    QString Column_Caption(const QString& key) const override;
    Rückmeldung& Feedback() override;

private:
    Quellen q_;
    int32_t overrides_ = 0;  // override cursors this host has set
    // The desktop's shell where none was given: it watches the openers of
    // the exports for as long as this host lives.
    std::unique_ptr<Desktop_Shell_Start> eigene_shell_;
};
