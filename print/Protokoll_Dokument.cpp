/*
 * Builds a QTextDocument from a protocol in two steps. The paragraphs that Protokoll_Absätze
 * delivers are gathered into one string, while runs of equally formatted lines are noted by their
 * offsets in it. A cursor then inserts the string into the empty document and lays the formats
 * over the runs; the offsets serve as document positions, so the text must not change in between.
 */
#include "print/Protokoll_Dokument.h"

#include <QColor>
#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {
namespace hier {

// Leaves the text out, so lines of different content can share a run.
bool Gleiches_Format(const Protokoll_Absatz& a, const Protokoll_Absatz& b)
{
    return a.tab_stop == b.tab_stop && a.fett == b.fett && a.unterstrichen == b.unterstrichen && a.größer == b.größer &&
           a.farbe == b.farbe;
}

}  // namespace hier
}  // namespace

std::unique_ptr<QTextDocument> Protokoll_Dokument(QStringView protokoll, const RTF_Einstellungen& e,
                                                  Text_Messer& messer)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setUndoRedoEnabled(false);
    QFont grund(e.Printer_Font);
    // Qt wants a point size above zero, hence the lower limit of 1.
    grund.setPointSizeF(std::max(1, e.Print_Standart_FontSize));
    doc->setDefaultFont(grund);

    // The whole text goes in with one insertion; then the runs of lines
    // that are not plain get their formats. The document grows once, not by
    // lines.
    struct Lauf {
        int32_t anfang, länge;
        Protokoll_Absatz format;
    };
    std::vector<Lauf> läufe;
    QString text;
    text.reserve(protokoll.size());
    // Tells whether a paragraph came before; an empty text would not show it, as the first line
    // may be empty.
    bool offen = false;
    Protokoll_Absatz format;
    Protokoll_Absätze(protokoll, e, messer, [&](const Protokoll_Absatz& a) {
        if (offen) text.append(QChar::ParagraphSeparator);
        const auto anfang = static_cast<int32_t>(text.size());
        text.append(a.text);
        offen = true;
        const bool schlicht = a.tab_stop <= 0 && !a.fett && !a.unterstrichen && !a.größer && a.farbe == 0;
        if (schlicht) return;
        if (!läufe.empty() && hier::Gleiches_Format(läufe.back().format, a) &&
            läufe.back().anfang + läufe.back().länge + 1 == anfang) {
            // The run also covers the separator between its lines. A run at 10 of length 4 is
            // continued by a line at 15; if that has 3 characters, the text ends at 18 and the
            // length becomes 8. A plain line between them, even an empty one, breaks the run.
            läufe.back().länge = static_cast<int32_t>(text.size()) - läufe.back().anfang;
            return;
        }
        Protokoll_Absatz f = a;
        f.text.clear();
        läufe.push_back({anfang, static_cast<int32_t>(a.text.size()), f});
    });

    QTextCursor cursor(doc.get());
    cursor.beginEditBlock();
    QTextCharFormat schlicht;
    schlicht.setFontFamilies({e.Printer_Font});
    schlicht.setFontPointSize(std::max(1, e.Print_Standart_FontSize));
    schlicht.setFontWeight(QFont::Normal);
    schlicht.setForeground(QColor(Qt::black));
    cursor.insertText(text, schlicht);
    for (const Lauf& l : läufe) {
        const Protokoll_Absatz& f = l.format;
        cursor.setPosition(l.anfang);
        cursor.setPosition(l.anfang + l.länge, QTextCursor::KeepAnchor);
        if (f.tab_stop > 0) {
            QTextBlockFormat block;
            block.setTabPositions({QTextOption::Tab(f.tab_stop, QTextOption::LeftTab)});
            // Reaches every block the selection touches, also that of an empty line where nothing
            // is selected.
            cursor.mergeBlockFormat(block);
        }
        QTextCharFormat zeichen;
        if (f.größer) zeichen.setFontPointSize(std::max(1, e.Print_Higher_FontSize));
        if (f.fett) zeichen.setFontWeight(QFont::Bold);
        if (f.unterstrichen) zeichen.setFontUnderline(true);
        // Red sits in the lowest byte and blue in the third. Other colours get a run of their own
        // but stay black.
        if (f.farbe == 255) zeichen.setForeground(QColor(255, 0, 0));
        if (f.farbe == 16711680) zeichen.setForeground(QColor(0, 0, 255));
        cursor.mergeCharFormat(zeichen);
        // An empty line keeps the format for what is typed into it.
        if (l.länge == 0) cursor.mergeBlockCharFormat(zeichen);
    }
    cursor.endEditBlock();
    return doc;
}
