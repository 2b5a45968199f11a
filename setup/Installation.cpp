/*
 * Installs the program by copying a folder tree into a target folder, and keeps the state of the
 * pages that lead through it. Laden has to come first: it sets the source, the bytes needed and
 * the two suggested targets, one of which Einzelplatz or Netzwerk then takes over. Changes of the
 * target pass through Setze_Speicher, which leaves in short_ whether space is lacking.
 * Install_Button resets the counters and runs the whole copy inside its own call. Redraws handle
 * events on the way, so Beenden can arrive in the middle; it leaves its wish in abort_ and ended_,
 * which the copy tests between steps. Failures gather in failure_ and decide the closing message.
 */
#include "setup/Installation.h"

#include "common/Dateidialog.h"
#include "common/Dateien.h"
#include "common/Dienste.h"
#include "common/Message.h"
#include "common/Str.h"
#include "platform/Dateirechte.h"
#include "platform/Shell_Start.h"
#include "setup/Setup_Module.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace {
namespace hier {

const QString Titel_Einzelplatz = QStringLiteral("Einzelplatz-Installation - 2018");

// What a link names, as it stands (relative links stay relative).
QByteArray Link_Ziel(const QString& link)
{
    char buffer[4096];
    const ssize_t n = ::readlink(QFile::encodeName(link).constData(), buffer, sizeof buffer);
    // readlink adds no end mark and cuts a long target without an error, so a completely filled
    // buffer counts as a failure. The empty result makes the later symlink call fail, and the user
    // is asked about that file.
    return n > 0 && n < static_cast<ssize_t>(sizeof buffer) ? QByteArray(buffer, n) : QByteArray();
}

// Writes to free only on success; on failure the caller's value stays as it was.
bool Freier_Platz(const QString& folder, double& free)
{
    double total = 0;
    bool ready = false;
    double f = 0;
    if (!Get_Drive_Space(folder, f, total, ready) || !ready) return false;
    free = f;
    return true;
}

}  // namespace hier
}  // namespace

// Adds up file lengths, not disk blocks. Links are left out, just as Copy_Datei adds nothing for
// them, so the bytes copied and this total measure the same thing. A missing or empty path gives
// 0.
double Folder_Used_Bytes(const QString& path)
{
    if (path.trimmed().isEmpty() || !QFileInfo(path).isDir()) return 0;
    double sum = 0;
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        sum += static_cast<double>(it.fileInfo().size());
    }
    return sum;
}

// Walks the tree level by level, so a folder stands before its subfolders and can be created
// before them. A root with a, b and a/c gives root, a, b, a/c. A folder that cannot be read counts
// once and its contents are not looked at, so unreadable is a lower bound. The root itself is not
// checked here.
QStringList Collect_Folder_Tree(const QString& root, int& unreadable)
{
    unreadable = 0;
    QStringList folders;
    if (root.trimmed().isEmpty() || !QFileInfo(root).isDir()) return folders;
    folders << root;
    qsizetype level_start = 0;
    while (level_start < folders.size()) {
        // The end of the level is fixed before the loop, because the list grows while it is read;
        // what is added belongs to the next level.
        const qsizetype level_end = folders.size();
        for (qsizetype i = level_start; i < level_end; ++i) {
            const QDir dir(folders.at(i));
            const QFileInfoList subs =
                dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
            for (const QFileInfo& sub : subs) {
                if (sub.isSymLink()) continue;  // a link is copied as a link with the files
                // Both rights are needed: read to list the folder, execute to reach the files in
                // it.
                if (!sub.isReadable() || !sub.isExecutable() ||
                    ::access(QFile::encodeName(sub.absoluteFilePath()).constData(), R_OK | X_OK) != 0) {
                    ++unreadable;
                    continue;
                }
                folders << sub.absoluteFilePath();
            }
        }
        level_start = level_end;
    }
    return folders;
}

// The cut goes by length alone, so path must begin with source_root. With source /cd/K and target
// /opt/K, /cd/K/bin leaves bin and becomes /opt/K/bin.
QString Relative_Target_Path(const QString& path, const QString& source_root, const QString& target_root)
{
    QString rest = path.mid(source_root.size());
    while (rest.startsWith(QLatin1Char('/'))) rest.remove(0, 1);
    QString result = Add_Backslash(target_root) + rest;
    // For the root itself the rest is empty and only the slash remains to be taken off; the size
    // test keeps a target of "/" whole.
    if (result.size() > 1 && result.endsWith(QLatin1Char('/'))) result.chop(1);
    return result;
}

