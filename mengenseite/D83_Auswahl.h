#pragma once
// The position picker " Ordnungszahlen-Auswahl" without widgets: the tree of
// the project's D83 reference file as the project's OZ mask reads it at each
// opening; choosing and cancelling; why a node cannot be taken; the window's
// height on the work area; and the tree as an item model for a tree view
// (no copies of the nodes: the model reads the tree).
#include "grid/Dialog_Antwort.h"
#include "quantities/D83.h"

#include <QAbstractItemModel>
#include <QIcon>

class Message_Service;

class D83_Auswahl {
public:
    static inline const QString Titel = QStringLiteral(" Ordnungszahlen-Auswahl");

    // Called at every opening: fills the tree anew when it is not loaded, or
    // when the path, the mask or the file's bytes differ from those it was
    // filled from, so that its numbers and reasons are those of the project
    // and the file as they are now; an unchanged tree stays as it was left
    // (its rows opened, its current node). Nothing is read while the path is
    // empty or names no file; the reader's message for an unreadable or
    // foreign file is shown when the tree is filled, not at each opening.
    // Empties the answer. True when the tree was filled anew.
    bool Laden(const QString& datei, const QString& oz_maske, Message_Service* messages);
    // Discards the tree ("neu"): the next opening fills it anew.
    void Entladen();
    const D83_Baum& Baum() const { return baum_; }
    // The node whose number is oz (a cell's own number, in the project's
    // mask as the tree's numbers are), for the window to open on; -1 where
    // the tree holds none, and the window stays where it was left: each
    // opening starts at the cell's number, not at the last choice.
    int32_t Knoten_Von(const QString& oz) const;

    // The choice of node k (-1: none selected): only a node the tree lets be
    // taken (D83_Knoten::Wählbar); true when the answer holds its position
    // number and the window hides.
    bool Wählen(int32_t knoten);
    // Why node k cannot be taken (its row's tooltip); "" where it can or
    // none is selected.
    QString Grund(int32_t knoten) const;
    // The line under the tree: what is said of the file as a whole (why it
    // could not be read, the code page its texts were read in where it is
    // not code page 850, tabs that make no record, that its own mask is
    // missing or broken, why it yields no position), then why node k cannot
    // be taken, then, where its row shows only the beginning of its text,
    // how long the text is and where to read it, each on a line of its own.
    QString Hinweis(int32_t knoten) const;
    // A node's text as its row shows it: at most Zeile_Zeichen characters,
    // "…" where it goes on. A tender may append any number of text records
    // to one node, and a row of millions of characters takes the tree minutes
    // to measure and draw.
    static constexpr qsizetype Zeile_Zeichen = 200;
    static QString Zeile(const QString& text);
    // The text as its tooltip shows it: whole up to Tooltip_Zeichen
    // characters, else their first and how many there are.
    static constexpr qsizetype Tooltip_Zeichen = 2000;
    static QString Tooltip_Text(const QString& text);
    // Cancelled: both answers empty, the window hides.
    void Abbrechen();
    Dialog_Antwort& Antwort() { return antwort_; }
    const Dialog_Antwort& Antwort() const { return antwort_; }

    // The height the window takes on a work area of arbeitsbereich pixels
    // (less a margin of 40), and the gain its tree grows by.
    static int32_t Höhe(int32_t innen_höhe, int32_t arbeitsbereich, int32_t& gewinn);

private:
    // What the tree was filled from.
    struct Stand {
        QString datei, oz_maske;
        QByteArray bytes;  // the file's; empty where none were read
        bool operator==(const Stand&) const = default;
    };
    D83_Baum baum_;
    Stand stand_;
    // The reader's message where the file could not be read as a tender.
    QString meldung_;
    Dialog_Antwort antwort_;
    bool geladen_ = false;
};

// The tree as the picker's tree view shows it: area nodes bold with a folder
// picture, positions plain, and a node that cannot be taken for a reason of
// the file or the project marked as the quantity list marks a wrong position
// number, its reason as its tooltip. A row shows its text bounded
// (D83_Auswahl::Zeile); where that cuts it, its tooltip holds the text
// (D83_Auswahl::Tooltip_Text) before the reason. Node k is the item whose
// internal id is k.
class D83_Baum_Modell : public QAbstractItemModel {
public:
    explicit D83_Baum_Modell(const D83_Auswahl& auswahl, QObject* parent = nullptr);
    // The tree was read anew or discarded.
    void Neu();
    // The node of an index (-1 for none) and the index of a node.
    int32_t Knoten(const QModelIndex& index) const;
    QModelIndex Index_Von(int32_t knoten) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const std::vector<int32_t>& Kinder(int32_t knoten) const;
    const D83_Auswahl& a_;
    // Each node's row under its parent, so parent() needs no search.
    std::vector<int32_t> zeile_;
    // The folder of a range, also at twice the density for a scaled screen.
    QIcon ordner_;
};
