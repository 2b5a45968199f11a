#include "common/Dateien.h"

#include "common/Dienste.h"
#include "common/Message.h"
#include "common/Str.h"
#include "platform/Ausgabe_Datei.h"
#include "platform/Dateirechte.h"
#include "platform/Datentraeger.h"
#include "platform/Prozesse.h"
#include "platform/System_Fehler.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <cerrno>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
namespace hier {

bool Has_Wildcard(const QString& text) { return text.contains(QLatin1Char('*')) || text.contains(QLatin1Char('?')); }

// Only "*" and "?" are wildcards; "[" and the like are plain characters of a
// file name.
QRegularExpression Wildcard_Expression(const QString& pattern)
{
    QString rx;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('*'))
            rx += QStringLiteral(".*");
        else if (c == QLatin1Char('?'))
            rx += QLatin1Char('.');
        else
            rx += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(rx), QRegularExpression::CaseInsensitiveOption);
}

// Splits a pattern into its folder and its last component.
void Split_Pattern(const QString& pattern, QString& folder, QString& name)
{
    const qsizetype slash = pattern.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) {
        folder = QStringLiteral(".");
        name = pattern;
    } else {
        folder = slash == 0 ? QStringLiteral("/") : pattern.left(slash);
        name = pattern.mid(slash + 1);
    }
}

// The entries of pattern's folder that match its last component, by name.
QFileInfoList Matching_Entries(const QString& pattern)
{
    QString folder, name;
    Split_Pattern(pattern, folder, name);
    if (name.isEmpty()) return {};
    if (!Has_Wildcard(name)) {
        const QFileInfo one(pattern);
        if (one.exists() || one.isSymLink()) return {one};
        return {};
    }
    const QRegularExpression rx = Wildcard_Expression(name);
    QFileInfoList result;
    const QFileInfoList all = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : all) {
        if (rx.match(entry.fileName()).hasMatch()) result << entry;
    }
    return result;
}

uint32_t Attributes_Of(const QFileInfo& entry)
{
    uint32_t attributes = 0;
    if (entry.isDir())
        attributes |= File_Attr::Directory;
    else
        attributes |= File_Attr::Archive;
    if (!(entry.permissions() & QFileDevice::WriteOwner)) attributes |= File_Attr::Read_Only;
    if (entry.fileName().startsWith(QLatin1Char('.'))) attributes |= File_Attr::Hidden;
    return attributes;
}

// mkdir with the system's error number.
bool Create_One(const QString& path, int& error)
{
    error = 0;
    if (::mkdir(QFile::encodeName(path).constData(), Modus_Für(path, 0777)) == 0) return true;
    error = errno;
    return false;
}

void Explain_Make_Dir_Failure(const QString& path, int error, Message_Service& messages)
{
    const QString head =
        QStringLiteral("Das Unterverzeichnis '") + path + QStringLiteral("' konnte nicht erzeugt werden.");
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        Show_Message(
            messages, Msg::OK + Msg::Kritisch,
            head + QStringLiteral(" Der Zugriff wurde verweigert. Wenden Sie sich an Ihren System-Administrator!"),
            QStringLiteral("Fehlende Zugriffsrechte"));
        return;
    case ENOENT:
    case ENOTDIR:
    case EEXIST:
    case EINVAL:
    case ENAMETOOLONG:
    case ELOOP:
        Show_Message(messages, Msg::OK + Msg::Kritisch,
                     head + QStringLiteral(" Der gewählte Verzeichnisname ist nicht korrekt!"),
                     QStringLiteral("Falscher Verzeichnisname"));
        return;
    default:
        // A full volume, a lost connection: the system's reason says more than
        // either of the two messages above.
        Show_Message(messages, Msg::OK + Msg::Kritisch, head + Crlf + Crlf + System_Error_Text(error),
                     QStringLiteral("Verzeichnisfehler"));
        return;
    }
}

QString Program_Folder() { return QCoreApplication::applicationDirPath(); }

}  // namespace hier
}  // namespace

bool File_Exists(const QString& path, int32_t kind)
{
    if (path.trimmed().isEmpty() || hier::Has_Wildcard(path)) return false;
    if (kind == File_Kind::Ordner && path == QStringLiteral("/")) {
        double free_bytes = 0, total_bytes = 0;
        bool ready = false;
        return Get_Drive_Space(path, free_bytes, total_bytes, ready) && ready;
    }
    const QFileInfo info(path);
    if (!info.exists()) return false;
    return kind == File_Kind::Ordner ? info.isDir() : !info.isDir();
}

