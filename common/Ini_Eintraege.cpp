// Many entries written into one file at once (Ini_Einträge).
#include "common/Ini.h"
#include "common/Ini_Zeile.h"

#include "common/Codepage.h"
#include "platform/Ausgabe_Datei.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

bool Ini_Einträge::Set(const QString& section, const QString& key, const QString& value)
{
    const QString want_section = Ini_Trim_Blanks(section).toString();
    const QString want_key = Ini_Trim_Blanks(key).toString();
    if (want_section.isEmpty() || want_key.isEmpty()) return false;
    QString clean = value;
    clean.replace(u'\r', u' ').replace(u'\n', u' ');
    einträge_.push_back({want_section, want_key, want_key + u'=' + clean});
    return true;
}

namespace {
namespace hier {

// A file's bytes as lines that each end in CR LF: true when every line does
// (the form this program writes). Fills the start of each section header
// line and its section name in capitals, in file order.
struct Ini_Zeilen {
    const char* d = nullptr;
    qsizetype n = 0;
    struct Kopf {
        qsizetype von, bis;  // the header line without its CR LF
        QString name;        // in capitals
    };
    std::vector<Kopf> köpfe;

    // The next line from pos: [von, bis) without CR LF; pos moves past it.
    bool Zeile(qsizetype& pos, qsizetype& von, qsizetype& bis) const
    {
        if (pos >= n) return false;
        const void* lf = std::memchr(d + pos, '\n', static_cast<std::size_t>(n - pos));
        von = pos;
        bis = static_cast<const char*>(lf) - d - 1;
        pos = bis + 2;
        return true;
    }

    bool Lesen(const QByteArray& bytes)
    {
        d = bytes.constData();
        n = bytes.size();
        if (n == 0) return true;
        // Every line ends in CR LF exactly when the file ends in one and
        // there are as many CR, LF and CR LF pairs.
        if (n < 2 || d[n - 2] != '\r' || d[n - 1] != '\n') return false;
        qsizetype cr = 0, lf = 0, paare = 0;
        for (qsizetype i = 0; i + 1 < n; ++i) {
            cr += d[i] == '\r';
            lf += d[i] == '\n';
            paare += (d[i] == '\r') & (d[i + 1] == '\n');
        }
        lf += d[n - 1] == '\n';
        if (cr != lf || cr != paare) return false;
        // Headers: a "[" with nothing but blanks before it on its line.
        for (qsizetype pos = 0; pos < n;) {
            const void* auf = std::memchr(d + pos, '[', static_cast<std::size_t>(n - pos));
            if (!auf) break;
            const qsizetype k = static_cast<const char*>(auf) - d;
            qsizetype von = k;
            while (von > 0 && Ini_Blank(QLatin1Char(d[von - 1]))) --von;
            const void* lf_pos = std::memchr(d + k, '\n', static_cast<std::size_t>(n - k));
            const qsizetype bis = static_cast<const char*>(lf_pos) - d - 1;
            if (von == 0 || d[von - 1] == '\n') {
                const QString zeile = Ansi_Decode(d + von, bis - von);
                köpfe.push_back({von, bis, Ini_Upper(Ini_Header_Name(Ini_Trim_Blanks(zeile)))});
            }
            pos = bis + 2;
        }
        return true;
    }

    // The key of a line (the trimmed text before "="), or an empty view.
    QStringView Schlüssel(qsizetype von, qsizetype bis, QString& puffer) const
    {
        qsizetype a = von;
        while (a < bis && Ini_Blank(QLatin1Char(d[a]))) ++a;
        if (a == bis || d[a] == ';') return {};
        const void* eq = std::memchr(d + a, '=', static_cast<std::size_t>(bis - a));
        if (!eq) return {};
        qsizetype e = static_cast<const char*>(eq) - d;
        while (e > a && Ini_Blank(QLatin1Char(d[e - 1]))) --e;
        puffer = Ansi_Decode(d + a, e - a);
        return puffer;
    }
};

// Where each entry goes in a file read as Ini_Zeilen, as Ini_Text::Set
// would put it: into the line of its key in the first section of that name,
// else after that section's last line, else into a new section at the end.
// Changes are kept per line and per section and written in one pass.
class Ini_Plan {
public:
    explicit Ini_Plan(const Ini_Zeilen& z) : z_(z)
    {
        for (std::size_t k = z.köpfe.size(); k-- > 0;) erster_.insert(z.köpfe[k].name, k);  // the first one stays
    }

