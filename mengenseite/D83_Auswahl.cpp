#include "mengenseite/D83_Auswahl.h"

#include "common/Dateien.h"
#include "common/Message.h"
#include "common/Str.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>

void D83_Auswahl::Laden(const QString& datei, const QString& oz_maske, Message_Service* messages)
{
    if (!geladen_) {
        geladen_ = true;
        baum_ = D83_Baum();
        if (!Str_Trim(datei).isEmpty() && File_Exists(datei)) {
            QString meldung;
            if (D83_Baum_Lesen(datei, oz_maske, baum_, meldung) != D83_Ergebnis::Gelesen && messages &&
                !meldung.isEmpty())
                Show_Message(*messages, Msg::OK + Msg::Kritisch, meldung, QStringLiteral("D83-Referenz-Datei"));
        }
    }
    antwort_ = Dialog_Antwort();
}

void D83_Auswahl::Entladen()
{
    baum_ = D83_Baum();
    geladen_ = false;
}

bool D83_Auswahl::Wählen(int32_t knoten)
{
    if (knoten < 0 || knoten >= static_cast<int32_t>(baum_.Knoten.size())) return false;
    const D83_Knoten& k = baum_.Knoten[static_cast<std::size_t>(knoten)];
    if (!k.Wählbar()) return false;
    antwort_.Dialog_Result = k.OZ();
    return true;
}

QString D83_Auswahl::Hinweis(int32_t knoten) const
{
    if (knoten < 0 || knoten >= static_cast<int32_t>(baum_.Knoten.size())) return QString();
    const D83_Knoten& k = baum_.Knoten[static_cast<std::size_t>(knoten)];
    if (k.Wählbar()) return QString();
    if (!k.Grund.isEmpty()) return k.Grund;
    if (k.Bereich) return QStringLiteral("Ein Bereich der ersten Ebene kann nicht übernommen werden.");
    return QString();
}

void D83_Auswahl::Abbrechen()
{
    antwort_.Dialog_Result.clear();
    antwort_.Dialog_Value.clear();
}

int32_t D83_Auswahl::Höhe(int32_t innen_höhe, int32_t arbeitsbereich, int32_t& gewinn)
{
    // Never so low that the tree would vanish.
    const int32_t höhe = std::max(120, arbeitsbereich - 40);
    gewinn = höhe - innen_höhe;
    return höhe;
}

// ---------------------------------------------------------------- item model

namespace {

// The folder of a range, at 16 x 16 pixels of dichte device pixels.
QImage Ordner_Bild(qreal dichte)
{
    QImage b(QSize(16, 16) * dichte, QImage::Format_ARGB32_Premultiplied);
    b.setDevicePixelRatio(dichte);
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

const std::vector<int32_t> Keine;

}  // namespace

D83_Baum_Modell::D83_Baum_Modell(const D83_Auswahl& auswahl, QObject* parent)
    : QAbstractItemModel(parent), a_(auswahl), ordner_(QPixmap::fromImage(Ordner_Bild(1)))
{
    ordner_.addPixmap(QPixmap::fromImage(Ordner_Bild(2)));
    Neu();
}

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

const std::vector<int32_t>& D83_Baum_Modell::Kinder(int32_t knoten) const
{
    const D83_Baum& b = a_.Baum();
    if (knoten < 0) return b.Wurzeln;
    if (knoten >= static_cast<int32_t>(b.Knoten.size())) return Keine;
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

QModelIndex D83_Baum_Modell::parent(const QModelIndex& child) const
{
    const int32_t k = Knoten(child);
    if (k < 0 || k >= static_cast<int32_t>(a_.Baum().Knoten.size())) return {};
    return Index_Von(a_.Baum().Knoten[static_cast<std::size_t>(k)].Eltern);
}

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
    case Qt::DisplayRole: return n.Text;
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
    // A number the tender's mask cannot give stands out, and says why.
    case Qt::ForegroundRole:
        if (n.Fehler) return QColor(160, 0, 0);
        return {};
    case Qt::ToolTipRole:
        if (!n.Grund.isEmpty()) return n.Grund;
        return {};
    default: return {};
    }
}
