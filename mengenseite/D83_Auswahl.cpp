/*
 * Reads a D83 file into a tree, lets one node's number be taken from it and offers the tree to Qt
 * views as an item model. Laden builds the tree and keeps its message, Wählen puts the chosen
 * number into the answer and Abbrechen empties it. The model keeps no nodes of its own: it reads
 * the selection's tree on each call and identifies a node by its index in Knoten, which is also
 * the internal id of its QModelIndex. After the tree has changed, by Laden returning true or by
 * Entladen, Neu has to run before a view uses the model again.
 */
#include "mengenseite/D83_Auswahl.h"

#include "common/Dateien.h"
#include "common/Farbe.h"
#include "common/Message.h"
#include "common/Str.h"
#include "common/Umgebung.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>

// Returns true when the tree was built anew and false when path, mask and file content are the
// same as last time. A file that is missing or cannot be read also counts as a new state and
// leaves an empty tree.
bool D83_Auswahl::Laden(const QString& datei, const QString& oz_maske, Message_Service* messages)
{
    // Cleared before the early return below, so that an earlier choice does not survive into a new
    // opening.
    antwort_ = Dialog_Antwort();
    // Reading the file is quick beside the user's look at the tree; the
    // tree is built anew only where something it shows would differ.
    Stand jetzt{datei, oz_maske, {}};
    QString meldung;
    D83_Ergebnis gelesen = D83_Ergebnis::Nicht_Lesbar;
    const bool da = !Str_Trim(datei).isEmpty() && File_Exists(datei);
    if (da) gelesen = D83_Datei_Lesen(datei, jetzt.bytes, meldung);
    // geladen_ is needed beside the comparison: a first call with an empty path and mask would
    // equal the default Stand and be taken for unchanged. Returning here also means that the
    // message about the same bad file is not shown twice.
    if (geladen_ && jetzt == stand_) return false;
    geladen_ = true;
    stand_ = std::move(jetzt);
    baum_ = D83_Baum();
    // Reads stand_.bytes because jetzt has been moved from by now.
    if (gelesen == D83_Ergebnis::Gelesen && D83_Baum_Bauen(stand_.bytes, oz_maske, baum_) == D83_Ergebnis::Kein_D83)
        meldung = D83_Kein_D83_Meldung(datei, stand_.bytes);
    // The kept message becomes a single line for the hint area, while the box below gets the text
    // with its line breaks.
    meldung_ = QString(meldung).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).simplified();
    // A blank path or a missing file stays without a box; messages may be null, and then only
    // meldung_ tells of the problem.
    if (da && messages && !meldung.isEmpty())
        Show_Message(*messages, Msg::OK + Msg::Kritisch, meldung, QStringLiteral("D83-Referenz-Datei"));
    return true;
}

// With geladen_ reset, the next Laden builds the tree again even for the same file. The answer is
// left alone, so a choice can still be read afterwards.
void D83_Auswahl::Entladen()
{
    baum_ = D83_Baum();
    stand_ = Stand();
    meldung_.clear();
    geladen_ = false;
}

// The tree is searched by keys with a leading underscore, so "12" is looked up as "_12". A blank
// number gives -1, which the other methods take as no node.
int32_t D83_Auswahl::Knoten_Von(const QString& oz) const
{
    const QString nummer = Str_Trim(oz);
    if (nummer.isEmpty()) return -1;
    return baum_.Suchen(QLatin1Char('_') + nummer);
}

// A refused node leaves the earlier answer as it was; the caller has to heed the return value.
bool D83_Auswahl::Wählen(int32_t knoten)
{
    if (knoten < 0 || knoten >= static_cast<int32_t>(baum_.Knoten.size())) return false;
    const D83_Knoten& k = baum_.Knoten[static_cast<std::size_t>(knoten)];
    if (!k.Wählbar()) return false;
    antwort_.Dialog_Result = k.OZ();
    return true;
}

// Empty for a node that can be taken and for an index outside the tree. The node's own reason goes
// before the general one for ranges.
QString D83_Auswahl::Grund(int32_t knoten) const
{
    if (knoten < 0 || knoten >= static_cast<int32_t>(baum_.Knoten.size())) return QString();
    const D83_Knoten& k = baum_.Knoten[static_cast<std::size_t>(knoten)];
    if (k.Wählbar()) return QString();
    if (!k.Grund.isEmpty()) return k.Grund;
    if (k.Bereich) return QStringLiteral("Ein Bereich der ersten Ebene kann nicht übernommen werden.");
    return QString();
}