    void Eintragen(const QString& section, const QString& key, const QString& line)
    {
        const QString name = Ini_Upper(section);
        const auto it = erster_.constFind(name);
        if (it == erster_.cend()) {
            auto n_it = std::find_if(neu_.begin(), neu_.end(), [&](const Neu& x) { return x.name == name; });
            if (n_it == neu_.end()) {
                neu_.push_back({name, u'[' + section + u']', {}});
                n_it = neu_.end() - 1;
            }
            Anfügen(n_it->zeilen, key, line);
            return;
        }
        const std::size_t k = it.value();
        const qsizetype ende = k + 1 < z_.köpfe.size() ? z_.köpfe[k + 1].von : z_.n;
        qsizetype pos = z_.köpfe[k].bis + 2, von = 0, bis = 0, letzte = pos;
        while (pos < ende && z_.Zeile(pos, von, bis)) {
            qsizetype a = von;
            while (a < bis && Ini_Blank(QLatin1Char(z_.d[a]))) ++a;
            if (a == bis) continue;
            letzte = pos;
            const QStringView gelesen = z_.Schlüssel(von, bis, puffer_);
            if (!gelesen.isEmpty() && Ini_Same_Name(gelesen, key)) {
                ersetzt_.insert(von, line);
                return;
            }
        }
        Abschnitt& ab = ergänzt_[k];
        ab.nach = letzte;
        Anfügen(ab.zeilen, key, line);
    }

    // One pass over the file: changed lines, lines added after their
    // section, new sections at the end. Written beside the file and renamed
    // over it, the unchanged stretches straight from what was read.
    bool Schreiben(const QString& file, QString* grund) const
    {
        struct Stück {
            qsizetype von, bis;
            QByteArray text;
        };
        std::vector<Stück> stücke;
        stücke.reserve(static_cast<std::size_t>(ersetzt_.size()) + ergänzt_.size());
        for (auto it = ersetzt_.cbegin(); it != ersetzt_.cend(); ++it) {
            const void* cr = std::memchr(z_.d + it.key(), '\r', static_cast<std::size_t>(z_.n - it.key()));
            stücke.push_back({it.key(), static_cast<const char*>(cr) - z_.d, Ansi_Encode(it.value())});
        }
        for (const auto& [k, ab] : ergänzt_) {
            QByteArray text;
            for (const Angefügt& a : ab.zeilen) text += Ansi_Encode(a.line) + "\r\n";
            stücke.push_back({ab.nach, ab.nach, text});
        }
        std::sort(stücke.begin(), stücke.end(), [](const Stück& a, const Stück& b) { return a.von < b.von; });
        Ausgabe_Art art;
        art.verweis = Ausgabe_Verweis::Folgen;
        Ausgabe_Datei save(file, art);
        const auto fehlgeschlagen = [&] {
            if (grund) *grund = save.Grund();
            return false;
        };
        if (!save.Öffnen()) return fehlgeschlagen();
        bool gut = true;
        auto schreiben = [&](const char* p, qsizetype länge) {
            if (gut && länge > 0) gut = save.Gerät().write(p, länge) == länge;
        };
        qsizetype pos = 0;
        for (const Stück& s : stücke) {
            schreiben(z_.d + pos, s.von - pos);
            schreiben(s.text.constData(), s.text.size());
            pos = s.bis;
        }
        schreiben(z_.d + pos, z_.n - pos);
        QByteArray schluss;
        for (const Neu& x : neu_) {
            schluss += Ansi_Encode(x.kopf) + "\r\n";
            for (const Angefügt& a : x.zeilen) schluss += Ansi_Encode(a.line) + "\r\n";
        }
        schreiben(schluss.constData(), schluss.size());
        if (!gut) save.Verwerfen();
        if (!gut || !save.Übernehmen()) return fehlgeschlagen();
        return true;
    }

private:
    struct Angefügt {
        QString key, line;
    };
    struct Abschnitt {
        qsizetype nach = -1;  // inserted lines go here (after the last line of the section)
        std::vector<Angefügt> zeilen;
    };
    struct Neu {
        QString name, kopf;
        std::vector<Angefügt> zeilen;
    };

