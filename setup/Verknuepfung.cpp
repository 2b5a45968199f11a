/*
 * Creates the suite's desktop and menu entries, registers its project file type and offers to
 * start the program. Laden must run first: it derives the program's path and decides whether
 * entries go to every user or to this one. Verknüpfung_erzeugen then builds one entry text, writes
 * it through Schreiben to the chosen places and has Werkzeug refresh the desktop's databases. The
 * desktop and menu parts fail independently, each with its own message, and the run always
 * finishes in Beenden, with Changed telling listeners of new state.
 */
#include "setup/Verknuepfung.h"

#include "common/Dateien.h"
#include "common/Message.h"
#include "common/Shell.h"
#include "platform/Ausgabe_Datei.h"
#include "platform/Prozesse.h"
#include "platform/Shell_Start.h"
#include "setup/Setup_Module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QXmlStreamWriter>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {
namespace hier {

const QString Rechte_Hinweis = QStringLiteral(
    "Bitte stellen Sie sicher, dass Sie über die für diesen Vorgang benötigten Berechtigungen verfügen.");

}  // namespace hier
}  // namespace

// Quotes one argument for an Exec line. The quote, backquote, dollar and backslash get a
// backslash, and a percent sign is doubled because a single one would start a field code: /a
// b/5%$x becomes "/a b/5%%\$x", quotes included. This is only the inner layer; Desktop_Entry_Text
// adds the outer one with Desktop_String.
QString Desktop_Exec_Argument(const QString& argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
        if (c == QLatin1Char('%')) quoted += QLatin1Char('%');
    }
    return quoted + QLatin1Char('"');
}

// Escapes a value so that it stays on one line of the entry. Only a blank at the very start needs
// \s, since readers drop blanks after the equals sign; later blanks are kept as they are.
QString Desktop_String(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else if (c == QLatin1Char(' ') && i == 0)
            out += QStringLiteral("\\s");
        else
            out += c;
    }
    return out;
}

QString Desktop_Entry_Text(const QString& program, const QString& folder, const QString& icon)
{
    QString t;
    t += QStringLiteral("[Desktop Entry]\n");
    t += QStringLiteral("Type=Application\n");
    t += QStringLiteral("Version=1.0\n");
    t += QStringLiteral("Name=") + Desktop_String(Link_Name) + QLatin1Char('\n');
    t += QStringLiteral("Comment=") + Desktop_String(Link_Beschreibung) + QLatin1Char('\n');
    // The order of the two layers matters: a reader undoes the string escapes first and the
    // quoting second. A dollar sign in the path is thus written as \\$. The %f stays outside the
    // quotes and outside Desktop_Exec_Argument, which would double its percent sign and turn it
    // into plain text.
    t += QStringLiteral("Exec=") + Desktop_String(Desktop_Exec_Argument(program) + QStringLiteral(" %f")) +
         QLatin1Char('\n');
    t += QStringLiteral("Path=") + Desktop_String(folder) + QLatin1Char('\n');
    t += QStringLiteral("Icon=") + Desktop_String(icon) + QLatin1Char('\n');
    // Must be the same type that Mime_Package_Text declares, or the desktop would not link project
    // files to this entry. The semicolon ends the list item.
    t += QStringLiteral("MimeType=") + Link_Mime_Typ + QStringLiteral(";\n");
    t += QStringLiteral("Categories=Office;\n");
    t += QStringLiteral("Terminal=false\n");
    return t;
}

QByteArray Mime_Package_Text()
{
    QByteArray out;
    QXmlStreamWriter x(&out);
    x.setAutoFormatting(true);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("mime-info"));
    x.writeDefaultNamespace(QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    x.writeStartElement(QStringLiteral("mime-type"));
    x.writeAttribute(QStringLiteral("type"), Link_Mime_Typ);
    x.writeTextElement(QStringLiteral("comment"), Link_Mime_Kommentar);
    // Attributes written after writeEmptyElement still belong to that element, and it needs no
    // writeEndElement. The three end calls below therefore close magic, mime-type and mime-info,
    // not glob or match.
    x.writeEmptyElement(QStringLiteral("glob"));
    x.writeAttribute(QStringLiteral("pattern"), QStringLiteral("*.massen"));
    // By its content too: a project mailed or downloaded under another name,
    // or on a desktop whose opener looks at the bytes, is still a project and
    // not an INI file for a text editor or a web browser. Every project the
    // program writes begins with its "[File]" section.
    x.writeStartElement(QStringLiteral("magic"));
    x.writeAttribute(QStringLiteral("priority"), QStringLiteral("60"));
    x.writeEmptyElement(QStringLiteral("match"));
    x.writeAttribute(QStringLiteral("type"), QStringLiteral("string"));
    x.writeAttribute(QStringLiteral("value"), QStringLiteral("[File]"));
    x.writeAttribute(QStringLiteral("offset"), QStringLiteral("0"));
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    return out;
}