bool Dir_Exists(const QString& path)
{
    if (path.isEmpty()) return false;
    return QFileInfo(path).isDir();
}

QString Get_Drive_Root(const QString& path)
{
    const Datenträger_Info volume = Datenträger_Von(path.trimmed());
    return volume.gefunden ? volume.root : QString();
}

bool Get_Drive_Space(const QString& path, double& free_bytes, double& total_bytes, bool& ready)
{
    const Datenträger_Info volume = Datenträger_Von(path.trimmed());
    if (!volume.gefunden) return false;
    free_bytes = volume.free_bytes;
    total_bytes = volume.total_bytes;
    ready = volume.ready;
    return true;
}

QString Get_Parent_Path(const QString& path, const QString& separator)
{
    QString p = path.trimmed();
    const QString sep = separator.isEmpty() ? QStringLiteral("/") : separator;
    if ((sep == QStringLiteral("/") || sep == QStringLiteral("\\")) && p.endsWith(sep)) p.chop(sep.size());
    const qsizetype pos = p.lastIndexOf(sep);
    return pos >= 1 ? p.left(pos) : QString();
}

QString Get_File_Name(const QString& path, bool keep_case)
{
    const QString p = path.trimmed();
    const qsizetype pos = p.lastIndexOf(QLatin1Char('/'));
    const QString name = pos >= 1 ? p.mid(pos + 1) : p;
    return keep_case ? name : name.toUpper();
}

QString Change_Extension(const QString& path, const QString& extension)
{
    QString p = path.trimmed();
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = p.lastIndexOf(QLatin1Char('.'));
    if (dot > slash) p.truncate(dot);
    return p + QLatin1Char('.') + extension;
}

QString Get_Extension(const QString& path)
{
    const QString p = path.trimmed();
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = p.lastIndexOf(QLatin1Char('.'));
    return dot > slash ? p.mid(dot + 1).toUpper() : QString();
}