    // A key given twice for one place keeps its last value.
    static void Anfügen(std::vector<Angefügt>& zeilen, const QString& key, const QString& line)
    {
        for (Angefügt& a : zeilen)
            if (Ini_Same_Name(a.key, key)) {
                a.line = line;
                return;
            }
        zeilen.push_back({key, line});
    }

    const Ini_Zeilen& z_;
    QHash<QString, std::size_t> erster_;        // section name -> index into z.köpfe
    QHash<qsizetype, QString> ersetzt_;         // line start -> new line
    std::map<std::size_t, Abschnitt> ergänzt_;  // section (by header index) -> lines added
    std::vector<Neu> neu_;
    QString puffer_;
};

}  // namespace hier
}  // namespace

// The entries written into the lines that hold them, where they stand, when
// each replaces a line of the same length in the first section of its name:
// a few keys of a large file (a project's view state) then cost reading the
// file up to the last of them and writing those bytes, not a new file. The
// bytes are those the whole way writes; only lines after the last entry are
// not looked at. False when the whole way must write the file (a failed
// write first puts back the bytes it changed).
bool Ini_Einträge::An_Ort_Speichern(const QString& file) const
{
    if (einträge_.empty() || !QFileInfo(file).isFile()) return false;
    QFile f(file);
    if (!f.open(QIODevice::ReadWrite)) return false;
    // Only the file's own bytes change: not a file that other names share.
    struct stat st {};
    if (fstat(f.handle(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) return false;
    // The entries looked for, by the name of their section in capitals.
    QHash<QString, std::vector<std::size_t>> gesucht;
    for (std::size_t i = 0; i < einträge_.size(); ++i) gesucht[Ini_Upper(einträge_[i].section)].push_back(i);
    std::vector<qsizetype> stelle(einträge_.size(), -1), länge(einträge_.size(), 0);
    std::size_t offen = einträge_.size();
    QSet<QString> gesehen;
    const std::vector<std::size_t>* abschnitt = nullptr;  // the entries of the first section of its name the scan is in
    QByteArray b;
    qsizetype basis = 0, pos = 0;  // b[0] stands at basis in the file
    QString puffer;
    while (offen > 0) {
        const void* lf = std::memchr(b.constData() + pos, '\n', static_cast<std::size_t>(b.size() - pos));
        if (!lf) {
            b.remove(0, pos);
            basis += pos;
            pos = 0;
            const QByteArray mehr = f.read(256 * 1024);
            if (mehr.isEmpty()) return false;  // an entry is not in the file, or its last line has no CR LF
            b += mehr;
            continue;
        }
        hier::Ini_Zeilen z;
        z.d = b.constData();
        z.n = b.size();
        const qsizetype lf_pos = static_cast<const char*>(lf) - z.d;
        // Every line up to the last entry ends in CR LF, as this program writes them.
        if (lf_pos == pos || z.d[lf_pos - 1] != '\r') return false;
        const qsizetype von = pos, bis = lf_pos - 1;
        pos = lf_pos + 1;
        if (std::memchr(z.d + von, '\r', static_cast<std::size_t>(bis - von))) return false;
        qsizetype a = von;
        while (a < bis && Ini_Blank(QLatin1Char(z.d[a]))) ++a;
        if (a < bis && z.d[a] == '[') {
            // A key its section did not hold would be added after the section's last line.
            if (abschnitt)
                for (std::size_t i : *abschnitt)
                    if (stelle[i] < 0) return false;
            const QString name = Ini_Upper(Ini_Header_Name(Ini_Trim_Blanks(Ansi_Decode(z.d + von, bis - von))));
            abschnitt = nullptr;
            if (!gesehen.contains(name)) {
                gesehen.insert(name);
                const auto it = gesucht.constFind(name);
                if (it != gesucht.cend()) abschnitt = &it.value();
            }
            continue;
        }
        if (!abschnitt) continue;
        const QStringView key = z.Schlüssel(von, bis, puffer);
        if (key.isEmpty()) continue;
        for (std::size_t i : *abschnitt) {
            if (stelle[i] >= 0 || !Ini_Same_Name(key, einträge_[i].key)) continue;
            stelle[i] = basis + von;
            länge[i] = bis - von;
            --offen;
        }
    }
    // The new lines, the last entry of a line winning; each as long as the
    // line it replaces, and in ASCII, which is the same bytes whether the
    // file is in Windows-1252 or UTF-8 (its encoding is not known without
    // reading it whole).
    std::map<qsizetype, QByteArray> neu;
    for (std::size_t i = 0; i < einträge_.size(); ++i) {
        QByteArray zeile = Ansi_Encode(einträge_[i].line);
        if (zeile.size() != länge[i]) return false;
        if (std::any_of(zeile.cbegin(), zeile.cend(), [](char c) { return static_cast<uchar>(c) >= 0x80; }))
            return false;
        neu[stelle[i]] = std::move(zeile);
    }
    // What each line held, so that a failed write takes nothing back but
    // its own bytes: the whole way then writes the file again, or leaves it
    // as it was.
    std::vector<std::pair<qsizetype, QByteArray>> vorher;
    const int fd = f.handle();
    bool gut = true;
    for (const auto& [wo, zeile] : neu) {
        QByteArray alt(zeile.size(), Qt::Uninitialized);
        if (::pread(fd, alt.data(), static_cast<size_t>(alt.size()), wo) != alt.size()) {
            gut = false;
            break;
        }
        vorher.emplace_back(wo, alt);
        if (::pwrite(fd, zeile.constData(), static_cast<size_t>(zeile.size()), wo) != zeile.size()) {
            gut = false;
            break;
        }
    }
    if (gut && ::fdatasync(fd) == 0) return true;
    for (const auto& [wo, alt] : vorher) (void)::pwrite(fd, alt.constData(), static_cast<size_t>(alt.size()), wo);
    (void)::fdatasync(fd);
    return false;
}

bool Ini_Einträge::Save(const QString& file, QString* grund) const
{
    if (file.isEmpty()) return false;
    if (An_Ort_Speichern(file)) return true;
    QFileInfo info(file);
    QByteArray bytes;
    hier::Ini_Zeilen z;
    auto ansi = [](const QByteArray& b) {
        const Text_Kodierung k = Text_Kodierung_Erkennen(b);
        return k.Form == Text_Form::Ansi && k.Marke == 0;
    };
    const bool schnell = info.exists() && !info.isDir() && info.isWritable() && Ini_Read_File(file, bytes) &&
                         ansi(bytes) && z.Lesen(bytes);
    if (!schnell) {
        // Not in this program's form (or missing; or as an editor saved it,
        // which Ini_Text writes back in its encoding): line by line as
        // Ini_Write.
        Ini_Text text;
        if (!text.Load(file, grund)) return false;
        for (const Eintrag& e : einträge_) text.Set(e.section, e.key, e.line.mid(e.key.size() + 1));
        return text.Save(file, grund);
    }
    hier::Ini_Plan plan(z);
    for (const Eintrag& e : einträge_) plan.Eintragen(e.section, e.key, e.line);
    return plan.Schreiben(file, grund);
}