Installation::Installation(Installation_Orte orte, Installation_Dienste dienste, QObject* parent)
    : QObject(parent), orte_(std::move(orte)), d_(std::move(dienste))
{
    // Clock, event pump and space query get a default when the caller gives none. The dialogs and
    // the program start may stay null, as their users test for that; messages has no default and
    // is dereferenced by the copy, so it must be set.
    if (!d_.uhr_ms) {
        // The timer is shared with the function that reads it, so it lives as long as any copy of
        // that function.
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        d_.uhr_ms = [timer] { return timer->elapsed(); };
    }
    if (!d_.pump) d_.pump = [] { Wait_Events(1); };
    if (!d_.freier_platz) d_.freier_platz = hier::Freier_Platz;
    if (orte_.home.isEmpty()) orte_.home = QDir::homePath();
}

void Installation::Laden()
{
    source_root_ = Add_Backslash(orte_.program_folder) + Installation_Quelle;
    // Reads the whole source tree once; the space check and the progress bar both use this figure
    // later.
    needed_ = Folder_Used_Bytes(source_root_);

    // Single-user: the shared folder for programs when this user may write
    // there, else the user's home.
    const QString opt = Add_Backslash(orte_.opt_folder) + Installation_Quelle;
    single_ = Setup_Beschreibbar(opt) ? opt : Add_Backslash(orte_.home) + Installation_Quelle;

    // Network: beside the folder chosen last time.
    bool found = false;
    const QString last = cache_
                             .Read(QStringLiteral("Path"), QStringLiteral("Net_Path"),
                                   Add_Backslash(orte_.temp_folder) + Installation_Ini, QString(), found, 0)
                             .trimmed();
    network_ =
        found && !last.isEmpty() ? Add_Backslash(Get_Parent_Path(last)) + QStringLiteral("KORVAT 2018") : single_;
    seite_ = Seite::Auswahl;
    // Placeholders until a kind of installation is chosen; only Setze_Speicher fills in real
    // figures.
    needed_text_ = free_text_ = QStringLiteral("0 MB");
    emit Changed();
}

void Installation::Einzelplatz()
{
    install_caption_ = folder_caption_ = hier::Titel_Einzelplatz;
    // The target has to be set before Setze_Speicher, which measures the drive it names. Choosing
    // again after Zurück starts from the suggestion, so a folder typed before is lost.
    target_text_ = single_;
    Setze_Speicher();
    seite_ = Seite::Verzeichnis;
    emit Changed();
}

// Differs from Einzelplatz only in the captions and the suggested folder; the copy itself is the
// same for both.
void Installation::Netzwerk()
{
    install_caption_ = QStringLiteral("Netzwerk-Installation - 2018");
    folder_caption_ = QStringLiteral("Netzwerk-Installation  - 2018");
    target_text_ = network_;
    Setze_Speicher();
    seite_ = Seite::Verzeichnis;
    emit Changed();
}

void Installation::Zurück()
{
    seite_ = Seite::Auswahl;
    emit Changed();
}

void Installation::Set_Verzeichnis_Text(const QString& text)
{
    // The text is taken as typed, so the space query may meet a folder that does not exist yet;
    // Run_Installation trims it later.
    target_text_ = text;
    Setze_Speicher();
    emit Changed();
}

void Installation::Verzeichnis_Auswahl()
{
    if (!d_.dialoge) return;
    const QString chosen =
        Browse_Folder(*d_.dialoge, target_text_, QStringLiteral("Bitte wählen Sie das Installations-Verzeichnis aus"));
    // A cancelled dialog leaves the target and the stored path alone.
    if (chosen.isEmpty()) return;
    target_text_ = chosen;
    // The ini file lies in this folder, so the folder must exist before the write. The path is
    // stored in a single-user installation too, but Laden uses it only for the network suggestion.
    Make_Dir(orte_.temp_folder);
    Ini_Write(QStringLiteral("Path"), QStringLiteral("Net_Path"), Add_Backslash(orte_.temp_folder) + Installation_Ini,
              chosen, true, d_.messages);
    // Laden reads the path through this cache, which was filled before the write.
    cache_.Refresh();
    Setze_Speicher();
    emit Changed();
}

// Compares needed and free space for the current target. If the query fails, free_ keeps its last
// value, so the page goes on showing the figure of the earlier folder.
void Installation::Setze_Speicher()
{
    double free = 0;
    if (d_.freier_platz(target_text_, free)) free_ = free;
    // Only the texts are rounded: 157286400 bytes show as 150 MB. The comparison below uses the
    // bytes, and exactly enough space does not count as short.
    needed_text_ = Str_Format_Dec(needed_ / 1024.0 / 1024.0, 2) + QStringLiteral(" MB");
    free_text_ = Str_Format_Dec(free_ / 1024.0 / 1024.0, 2) + QStringLiteral(" MB");
    short_ = free_ < needed_;
}