Verknuepfung::Verknuepfung(Verknüpfung_Orte orte, Verknüpfung_Dienste dienste, QObject* parent)
    : QObject(parent), orte_(std::move(orte)), d_(std::move(dienste))
{
    // A tool path handed in by the caller wins over the search. One that is not found stays empty,
    // and Werkzeug then skips it.
    if (d_.tools_suchen) {
        if (d_.update_mime_database.isEmpty())
            d_.update_mime_database = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
        if (d_.update_desktop_database.isEmpty())
            d_.update_desktop_database = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    }
}

// no_home overrides a given home as well. An empty result makes the desktop entry fail, and the
// menu entry too unless a share folder comes from elsewhere.
QString Verknuepfung::Home() const
{
    if (orte_.no_home) return {};
    if (!orte_.home.isEmpty()) return orte_.home;
    return Get_Home_Folder();
}

void Verknuepfung::Laden()
{
    // The suite's folder is the parent of the one handed in, so the program is looked for beside
    // this setup folder, not inside it.
    program_folder_ = Get_Parent_Path(orte_.program_folder);
    program_ = Add_Backslash(program_folder_) + Link_Programm;
    // Entries for every user need the right to write the system's folders.
    all_users_ = Setup_Beschreibbar(Add_Backslash(orte_.all_users_share) + QStringLiteral("applications"));
    if (!File_Exists(program_)) {
        Show_Message(*d_.messages, Msg::OK | Msg::Kritisch,
                     QStringLiteral("Das Programm '") + program_ + QStringLiteral("' konnte nicht gefunden werden!"),
                     QStringLiteral("Fehler"));
        // Without the program nothing is left to choose. With enabled_ false, Verknüpfung_erzeugen
        // goes straight to Beenden.
        desktop_ = startmenue_ = all_users_ = false;
        enabled_ = false;
    }
    emit Changed();
}

void Verknuepfung::Beenden()
{
    // Both flags are set before the signal, so that a listener reading them sees the finished
    // state.
    visible_ = false;
    ended_ = true;
    emit Changed();
}

// Writes one file through Ausgabe_Datei, setting the mode on the open handle before the content is
// written and taken over. A failed mode change does not stop the writing.
bool Verknuepfung::Schreiben(const QString& file, const QByteArray& content, bool executable)
{
    Ausgabe_Art art;
    art.verweis = Ausgabe_Verweis::Folgen;
    Ausgabe_Datei out(file, art);
    if (!out.Öffnen()) return false;
    // A desktop trusts an entry only while it may be run.
    if (executable) {
        // Keeps the permission bits the file has and adds execution for everyone, for example 0644
        // becomes 0755. The mask removes the file type bits that st_mode also carries.
        struct stat st {};
        if (::fstat(out.Handle(), &st) == 0) (void)::fchmod(out.Handle(), (st.st_mode & 07777) | 0111);
    } else if (all_users_) {
        // Every user reads it, also where it replaces one an earlier run
        // left unreadable to them.
        (void)::fchmod(out.Handle(), 0644);
    }
    // A short write discards the output, so that a truncated entry is not taken over.
    if (out.Gerät().write(content) != content.size()) out.Verwerfen();
    return out.Übernehmen();
}

// Refreshing a database is an extra: a missing tool or shell is passed over silently, and the
// outcome is not handed back, so the entries already written still count.
void Verknuepfung::Werkzeug(const QString& tool, const QStringList& arguments)
{
    if (tool.isEmpty() || !d_.shell) return;
    Shell_Execute_Wait(*d_.shell, *d_.messages, QStringLiteral("open"), tool, arguments, QString(), 0, QString(), true,
                       60);
}