namespace {
namespace hier {

// The first n characters of text, one fewer where the n-th would split a
// character outside the basic plane.
QString Anfang(const QString& text, qsizetype n)
{
    // With n = 3 and two letters followed by a surrogate pair, the third unit is the pair's first
    // half, so only the two letters are kept.
    if (n < text.size() && n > 0 && text[n - 1].isHighSurrogate()) --n;
    return text.left(n);
}

}  // namespace hier
}  // namespace

// Length is counted in UTF-16 units. A text of exactly Zeile_Zeichen stays whole; a longer one is
// cut and gains a blank and the ellipsis.
QString D83_Auswahl::Zeile(const QString& text)
{
    if (text.size() <= Zeile_Zeichen) return text;
    return hier::Anfang(text, Zeile_Zeichen) + QStringLiteral(" …");
}

QString D83_Auswahl::Tooltip_Text(const QString& text)
{
    if (text.size() <= Tooltip_Zeichen) return text;
    const QString anfang = hier::Anfang(text, Tooltip_Zeichen);
    // Names the length really kept, which is one below Tooltip_Zeichen where a surrogate pair
    // stood at the cut.
    return anfang + QStringLiteral(" …\n(die ersten %1 von %2 Zeichen)").arg(anfang.size()).arg(text.size());
}

// Joins what concerns the whole file first, then what concerns the node. With -1 as the node only
// the file's part remains.
QString D83_Auswahl::Hinweis(int32_t knoten) const
{
    QStringList zeilen;
    if (!meldung_.isEmpty()) zeilen << meldung_;
    if (!baum_.Codepage_Hinweis.isEmpty()) zeilen << baum_.Codepage_Hinweis;
    if (!baum_.Tab_Hinweis.isEmpty()) zeilen << baum_.Tab_Hinweis;
    if (!baum_.Maske_Hinweis.isEmpty()) zeilen << baum_.Maske_Hinweis;
    if (!baum_.Hinweis.isEmpty()) zeilen << baum_.Hinweis;
    if (const QString g = Grund(knoten); !g.isEmpty()) zeilen << g;
    if (knoten >= 0 && knoten < static_cast<int32_t>(baum_.Knoten.size()))
        if (const QString& text = baum_.Knoten[static_cast<std::size_t>(knoten)].Text; text.size() > Zeile_Zeichen)
            zeilen << QStringLiteral(
                          "Der Text der Zeile hat %1 Zeichen; die Zeile zeigt seinen Anfang, der Tooltip %2.")
                          .arg(text.size())
                          .arg(text.size() <= Tooltip_Zeichen ? QStringLiteral("den ganzen Text")
                                                              : QStringLiteral("die ersten %1 Zeichen")
                                                                    .arg(hier::Anfang(text, Tooltip_Zeichen).size()));
    return zeilen.join(QLatin1Char('\n'));
}

void D83_Auswahl::Abbrechen()
{
    antwort_.Dialog_Result.clear();
    antwort_.Dialog_Value.clear();
}

// gewinn is the change against the present inner height and can be negative: a work area of 800
// gives 760, a gain of 260 over 500 but of -140 over 900.
int32_t D83_Auswahl::Höhe(int32_t innen_höhe, int32_t arbeitsbereich, int32_t& gewinn)
{
    // Never so low that the tree would vanish.
    const int32_t höhe = std::max(120, arbeitsbereich - 40);
    gewinn = höhe - innen_höhe;
    return höhe;
}

// ---------------------------------------------------------------- item model

namespace {
namespace hier {

// The folder of a range, at 16 x 16 pixels of dichte device pixels.
QImage Ordner_Bild(qreal dichte)
{
    // At dichte 2 the image has 32 x 32 device pixels, yet the painter below still works in 16 x
    // 16 units because of the ratio set next.
    QImage b(QSize(16, 16) * dichte, QImage::Format_ARGB32_Premultiplied);
    b.setDevicePixelRatio(dichte);
    // A new QImage holds undefined pixels, so it has to be cleared before painting.
    b.fill(Qt::transparent);
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(176, 132, 40), 1));
    p.setBrush(QColor(240, 200, 100));
    p.drawRoundedRect(QRectF(1.5, 3.5, 6, 3), 1, 1);
    p.setBrush(QColor(250, 214, 120));
    p.drawRoundedRect(QRectF(1.5, 5.5, 13, 8.5), 1, 1);
    return b;
}

// Kinder returns a reference, so the empty answer needs an object that outlives the call.
const std::vector<int32_t> Keine;

}  // namespace hier
}  // namespace