// May run while a copy is under way, from the events a redraw handles. abort_ then stops the copy
// before its next file, and ended_ keeps Abbruch_Ende from showing its message and switching the
// page back.
void Installation::Beenden()
{
    ended_ = true;
    abort_ = true;
    seite_ = Seite::Beendet;
    emit Changed();
}

void Installation::Redraw(bool force)
{
    const int64_t now = d_.uhr_ms();
    // Strictly more than the interval: the clock counts whole milliseconds.
    if (!force && last_redraw_ >= 0 && now - last_redraw_ <= Zeichnen_Abstand_ms) return;
    // Stamped before the pump, so time spent on events counts towards the next interval. A
    // negative value means nothing has been drawn yet.
    last_redraw_ = now;
    ++redraws_;
    emit Changed();
    emit Progress_Changed(progress_);
    // Events run here, so a caller must expect abort_ and ended_ to have changed when Redraw
    // returns.
    d_.pump();
}

void Installation::Print_Prozent(double total, double copied)
{
    // Without a total there is no ratio; the bar stays and nothing is redrawn. Otherwise 30 of 120
    // bytes give 25, and more than the total is held at 100.
    if (total <= 0) return;
    double ratio = copied / total;
    if (ratio > 1) ratio = 1;
    const float percent = static_cast<float>(ratio * 100);
    if (percent <= 100.0f) progress_ = percent;
    Redraw(false);
}

void Installation::Install_Button()
{
    // A second attempt after an abort must start from zero, or old failures would end up in its
    // report.
    abort_ = false;
    failure_ = false;
    copied_ = 0;
    not_copied_ = 0;
    copied_files_ = 0;
    redraws_ = 0;
    last_redraw_ = -1;
    vorgang_.clear();
    original_.clear();
    ziel_.clear();
    progress_ = 0;
    seite_ = Seite::Kopieren;
    // Forced, so the copy page is up before the first question or file. Run_Installation then
    // returns only when the copy has ended.
    Redraw(true);
    Run_Installation();
}

void Installation::Abbruch_Ende()
{
    // After Beenden the closing page is already set and must stay. Otherwise the user goes back to
    // the folder page; files copied so far remain in the target.
    if (ended_) return;
    Show_Message(*d_.messages, Msg::OK | Msg::Information,
                 QStringLiteral("Die KORVAT CD-Installation wurde abgebrochen!"), QString());
    seite_ = Seite::Verzeichnis;
    emit Changed();
}

void Installation::Copy_Datei(const QString& source, const QString& target)
{
    original_ = source;
    ziel_ = target;
    const QFileInfo info(source);
    // Counted before the copy and outside the retry loop, so a file adds its size once however
    // often it is tried, and also when it fails in the end.
    if (!info.isSymLink()) copied_ += static_cast<double>(info.size());
    Print_Prozent(total_, copied_);
    for (;;) {
        bool ok = false;
        // symlink refuses a name that already exists, so an old entry is removed first; without
        // that, installing over an earlier copy would fail at each link.
        if (info.isSymLink()) {
            // Links are copied as links, as the tree's libraries may be.
            ::unlink(QFile::encodeName(target).constData());
            ok = ::symlink(hier::Link_Ziel(source).constData(), QFile::encodeName(target).constData()) == 0;
        } else {
            ok = Copy_File_Unsynced(source, target);
            // The mode is set after this step so that it has the last word. A chmod that fails
            // does not make the copy fail.
            if (ok) Clear_File_Attributes(target);
            // The modes the installation means, not the medium's or the
            // umask's: every user runs and reads it.
            if (ok)
                (void)::chmod(QFile::encodeName(target).constData(),
                              Installations_Modus(false, info.permissions().testFlag(QFileDevice::ExeOwner), gruppe_));
        }
        if (ok) {
            ++copied_files_;
            return;
        }
        const QString answer = Show_Message(
            *d_.messages, Msg::Wiederholen_Abbruch | Msg::Frage,
            QStringLiteral("Die Datei '") + target + QStringLiteral("' konnte nicht kopiert werden.") + Crlf + Crlf +
                QStringLiteral("Bitte stellen Sie sicher, dass Sie über die für diesen Vorgang benötigten "
                               "Berechtigungen verfügen.") +
                Crlf + Crlf +
                QStringLiteral("Ebenso darf die Datei nicht geöffnet sein bzw. von einem Benutzer gehalten werden.") +
                Crlf + Crlf + QStringLiteral("Möchten Sie den Vorgang wiederholen?"),
            QStringLiteral("Kopieren"));
        // Any answer but a retry gives up this one file only; the caller goes on with the next,
        // and the closing message reports the gap.
        if (answer != Antwort::Wiederholen) {
            failure_ = true;
            ++not_copied_;
            return;
        }
    }
}