QString Add_Backslash(const QString& path) { return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/'); }

QString Relative_To_Absolute(const QString& path, const QString& base)
{
    const QString p = path.trimmed();
    if (!p.startsWith(QStringLiteral(".\\")) && !p.startsWith(QStringLiteral("./"))) return p;
    QString rest = p.mid(2);
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return Add_Backslash(base.isEmpty() ? hier::Program_Folder() : base) + rest;
}

QString Absolute_To_Relative(const QString& path, const QString& base)
{
    const QString p = path.trimmed();
    const QString b = Add_Backslash(base.isEmpty() ? hier::Program_Folder() : base);
    if (!p.startsWith(b)) return p;
    QString rest = p.mid(b.size());
    rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return QStringLiteral(".\\") + rest;
}

QString Absolute_Path(const QString& path)
{
    if (path.isEmpty()) return QString();
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void Clear_File_Attributes(const QString& path)
{
    QFile file(path);
    if (file.exists())
        file.setPermissions(file.permissions() | QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                            QFileDevice::ReadUser | QFileDevice::WriteUser);
    Wait_Events(1);
}

bool Delete_File(const QString& path, bool show_message, Message_Service* messages)
{
    // Deleting asks the folder, not the file: a file the user made
    // read-only goes as it is, and one that stays keeps its rights.
    bool deleted = false;
    for (int round = 0; round < 1000; ++round) {
        if (!File_Exists(path, File_Kind::Datei)) {
            deleted = true;
            break;
        }
        if (!QFile::remove(path)) break;
    }
    if (!deleted && show_message && messages)
        Show_Message(*messages, Msg::OK + Msg::Kritisch,
                     QStringLiteral("Löschen der Datei '") + path + QStringLiteral("' verweigert !"),
                     QStringLiteral("Löschen"));
    return deleted;
}

void Kill_Files_Silent(const QString& pattern)
{
    for (const QFileInfo& entry : hier::Matching_Entries(pattern)) {
        if (!entry.isDir()) QFile::remove(entry.filePath());
    }
}

namespace {
namespace hier {

enum class Kopie_Art : uint8_t { Gesichert, Ungesichert, Eigene };

// The copy through the one writer (platform/Ausgabe_Datei.h): beside the
// target, every write checked, renamed over it when whole; with the
// source's time stamp and mode bits, and for Eigene the owner's reading and
// writing too (the user's own copy of a file installed read-only).
bool Kopieren(const QString& source, const QString& target, Kopie_Art art)
{
    if (source.isEmpty() || target.isEmpty()) return false;
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    struct stat st {};
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        return false;
    }
    Ausgabe_Art wie;
    // A copy replaces the name it is given; a link there (an installed
    // tree's, a layout the user linked) is followed as a plain copy would.
    wie.verweis = art == Kopie_Art::Ungesichert ? Ausgabe_Verweis::Ersetzen : Ausgabe_Verweis::Folgen;
    wie.sichern = art != Kopie_Art::Ungesichert;
    Ausgabe_Datei out(target, wie);
    if (!out.Öffnen()) {
        ::close(in);
        return false;
    }
    const int fd = out.Handle();
    bool ok = true;
    off_t left = st.st_size;
    bool kernel_copy = true;
    while (left > 0 && ok) {
        ssize_t n = -1;
        if (kernel_copy) {
            n = ::copy_file_range(in, nullptr, fd, nullptr, static_cast<size_t>(left), 0);
            if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
                kernel_copy = false;
                continue;
            }
        } else {
            char buffer[1 << 16];
            n = ::read(in, buffer, sizeof buffer);
            for (ssize_t done = 0; n > 0 && done < n && ok;) {
                const ssize_t w = ::write(fd, buffer + done, static_cast<size_t>(n - done));
                if (w < 0 && errno == EINTR) continue;
                if (w <= 0) {
                    out.Schreibfehler(w < 0 ? errno : EIO);
                    ok = false;
                }
                done += w > 0 ? w : 0;
            }
        }
        if (n < 0) {
            if (errno == EINTR) continue;
            out.Schreibfehler(errno);
            ok = false;
        } else if (n == 0) {
            break;  // the source shrank while it was copied: what is there is the copy
        } else {
            left -= n;
        }
    }
    ::close(in);
    if (ok) {
        mode_t mode = st.st_mode & 07777;
        if (art == Kopie_Art::Eigene) mode |= S_IRUSR | S_IWUSR;
        // A copy into the user's own folder (the sample's in the state
        // folder) keeps none of the source's rights for others: it was
        // created without them, and its project's lock takes its bits.
        (void)::fchmod(fd, Modus_Für(target, mode));
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        (void)::futimens(fd, times);
    }
    if (!ok) out.Verwerfen();
    return ok && out.Übernehmen();
}

}  // namespace hier
}  // namespace

bool Copy_File(const QString& source, const QString& target)
{
    return hier::Kopieren(source, target, hier::Kopie_Art::Gesichert);
}

bool Copy_File_Unsynced(const QString& source, const QString& target)
{
    return hier::Kopieren(source, target, hier::Kopie_Art::Ungesichert);
}

bool Safe_Copy(const QString& source, const QString& target)
{
    // A target the user may not write is refused by the writer: its folder
    // would let the copy replace it, its own rights do not.
    return hier::Kopieren(source, target, hier::Kopie_Art::Eigene);
}

namespace {
namespace hier {

// What an earlier run left open to others in a folder now closed (files
// and folders of the user's, below it, never through a link): the group and
// other bits go, as they would not have been given there now.
void Inhalt_Schließen(const QString& folder)
{
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QByteArray name = QFile::encodeName(it.next());
        struct stat st {};
        if (::lstat(name.constData(), &st) == 0 && !S_ISLNK(st.st_mode) && st.st_uid == ::geteuid() &&
            (st.st_mode & 077) != 0)
            ::chmod(name.constData(), st.st_mode & 07700);
    }
}

// Every missing level of path made; made gets each folder created here.
bool Make_Levels(const QString& path, bool show_message, Message_Service* messages,
                 const std::function<void(const QString&)>& made)
{
    if (Get_Drive_Root(path).isEmpty()) return false;
    QString current;
    // Empty levels (doubled separators) are skipped, so the whole path is made.
    for (const QString& level : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        current += QLatin1Char('/') + level;
        if (Dir_Exists(current)) continue;
        int error = 0;
        if (Create_One(current, error)) {
            if (made) made(current);
        } else if (!Dir_Exists(current)) {
            if (show_message && messages) Explain_Make_Dir_Failure(path, error, *messages);
            return false;
        }
        Wait_Events(10);
    }
    return Dir_Exists(path);
}

}  // namespace hier
}  // namespace