void Verknuepfung::Verknüpfung_erzeugen()
{
    if (!enabled_) return Beenden();
    const QString home = Home();
    // Asked again here because the program may have vanished since Laden; the answer also decides
    // whether starting it is offered at the end.
    const bool program_exists = File_Exists(program_);
    const QString icon = Add_Backslash(program_folder_) + Link_Symbol;
    const QByteArray entry = Desktop_Entry_Text(program_, program_folder_, icon).toUtf8();

    if (desktop_) {
        QString desktop = orte_.desktop;
        // A folder set in orte_ wins, then the system's desktop location. A location equal to the
        // home folder counts as none, so that the entry goes to "Desktop" below it instead of
        // lying loose in the home folder.
        if (desktop.isEmpty() && !home.isEmpty()) {
            desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
            if (desktop.isEmpty() || desktop == home) desktop = Add_Backslash(home) + QStringLiteral("Desktop");
        }
        const QString file = Add_Backslash(desktop) + Link_Datei;
        // The conditions below run in order: without a home no folder is made, even if orte_ names
        // a desktop, and the file is looked for only after it was written. desktop_entry_ is set
        // only when all of them hold.
        if (!program_exists) {
            Show_Message(
                *d_.messages, Msg::OK | Msg::Kritisch,
                QStringLiteral("Das Programm '") + program_ + QStringLiteral("' konnte nicht gefunden werden!"),
                QStringLiteral("Fehler"));
        } else if (home.isEmpty() || !Make_Dir(desktop) || !Schreiben(file, entry, true) || !File_Exists(file)) {
            Show_Message(*d_.messages, Msg::OK | Msg::Kritisch,
                         QStringLiteral("Die Verknüpfung '") + Link_Name +
                             QStringLiteral("' konnte nicht auf dem Desktop erstellt werden.") + Crlf +
                             hier::Rechte_Hinweis + Crlf,
                         QStringLiteral("Verknüpfung"));
        } else {
            desktop_entry_ = file;
        }
    }

    if (startmenue_) {
        // Entries for every user are read by every user, whatever root's
        // umask: the folders and files made for them and the caches the
        // desktop's tools write there (they inherit it) come out 755 and 644.
        std::optional<mode_t> umask_vorher;
        // The umask belongs to the whole process. It is put back at the end of this block, so a
        // return added in between would have to restore it too.
        if (all_users_) umask_vorher = ::umask(022);
        QString share;
        // Order of choice: the system's share folder, a given data_home, XDG_DATA_HOME, then
        // ".local/share" in the home folder. A relative XDG_DATA_HOME is ignored: "data" with home
        // "/home/u" gives "/home/u/.local/share". Without a home the variable is not consulted.
        if (all_users_) {
            share = orte_.all_users_share;
        } else if (!orte_.data_home.isEmpty()) {
            share = orte_.data_home;
        } else if (!home.isEmpty()) {
            const QString xdg = qEnvironmentVariable("XDG_DATA_HOME").trimmed();
            share = xdg.startsWith(QLatin1Char('/')) ? xdg : Add_Backslash(home) + QStringLiteral(".local/share");
        }
        const QString applications = Add_Backslash(share) + QStringLiteral("applications");
        const QString folder = Add_Backslash(applications) + Link_Menü_Ordner;
        const QString file = Add_Backslash(folder) + Link_Datei;
        // Must be tested first: with an empty share the paths built above would start at the root
        // of the file system.
        if (share.isEmpty()) {
            Show_Message(*d_.messages, Msg::OK | Msg::Kritisch,
                         QStringLiteral("Die Verknüpfung '") + Link_Name +
                             QStringLiteral("' konnte nicht in dem Programm-Ordner erstellt werden.") + Crlf +
                             hier::Rechte_Hinweis + Crlf,
                         QStringLiteral("Verknüpfung"));
        } else if (!Make_Dir(folder)) {
            Show_Message(*d_.messages, Msg::OK | Msg::Kritisch,
                         QStringLiteral("Der Programm-Ordner '") + folder +
                             QStringLiteral("' konnte nicht erstellt werden.") + Crlf + hier::Rechte_Hinweis + Crlf,
                         QStringLiteral("Programm-Ordner"));
        } else if (!program_exists) {
            Show_Message(
                *d_.messages, Msg::OK | Msg::Kritisch,
                QStringLiteral("Das Programm '") + program_ + QStringLiteral("' konnte nicht gefunden werden!"),
                QStringLiteral("Fehler"));
        } else if (!Schreiben(file, entry, false) || !File_Exists(file)) {
            Show_Message(*d_.messages, Msg::OK | Msg::Kritisch,
                         QStringLiteral("Die Verknüpfung '") + Link_Name +
                             QStringLiteral("' konnte nicht in dem Programm-Ordner erstellt werden.") + Crlf +
                             hier::Rechte_Hinweis + Crlf,
                         QStringLiteral("Verknüpfung"));
        } else {
            menu_entry_ = file;
            // The project files' type, beside the menu entry that opens them.
            const QString packages = Add_Backslash(share) + QStringLiteral("mime/packages");
            const QString package = Add_Backslash(packages) + Link_Mime_Datei;
            // A failure here brings no message, since the menu entry already works without the
            // type. The tool gets the "mime" folder that holds "packages", not "packages" itself.
            if (Make_Dir(packages) && Schreiben(package, Mime_Package_Text(), false)) {
                mime_package_ = package;
                Werkzeug(d_.update_mime_database, {Add_Backslash(share) + QStringLiteral("mime")});
            }
            // Runs even if the type could not be written, because the new menu entry alone changes
            // this database. It gets the applications folder, not the suite's folder below it.
            Werkzeug(d_.update_desktop_database, {applications});
        }
        if (umask_vorher) ::umask(*umask_vorher);
    }

    // Hidden before the question is asked, so that only the message box remains; ended_ is not set
    // until Beenden, after the answer.
    visible_ = false;
    emit Changed();
    if (program_exists) {
        const QString answer =
            Show_Message(*d_.messages, Msg::Ja_Nein, QStringLiteral("Soll UVO-KORVAT 1610 © nun gestartet werden?"),
                         QStringLiteral("Programm-Start"));
        if (answer == Antwort::Ja && d_.shell) {
            int64_t pid = 0;
            // The result is not looked at, so a failed start brings no message here and the run
            // ends as usual.
            d_.shell->Start_Program(program_, {}, program_folder_, pid);
        }
    }
    Beenden();
}