// Returns whether the installation may go on. It asks only when the folder's rights fall short of
// those meant for the installation.
bool Installation::Ziel_Prüfen(const QString& target)
{
    if (!Dir_Exists(target)) return true;  // made by the copy with the installation's modes
    const bool gruppe = Gruppen_Ordner(target);
    const mode_t soll = Installations_Modus(true, false, gruppe);
    const QByteArray name = QFile::encodeName(target);
    // An empty folder was made for the installation (with the folder
    // dialog, or by mkdir under a strict umask): it takes the modes a folder
    // the copy makes takes, or nobody but its maker could start the program.
    // Only its owner may give them.
    const bool leer = QDir(target).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (leer) (void)::chmod(name.constData(), soll);
    // One that holds files already keeps what its owner gave it; where that
    // keeps out whom the installation is for, the user is told now, before
    // anything is copied, and not by "Zugriff verweigert" at their start.
    // So is an empty one whose modes the user could not give.
    struct stat st {};
    // If the state cannot be read, there is nothing to judge, and the copy is left to report its
    // own errors.
    if (::stat(name.constData(), &st) != 0) return true;
    // Keeps the bits that are wanted but not set; extra rights do not matter. If 0775 is wanted
    // and the folder has 0755, 0020 remains: the group cannot write. With 0700 against 0755 it is
    // 0055, which concerns the group and others.
    const mode_t fehlt = soll & 0777 & ~st.st_mode;
    if (fehlt == 0) return true;
    QStringList wer;
    if (fehlt & 0070) wer << QStringLiteral("die Mitglieder der Gruppe '") + QFileInfo(target).group() + u'\'';
    if (fehlt & 0007) wer << QStringLiteral("andere Benutzer");
    // 0055 holds read and execute for group and others; lacking one of these prevents the start.
    // If only write bits are missing, starting works but updating does not.
    const QString was = fehlt & 0055 ? QStringLiteral("KORVAT dort nicht starten")
                                     : QStringLiteral("dort nichts anlegen und KORVAT nicht aktualisieren");
    // Written in base 8, so the user can type the number after chmod as it stands.
    const QString modus = QString::number(soll, 8);
    const QString inhalt = leer ? QStringLiteral("' ist leer, doch seine Rechte kann nur sein Besitzer '") +
                                      QFileInfo(target).owner() + QStringLiteral("' ändern")
                                : QStringLiteral("' enthält bereits Dateien");
    const QString answer = Show_Message(
        *d_.messages, Msg::Ja_Nein | Msg::Frage,
        QStringLiteral("Das Verzeichnis '") + target + inhalt + QStringLiteral(", und mit seinen Rechten (") +
            Rechte_Text(st.st_mode) + QStringLiteral(") können ") + wer.join(QStringLiteral(" und ")) + u' ' + was +
            u'.' + Crlf + Crlf + QStringLiteral("Geben Sie ihm vor der Installation die Rechte ") + modus +
            QStringLiteral(" (als sein Besitzer oder Administrator: chmod ") + modus + QStringLiteral(" '") + target +
            (leer ? QStringLiteral("'), oder wählen Sie ein Verzeichnis, das Ihnen gehört.")
                  : QStringLiteral("'), oder wählen Sie ein leeres Verzeichnis.")) +
            Crlf + Crlf + QStringLiteral("Möchten Sie KORVAT trotzdem in dieses Verzeichnis installieren?"),
        QStringLiteral("Installations-Verzeichnis"));
    return answer == Antwort::Ja;
}