bool Make_Dir(const QString& path, bool show_message, Message_Service* messages)
{
    return hier::Make_Levels(path, show_message, messages, {});
}

bool Make_Private_Dir(const QString& path)
{
    const auto schließen = [](const QString& folder) { ::chmod(QFile::encodeName(folder).constData(), 0700); };
    // What is made in it from now on is made for the user alone.
    Eigener_Ordner_Merken(path);
    if (!hier::Make_Levels(path, false, nullptr, schließen)) return false;
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
        (st.st_mode & 077) != 0 && (st.st_mode & (S_IWOTH | S_ISVTX)) == 0) {
        schließen(path);
        hier::Inhalt_Schließen(path);
    }
    return true;
}

bool Make_Project_Dir(const QString& path, const QString& project, bool show_message, Message_Service* messages)
{
    return hier::Make_Levels(path, show_message, messages,
                             [&project](const QString& folder) { Ordner_Rechte_Vom_Projekt(folder, project); });
}

bool Make_Shared_Dir(const QString& path)
{
    return hier::Make_Levels(path, false, nullptr,
                             [](const QString& folder) { Ordner_Rechte_Vom_Ordner(folder, Get_Parent_Path(folder)); });
}

bool Folder_Writable(const QString& folder)
{
    return !folder.isEmpty() && ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

int Schreib_Probe(const QString& folder, QDate* date)
{
    // The test file has a name no other run can make, as every new file of
    // the program has: a name made of the user and the process id is
    // another run's too where runs share a folder across process namespaces
    // (containers, where every run may be process 1) or computers, and the
    // two would remove each other's file.
    QString test;
    int error = 0;
    const int fd = Ausgabe_Neu_Anlegen(Add_Backslash(folder) + Get_User_Name() + QStringLiteral(".TMP"), test);
    if (fd < 0) return errno;
    const QByteArray name = QFile::encodeName(test);
    static const char line[] = "Test\r\n";
    const ssize_t written = ::write(fd, line, sizeof line - 1);
    if (written != static_cast<ssize_t>(sizeof line - 1)) error = written < 0 ? errno : ENOSPC;
    if (error == 0 && date) {
        *date = QFileInfo(test).lastModified().date();
        QThread::msleep(100);
    }
    // Removed while still locked, so no cleanup takes it first.
    if (::unlink(name.constData()) != 0 && error == 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

bool Test_Write_Access(const QString& folder, QDate& date, bool show_message, Message_Service* messages, int* fehler)
{
    const int error = Schreib_Probe(folder, &date);
    if (fehler) *fehler = error;
    if (error == 0) return true;
    if (show_message && messages)
        Show_Message(*messages, Msg::OK + Msg::Kritisch,
                     QStringLiteral("Bei dem Versuch auf das Verzeichnis '") + folder +
                         QStringLiteral("' zu zugreifen ist folgender Fehler aufgetreten:") + Crlf + Crlf +
                         System_Error_Text(error),
                     QStringLiteral("Zugriffsfehler"));
    return false;
}

QString Find_File_Info(const QString& pattern, uint32_t mask, File_Info& info)
{
    if (pattern.trimmed().isEmpty()) return QString();
    for (const QFileInfo& entry : hier::Matching_Entries(pattern)) {
        const uint32_t attributes = hier::Attributes_Of(entry);
        if (mask != 0 && (attributes & mask) == 0) continue;
        info.attributes = attributes;
        info.creation_time = entry.birthTime().isValid() ? entry.birthTime() : entry.metadataChangeTime();
        info.last_write_time = entry.lastModified();
        info.last_access_time = entry.lastRead();
        info.size = static_cast<uint32_t>(static_cast<quint64>(entry.size()) & 0xFFFFFFFFu);
        info.name = entry.fileName();
        return info.name;
    }
    return QString();
}

QString Get_File_Date(const QString& path)
{
    if (!File_Exists(path, File_Kind::Datei)) return QString();
    File_Info info;
    if (Find_File_Info(path, 0, info).isEmpty()) return QString();
    return info.last_write_time.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}
