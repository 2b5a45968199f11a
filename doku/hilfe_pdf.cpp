// Lays out the program description, written as Markdown in German, with Qt's
// text document and writes it as a PDF of A4 pages: a title on the first
// page, page numbers at the foot of every page.
//
//     hilfe_pdf QUELLE.md AUSGABE.pdf
//
// Exit codes: 0 written, 2 wrong call, 5 the source cannot be read, 6 the
// PDF cannot be written.
#include "common/Aufruf.h"
#include "common/Zahlenformat.h"
#include "platform/Ausgabe_Datei.h"

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char** argv)
{
    const Aufruf aufruf =
        Aufruf_Lesen(argc, argv,
                     QStringLiteral("Aufruf: hilfe_pdf QUELLE.md AUSGABE.pdf\n"
                                    "Setzt die Programmbeschreibung QUELLE.md als PDF nach AUSGABE.pdf."),
                     2, 2);
    if (aufruf.Ende) return *aufruf.Ende;
    // Fonts are measured without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    C_Zahlenformat_Setzen();
    const QStringList& arg = aufruf.Namen;
    QFile quelle(arg[0]);
    if (!quelle.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "hilfe_pdf: '%s' kann nicht gelesen werden.\n", qPrintable(arg[0]));
        return 5;
    }
    QTextDocument doc;
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSizeF(10);
    doc.setDefaultFont(schrift);
    doc.setDocumentMargin(0);
    doc.setMarkdown(QString::fromUtf8(quelle.readAll()), QTextDocument::MarkdownDialectGitHub);
    doc.setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("KORVAT 1610 – Programmbeschreibung"));

    // The text is laid out and printed onto the writer's pages; a document
    // printed without a page size of its own gets margins of 2 cm and page
    // numbers.
    Ausgabe_Datei ziel(arg[1]);
    if (!ziel.Öffnen()) {
        std::fprintf(stderr, "hilfe_pdf: '%s' kann nicht geschrieben werden: %s\n", qPrintable(arg[1]),
                     qPrintable(ziel.Grund()));
        return 6;
    }
    {
        QPdfWriter pdf(&ziel.Gerät());
        pdf.setTitle(QStringLiteral("KORVAT 1610 – Programmbeschreibung"));
        pdf.setCreator(QStringLiteral("KORVAT 1610"));
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                      QPageLayout::Millimeter));
        doc.print(&pdf);
    }
    if (!ziel.Übernehmen()) {
        std::fprintf(stderr, "hilfe_pdf: '%s' kann nicht geschrieben werden: %s\n", qPrintable(arg[1]),
                     qPrintable(ziel.Grund()));
        return 6;
    }
    return 0;
}