D83_Baum_Modell::D83_Baum_Modell(const D83_Auswahl& auswahl, QObject* parent)
    : QAbstractItemModel(parent), a_(auswahl), ordner_(QPixmap::fromImage(hier::Ordner_Bild(1)))
{
    // The second, denser picture lets the icon stay sharp on screens with two device pixels per
    // unit.
    ordner_.addPixmap(QPixmap::fromImage(hier::Ordner_Bild(2)));
    Neu();
}

// Notes for each node its place among its siblings, which parent() needs to make an index without
// searching. With the roots 0 and 3, zeile_[3] becomes 1. The reset around it makes views drop the
// indexes they hold, whose ids refer to the old tree.
void D83_Baum_Modell::Neu()
{
    beginResetModel();
    const D83_Baum& b = a_.Baum();
    zeile_.assign(b.Knoten.size(), 0);
    for (std::size_t i = 0; i < b.Wurzeln.size(); ++i) zeile_[static_cast<std::size_t>(b.Wurzeln[i])] = int32_t(i);
    for (const D83_Knoten& k : b.Knoten)
        for (std::size_t i = 0; i < k.Kinder.size(); ++i) zeile_[static_cast<std::size_t>(k.Kinder[i])] = int32_t(i);
    endResetModel();
}

// A negative node stands for the invisible root, whose children are the roots of the tree.
const std::vector<int32_t>& D83_Baum_Modell::Kinder(int32_t knoten) const
{
    const D83_Baum& b = a_.Baum();
    if (knoten < 0) return b.Wurzeln;
    if (knoten >= static_cast<int32_t>(b.Knoten.size())) return hier::Keine;
    return b.Knoten[static_cast<std::size_t>(knoten)].Kinder;
}

int32_t D83_Baum_Modell::Knoten(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<int32_t>(index.internalId()) : -1;
}

QModelIndex D83_Baum_Modell::Index_Von(int32_t knoten) const
{
    if (knoten < 0 || knoten >= static_cast<int32_t>(zeile_.size())) return {};
    return createIndex(zeile_[static_cast<std::size_t>(knoten)], 0, quintptr(knoten));
}

QModelIndex D83_Baum_Modell::index(int row, int column, const QModelIndex& parent) const
{
    const std::vector<int32_t>& k = Kinder(Knoten(parent));
    if (column != 0 || row < 0 || row >= static_cast<int>(k.size())) return {};
    return createIndex(row, 0, quintptr(k[static_cast<std::size_t>(row)]));
}

// An Eltern below zero ends in the invalid index, by which Qt knows a top-level item.
QModelIndex D83_Baum_Modell::parent(const QModelIndex& child) const
{
    const int32_t k = Knoten(child);
    if (k < 0 || k >= static_cast<int32_t>(a_.Baum().Knoten.size())) return {};
    return Index_Von(a_.Baum().Knoten[static_cast<std::size_t>(k)].Eltern);
}

// By Qt's convention only column 0 has children.
int D83_Baum_Modell::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() != 0) return 0;
    return static_cast<int>(Kinder(Knoten(parent)).size());
}

int D83_Baum_Modell::columnCount(const QModelIndex&) const { return 1; }

QVariant D83_Baum_Modell::data(const QModelIndex& index, int role) const
{
    const int32_t k = Knoten(index);
    if (k < 0 || k >= static_cast<int32_t>(a_.Baum().Knoten.size())) return {};
    const D83_Knoten& n = a_.Baum().Knoten[static_cast<std::size_t>(k)];
    switch (role) {
    case Qt::DisplayRole: return D83_Auswahl::Zeile(n.Text);
    case Qt::FontRole:
        if (n.Bereich) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::DecorationRole:
        if (n.Bereich) return ordner_;
        return {};
    // A node that cannot be taken for a reason of the file or the project
    // stands out before it is selected, as a wrong number does in the
    // quantity list, and says why.
    case Qt::BackgroundRole:
        if (!n.Grund.isEmpty()) return QColor::fromRgb(Farbe::Aus_BGR(Color_Light_Red).ARGB());
        return {};
    case Qt::ForegroundRole:
        if (!n.Grund.isEmpty()) return QColor(160, 0, 0);
        return {};
    case Qt::ToolTipRole: {
        QString tip = n.Text.size() > D83_Auswahl::Zeile_Zeichen ? D83_Auswahl::Tooltip_Text(n.Text) : QString();
        // Grund also answers for ranges that cannot be taken, whose own reason is empty: they get
        // a tooltip but none of the colours above. A blank line parts the reason from the text of
        // a cut row.
        if (const QString g = a_.Grund(k); !g.isEmpty())
            tip += (tip.isEmpty() ? QString() : QStringLiteral("\n\n")) + g;
        if (tip.isEmpty()) return {};
        return tip;
    }
    default: return {};
    }
}
