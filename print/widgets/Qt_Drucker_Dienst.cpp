/*
 * Turns what Qt and CUPS report about each queue into a Drucker_Beschreibung, filling gaps with
 * defaults so that every entry has at least one paper, a default paper from its own list and a
 * default resolution. Neu_Lesen replaces the whole list, appends the built-in PDF printer and then
 * sets the default by index. The Dialog callback set in the constructor opens the settings window
 * for one of these descriptions and returns the changed block.
 */
#include "print/widgets/Qt_Drucker_Dienst.h"

#include "print/widgets/Drucker_Eigenschaften.h"

#include <QApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <map>

#ifdef KORVAT_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace {
namespace hier {

// The device URI of every queue the print system knows.
std::map<QString, QString> Geräte_Adressen()
{
    std::map<QString, QString> adressen;
#ifdef KORVAT_HAVE_CUPS
    cups_dest_t* ziele = nullptr;
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &ziele);
    for (int i = 0; i < n; ++i) {
        const char* uri = cupsGetOption("device-uri", ziele[i].num_options, ziele[i].options);
        // Instances are saved option sets of a queue under the same name; only the plain queue's
        // address is taken.
        if (!ziele[i].instance && uri) adressen[QString::fromUtf8(ziele[i].name)] = QString::fromUtf8(uri);
    }
    cupsFreeDests(n, ziele);
#endif
    return adressen;
}

}  // namespace hier
}  // namespace

std::vector<Drucker_Beschreibung> Qt_Drucker_Dienst::Warteschlangen()
{
    std::vector<Drucker_Beschreibung> liste;
    const std::map<QString, QString> adressen = hier::Geräte_Adressen();
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        Drucker_Beschreibung d;
        d.Name = info.printerName();
        // A system queue bearing the built-in PDF printer's name is left out, since Neu_Lesen
        // appends that printer itself and names serve as keys.
        if (d.Name.isEmpty() || d.Name == KORVAT_PDF_Name) continue;
        const auto a = adressen.find(d.Name);
        // Without a device URI, as in a build without CUPS, the location text stands in as port.
        d.Port = a != adressen.end() ? a->second : info.location();
        d.Treiber = info.makeAndModel();
        d.Version = Treiber_Hash(d.Treiber);
        // Sizes without an old paper number get numbers of their own, above
        // the range the old numbers use.
        int16_t eigene = 256;
        for (const QPageSize& s : info.supportedPageSizes()) {
            Drucker_Papier p = Papier_Von(s.id());
            if (s.id() == QPageSize::Custom || p.Nummer == 0) {
                const QSizeF mm = s.size(QPageSize::Millimeter);
                // Numbers are given in the order Qt lists the sizes: the first two without an old
                // number become 256 and 257.
                p.Nummer = eigene++;
                p.Name = s.name();
                p.Breite_MM = float(mm.width());
                p.Höhe_MM = float(mm.height());
            }
            // Papers are found by number, so of several sizes sharing one only the first is kept.
            if (std::none_of(d.Papiere.begin(), d.Papiere.end(),
                             [&](const Drucker_Papier& q) { return q.Nummer == p.Nummer; }))
                d.Papiere.push_back(p);
        }
        // Guarantees a paper, which the front() below relies on.
        if (d.Papiere.empty()) d.Papiere.push_back(Papier_Von(QPageSize::A4));
        const int16_t standard = int16_t(info.defaultPageSize().windowsId());
        d.Standard_Papier = std::any_of(d.Papiere.begin(), d.Papiere.end(),
                                        [&](const Drucker_Papier& q) { return q.Nummer == standard; })
                                ? standard
                                : d.Papiere.front().Nummer;
        // Only values that fit a positive 16-bit number are kept.
        for (const int r : info.supportedResolutions())
            if (r > 0 && r < 32768) d.Auflösungen.push_back(r);
        std::sort(d.Auflösungen.begin(), d.Auflösungen.end());
        d.Auflösungen.erase(std::unique(d.Auflösungen.begin(), d.Auflösungen.end()), d.Auflösungen.end());
        // The list is sorted, so back() is the highest: 300 and 1200 give 1200, but 300, 600 and
        // 1200 give 600, which wins wherever it is listed.
        d.Standard_Auflösung = d.Auflösungen.empty() ? 600 : d.Auflösungen.back();
        if (std::find(d.Auflösungen.begin(), d.Auflösungen.end(), 600) != d.Auflösungen.end())
            d.Standard_Auflösung = 600;
        const QList<QPrinter::ColorMode> farben = info.supportedColorModes();
        // An empty list says nothing about the modes, so both colour and grey are offered.
        d.Farbe = farben.isEmpty() || farben.contains(QPrinter::Color);
        d.Grau = farben.isEmpty() || farben.contains(QPrinter::GrayScale);
        d.Max_Kopien = 999;
        // The unprintable borders of the default paper.
        QPrinter drucker(info, QPrinter::HighResolution);
        const QMarginsF rand = drucker.pageLayout().minimumMargins();
        // Margins not in millimetres are taken as points, 72 to the inch: 18 points become 6.35
        // mm.
        const double zu_mm = drucker.pageLayout().units() == QPageLayout::Millimeter ? 1.0 : 25.4 / 72.0;
        d.Rand_Links = float(rand.left() * zu_mm);
        d.Rand_Oben = float(rand.top() * zu_mm);
        d.Rand_Rechts = float(rand.right() * zu_mm);
        d.Rand_Unten = float(rand.bottom() * zu_mm);
        liste.push_back(std::move(d));
    }
    return liste;
}

Qt_Drucker_Dienst::Qt_Drucker_Dienst()
{
    Neu_Lesen();
    // The printer's settings as the job takes them; what is chosen there
    // goes through the printer's merge like any change.
    Dialog = [this](const Drucker_Beschreibung& d, const DM_Bytes& ein, DM_Bytes& neu) -> int32_t {
        Drucker_Eigenschaften fenster(d, ein, Fenster ? Fenster : QApplication::activeWindow());
        if (Bei_Eigenschaften)
            Bei_Eigenschaften(fenster);
        else
            fenster.exec();
        // 2 reports a cancelled window and leaves neu untouched; 1 reports a new block. A
        // Bei_Eigenschaften that neither accepts nor rejects counts as cancelled, as a dialog's
        // result starts out rejected.
        if (fenster.result() != QDialog::Accepted) return 2;
        neu = fenster.Block();
        return 1;
    };
}

void Qt_Drucker_Dienst::Neu_Lesen()
{
    std::vector<Drucker_Beschreibung> liste = Warteschlangen();
    const QString standard = QPrinterInfo::defaultPrinterName();
    int index = -1;
    for (size_t i = 0; i < liste.size(); ++i)
        if (liste[i].Name == standard) index = int(i);
    liste.push_back(KORVAT_PDF_Drucker());
    // With no system default among the queues the PDF printer just appended is chosen: two queues
    // make a list of three and index 2.
    if (index < 0) index = int(liste.size()) - 1;
    Liste() = std::move(liste);
    // The index refers to the new list, so it is set only after the list has been replaced.
    Standard_Setzen(index);
}
