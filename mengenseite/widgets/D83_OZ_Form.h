#pragma once
// The position picker " Ordnungszahlen-Auswahl": the tree of the reference
// file's areas and positions, "Abbruch" and "Auswahl" at the bottom right. A
// double click, "Auswahl", F3 or Enter in the tree takes the selected node
// (areas below the first level and positions); "Abbruch", F2, Escape or the
// close box cancel. Either way the window only hides: the holder shows it
// again next time. The rows that cannot be taken are marked; a line under
// the tree, as high as its text needs, says why the current node cannot be
// taken and what is wrong with the file as a whole.
#include "mengenseite/D83_Auswahl.h"

#include <QDialog>

class Fenster_Dienste;
class QLabel;
class QPushButton;
class QTreeView;

class D83_OZ_Form : public QDialog {
    Q_OBJECT
public:
    // The tree must be loaded (D83_Auswahl::Laden) before the window is shown.
    D83_OZ_Form(D83_Auswahl& auswahl, Fenster_Dienste& dienste, QWidget* owner = nullptr);

    QTreeView* OZ_Tree() const { return tree_; }
    QPushButton* Auswahl() const { return auswahl_knopf_; }
    QPushButton* Cancel() const { return cancel_; }
    QLabel* Hinweis() const { return hinweis_; }
    D83_Baum_Modell& Modell() { return modell_; }

    // The tree was read anew.
    void Baum_Neu();
    // Before the window is shown: the node of the number oz (the cell's own)
    // becomes the current one, its upper areas opened, where the tree holds
    // it; else the current node stays the one left current.
    void Auf_Nummer(const QString& oz);
    // The line under the tree for the current node, the tree giving way.
    void Hinweis_Zeigen();
    void Auswahl_Click();
    void Cancel_Click();

protected:
    // The tree's current node is selected and so marked from the start (its
    // first node when none is current yet), not only after an arrow key.
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    D83_Auswahl& a_;
    D83_Baum_Modell modell_;
    QTreeView* tree_ = nullptr;
    QPushButton* auswahl_knopf_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* hinweis_ = nullptr;
    QWidget* rahmen_ = nullptr;  // the frame around the tree
    int hinweis_unten_ = 0, abstand_ = 0, hinweis_mindest_ = 0;
    int hinweis_höhe_ = 0;  // the line's height while the window is shown
};