void Installation::Run_Installation()
{
    if (short_) {
        const QString answer = Show_Message(
            *d_.messages, Msg::Ja_Nein | Msg::Frage,
            QStringLiteral("Der benötigte Speicherplatz zum Installieren von KORVAT ist größer als der noch vorhandene "
                           "freie Speicherplatz.") +
                Crlf + Crlf + QStringLiteral("Wollen Sie KORVAT trotzdem installieren?"),
            QStringLiteral("Speicherplatz"));
        if (answer != Antwort::Ja) return Abbruch_Ende();
    }
    // A copy of the text, taken once: events handled during the copy cannot move the target
    // halfway.
    const QString target = target_text_.trimmed();
    // Must come before the first folder is made, as afterwards the target would exist and no
    // longer show how the user left it.
    if (!Ziel_Prüfen(target)) return Abbruch_Ende();
    total_ = needed_;

    int unreadable = 0;
    const QStringList folders = Collect_Folder_Tree(source_root_, unreadable);
    // What cannot be read is not copied, and the report must say so.
    if (folders.isEmpty() || unreadable > 0) {
        failure_ = true;
        // An empty list means the source itself is missing and counts as one. The run still goes
        // on to the closing message, which then reports the failure.
        not_copied_ += folders.isEmpty() ? 1 : unreadable;
    }
    for (const QString& folder : folders) {
        const QString target_folder = Relative_Target_Path(folder, source_root_, target);
        vorgang_ = QStringLiteral("Erstelle Verzeichnis ") + target_folder;
        Redraw(false);
        // Has to be asked before Make_Dir, after which the folder exists either way.
        const bool neu = !Dir_Exists(target_folder);
        if (!Make_Dir(target_folder, true, d_.messages)) {
            Show_Message(*d_.messages, Msg::OK | Msg::Kritisch,
                         QStringLiteral("Das Verzeichnis '") + target_folder +
                             QStringLiteral("' konnte nicht erstellt werden!") + Crlf + Crlf +
                             QStringLiteral("Die Installation von KORVAT wird abgebrochen!"),
                         QStringLiteral("Installations-Fehler"));
            failure_ = true;
            // Leaves the loop but not the method, so the final redraw and the report of failure
            // still follow.
            break;
        }
        // The first folder is the root of the target. Its answer holds for the folders and files
        // below it, and can only be taken once it exists.
        if (folder == folders.front()) gruppe_ = Gruppen_Ordner(target_folder);
        // A folder made here takes the mode the installation means, not the
        // umask's; one that stood already keeps what its owner gave it.
        if (neu) (void)::chmod(QFile::encodeName(target_folder).constData(), Installations_Modus(true, false, gruppe_));
        vorgang_ = QStringLiteral("Kopiere Verzeichnis ") + target_folder;
        // The redraw above may have handled a Beenden; this stops before the folder's contents are
        // touched.
        if (abort_) return Abbruch_Ende();
        const QDir dir(folder);
        // Also covers the source root, which Collect_Folder_Tree takes into the list without a
        // check.
        if (!dir.isReadable()) {
            failure_ = true;
            ++not_copied_;
            continue;
        }
        // System is included because Qt lists links whose target is missing only with it.
        const QStringList names = dir.entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
        // Links to folders are files of the tree too.
        QStringList links;
        for (const QFileInfo& sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
            if (sub.isSymLink()) links << sub.fileName();
        for (const QString& name : names + links) {
            if (abort_) return Abbruch_Ende();
            Copy_Datei(Add_Backslash(folder) + name, Add_Backslash(target_folder) + name);
        }
    }
    // Beenden during the last file meets no further test in the loop; without this one the report
    // would still appear and the next program start.
    if (ended_) return;
    // Failed files have added their size too, so the bar can reach 100 although the report speaks
    // of gaps. With no total it keeps its value.
    progress_ = total_ > 0 ? std::min(100.0, copied_ / total_ * 100.0) : progress_;
    // The last file may have come within the redraw spacing: the message
    // that follows must stand over the final bar and file, not a stale one.
    Redraw(true);

    if (failure_) {
        Show_Message(*d_.messages, Msg::OK | Msg::Kritisch,
                     QStringLiteral("Die CD-Installation von KORVAT wurde ausgeführt!") + Crlf + Crlf +
                         QStringLiteral("Es konnten aber nicht alle Dateien kopiert werden!"),
                     QStringLiteral("Installation"));
    } else {
        Show_Message(*d_.messages, Msg::OK | Msg::Information,
                     QStringLiteral("Die CD-Installation von KORVAT wurde erfolgreich ausgeführt!"),
                     QStringLiteral("Installation"));
    }
    seite_ = Seite::Beendet;
    emit Changed();
    const QString next = Add_Backslash(target) + Installation_Weiter;
    // Depends only on the program being present in the target, not on failure_, so it starts after
    // an incomplete copy too. The page is already set to its end by then.
    if (File_Exists(next) && d_.shell) {
        int64_t pid = 0;
        d_.shell->Start_Program(next, {}, Get_Parent_Path(next), pid);
    }
}
