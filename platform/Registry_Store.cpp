/*
 * Keeps registry-like keys in text files by reading a whole file into a Tree, changing it there
 * and writing the whole Tree back. Public calls first resolve hive and key through Write_Target or
 * the merged classes path; reads then go to Read_One, changes to Modify with a lambda that edits
 * the Tree and tells whether it changed. Without a collection, Modify locks, loads, changes and
 * saves within the one call. Between Sammeln and Schreiben the lock and the Tree of each changed
 * file stay in sammlung_, which reads consult before the disk. Reads take no lock.
 */
#include "platform/Registry_Store.h"

#include "platform/Ausgabe_Datei.h"
#include "platform/Dateirechte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

// File layout (UTF-8, LF): a first line naming the format, then per key a line
// "[key]" followed by its values as "name=value" lines, "@" standing for the
// default value's empty name. "%", "=", "[", "]", "@", "\r", "\n" and other
// control characters inside names and values are written as %XX.

namespace {
namespace hier {

// Load skips this line wherever it stands and does not demand it, so a file without it still
// loads.
const QByteArray Kopfzeile = "KORVAT-Registry 1";
const QString Classes_Prefix = QStringLiteral("SOFTWARE\\CLASSES\\");

// An empty name marks a node that tree[...] has just created; Load and Write rely on this to store
// the spelling once and to notice new keys. Value names are unique without regard to case, and
// values keep the order in which they were added.
struct Key_Node {
    QString name;
    std::vector<std::pair<QString, QString>> values;
};

using Tree = QMap<QString, Key_Node>;  // by the key in capitals

QString Normalize_Key(const QString& key)
{
    const QStringList parts = key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    QStringList kept;
    for (const QString& part : parts) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty()) kept << trimmed;
    }
    return kept.join(QLatin1Char('\\'));
}

// Works on UTF-8 bytes, and those from 0x80 up pass unchanged. "a=b" becomes "a%3Db": "=" is 0x3D,
// so the high half picks "3" and the low half, 13, picks "D". Escaping "%" itself keeps this
// reversible, and escaping "@" keeps a value really named "@" apart from the default value.
QByteArray Escape(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size());
    for (char c : utf8) {
        // Where char is signed, bytes from 0x80 up would be negative, pass the test for control
        // characters and give a negative index into hex.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == '%' || c == '=' || c == '[' || c == ']' || c == '@') {
            static const char hex[] = "0123456789ABCDEF";
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    return out;
}

// The escapes stand for bytes, so they are decoded before the text is read as UTF-8.
QString Unescape(const QByteArray& text) { return QString::fromUtf8(QByteArray::fromPercentEncoding(text)); }

enum class Load_Result { Ok, Missing, Error };

// Missing and Error both leave the tree empty, but they mean different things to a writer: a
// missing file may be started afresh, an unreadable one must not be replaced.
Load_Result Load(const QString& file, Tree& tree)
{
    tree.clear();
    QFile in(file);
    if (!in.exists()) return Load_Result::Missing;
    if (!in.open(QIODevice::ReadOnly)) return Load_Result::Error;
    const QByteArray all = in.readAll();
    // readAll returns whatever it got, even when reading broke off. Without this check a partial
    // tree could be saved over the full file.
    if (in.error() != QFileDevice::NoError) return Load_Result::Error;
    Key_Node* current = nullptr;
    for (QByteArray line : all.split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        if (line.isEmpty() || line == Kopfzeile) continue;
        // Escape turns brackets into %XX, so a value line written by Save cannot be taken for a
        // key line.
        if (line.startsWith('[') && line.endsWith(']')) {
            const QString key = Normalize_Key(Unescape(line.mid(1, line.size() - 2)));
            if (key.isEmpty()) {
                // The values below a key line without a usable name are skipped up to the next key
                // line, not added to the key before it.
                current = nullptr;
                continue;
            }
            // A key that appears twice is merged into one node under its first spelling.
            Key_Node& node = tree[key.toUpper()];
            if (node.name.isEmpty()) node.name = key;
            current = &node;
            continue;
        }
        // The first "=" divides the line, so a hand-written "a=b=c" gives the name "a" and the
        // value "b=c".
        const qsizetype eq = line.indexOf('=');
        if (!current || eq < 0) continue;  // damaged line: skipped
        const QByteArray raw_name = line.left(eq);
        // Compared before decoding: "@" is the default value, while "%40" is a value named "@".
        const QString name = raw_name == "@" ? QString() : Unescape(raw_name);
        const QString value = Unescape(line.mid(eq + 1));
        bool replaced = false;
        // Of repeated names the last value wins, in the place and spelling of the first.
        for (auto& [n, v] : current->values) {
            if (n.compare(name, Qt::CaseInsensitive) == 0) {
                v = value;
                replaced = true;
                break;
            }
        }
        if (!replaced) current->values.emplace_back(name, value);
    }
    return Load_Result::Ok;
}

// A store in a folder a group shares (the data root of an installation
// the group shares, set-group-ID) is the group's to write as the
// installation is, whatever the umask of the member who made it: every
// member's setup registers the components there, also from a newer medium.
void Der_Gruppe_Geben(int fd, const QString& file)
{
    // The folder of the store decides, also when fd is the lock file's.
    if (fd < 0 || Im_Eigenen_Ordner(file) || !Gruppen_Ordner(QFileInfo(file).absolutePath())) return;
    struct stat st {};
    // Only group read and write are added, so 0644 becomes 0664, and the mask keeps the set-ID and
    // sticky bits. Files of other owners are passed over because changing a mode takes the owner
    // or a privileged process. A failure here does not stop the caller.
    if (::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 0060) != 0060)
        (void)::fchmod(fd, (st.st_mode & 07777) | 0060);
}

// The tree is walked in the order of its capitalised keys, so the order in which keys were created
// does not affect the file.
bool Save(const QString& file, const Tree& tree)
{
    QByteArray out = Kopfzeile + '\n';
    for (const Key_Node& node : tree) {
        out += '[' + Escape(node.name) + "]\n";
        for (const auto& [name, value] : node.values)
            out += (name.isEmpty() ? QByteArray("@") : Escape(name)) + '=' + Escape(value) + '\n';
    }
    // A store the user keeps elsewhere behind a link is written there.
    Ausgabe_Art art;
    art.verweis = Ausgabe_Verweis::Folgen;
    Ausgabe_Datei neu(file, art);
    if (!neu.Öffnen()) return false;
    Der_Gruppe_Geben(neu.Handle(), file);
    // A short write counts as a failure and the new content is discarded.
    if (neu.Gerät().write(out) != out.size()) {
        neu.Verwerfen();
        return false;
    }
    return neu.Übernehmen();
}

// Serialises the read-modify-write of one store file between processes. The
// companion file is never deleted, so every writer locks the same file.
class Store_Lock {
public:
    // The lock cannot sit on the store file itself: each save replaces that by a rename, and a
    // waiting writer would then hold a lock on the old file. The constructor reports no failure,
    // so callers must ask Locked() before they load. flock belongs to this one open, so two
    // Store_Locks for the same file exclude each other even within one process.
    explicit Store_Lock(const QString& file)
    {
        const QByteArray name = QFile::encodeName(file + QStringLiteral(".lck"));
        // Without O_CLOEXEC a program started meanwhile would inherit the descriptor and keep the
        // lock alive after it is closed here.
        fd_ = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, Modus_Für(file, 0666));
        if (fd_ < 0) return;
        // Every member who writes the store takes this lock first.
        Der_Gruppe_Geben(fd_, file);
        // A writer holds the lock for milliseconds; give up after five seconds.
        for (int round = 0; round < 500; ++round) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                locked_ = true;
                return;
            }
            // Only a lock held elsewhere or an interrupting signal is worth another round; other
            // errors end the attempt at once.
            if (errno != EWOULDBLOCK && errno != EINTR) break;
            QThread::msleep(10);
        }
    }
    ~Store_Lock()
    {
        // Closing the descriptor also releases the lock.
        if (fd_ >= 0) ::close(fd_);
    }
    bool Locked() const { return locked_; }

private:
    int fd_ = -1;
    bool locked_ = false;
};

struct Ort {
    QString file;
    QString key;
};

// For HKEY_CLASSES_ROOT ".txt" becomes "SOFTWARE\CLASSES\.txt" in the user's file, and an empty
// key names "SOFTWARE\CLASSES" itself. In the other hives an empty key stays empty, which the
// callers that change the store refuse.
Ort Write_Target(Reg_Hive hive, const QString& key, const QString& user_file, const QString& machine_file)
{
    const QString normalized = Normalize_Key(key);
    switch (hive) {
    case Reg_Hive::HKEY_CLASSES_ROOT: return {user_file, Normalize_Key(Classes_Prefix + normalized)};
    case Reg_Hive::HKEY_CURRENT_USER: return {user_file, normalized};
    case Reg_Hive::HKEY_LOCAL_MACHINE: break;
    }
    return {machine_file, normalized};
}

// Lets Schreiben compare whole trees. Spelling and the order of values count, so a change of
// letter case alone is written too.
bool operator==(const Key_Node& a, const Key_Node& b) { return a.name == b.name && a.values == b.values; }

// A file being changed in memory: locked from its first change to the end
// of the collection.
struct Offen {
    std::unique_ptr<Store_Lock> lock;
    // The state as loaded and the state with the changes; QMap shares their data until the first
    // change.
    Tree vorher, jetzt;
    // False when the lock was not obtained or the file could not be read; changes to and reads of
    // this file then fail until the collection ends.
    bool ok = false;
};

}  // namespace hier
}  // namespace

// Keyed by file path. A std::map leaves its entries in place as others are added, so a pointer
// from Offen_Für stays valid until the collection goes.
struct Registry_Store::Sammlung {
    std::map<QString, hier::Offen> dateien;
};

namespace {
namespace hier {

// Null means that nothing is being collected. The first change to a file locks and loads it; later
// ones get the same entry, and a failed attempt is not repeated.
Offen* Offen_Für(Registry_Store::Sammlung* sammlung, const QString& file)
{
    if (!sammlung) return nullptr;
    auto [it, neu] = sammlung->dateien.try_emplace(file);
    if (neu) {
        Offen& o = it->second;
        QDir().mkpath(QFileInfo(file).absolutePath());
        o.lock = std::make_unique<Store_Lock>(file);
        // The lock has to come first: a tree loaded before it could lack another writer's changes
        // and overwrite them.
        o.ok = o.lock->Locked() && Load(file, o.vorher) != Load_Result::Error;
        o.jetzt = o.vorher;
    }
    return &it->second;
}

// change returns true only when the tree is to be saved; false leaves the file untouched, whether
// the change was refused or there was nothing to do. While collecting, true means only that the
// change stands in memory, and a failed save shows up in Schreiben.
template <typename Change>
bool Modify(Registry_Store::Sammlung* sammlung, const QString& file, Change change)
{
    if (file.isEmpty()) return false;
    if (Offen* o = Offen_Für(sammlung, file)) return o->ok && change(o->jetzt);
    QDir().mkpath(QFileInfo(file).absolutePath());
    Store_Lock lock(file);
    if (!lock.Locked()) return false;
    Tree tree;
    if (Load(file, tree) == Load_Result::Error) return false;  // an unreadable store is never overwritten
    if (!change(tree)) return false;
    return Save(file, tree);
}

// Sets value only with Status::Ok. A file not yet changed in the collection is read from disk,
// without opening an entry or taking its lock.
Registry_Store::Status Read_One(const Registry_Store::Sammlung* sammlung, const QString& file, const QString& key,
                                const QString& value_name, QString& value)
{
    if (file.isEmpty() || key.isEmpty()) return Registry_Store::Status::Key_Missing;
    Tree tree;
    const auto offen = sammlung ? sammlung->dateien.find(file) : std::map<QString, Offen>::const_iterator();
    // Without a collection offen is an empty iterator, so sammlung must be tested before the
    // comparison.
    if (sammlung && offen != sammlung->dateien.end()) {
        if (!offen->second.ok) return Registry_Store::Status::Error;
        tree = offen->second.jetzt;
    } else {
        switch (Load(file, tree)) {
        case Load_Result::Error: return Registry_Store::Status::Error;
        case Load_Result::Missing: return Registry_Store::Status::Key_Missing;
        case Load_Result::Ok: break;
        }
    }
    const auto it = tree.constFind(key.toUpper());
    if (it == tree.cend()) return Registry_Store::Status::Key_Missing;
    for (const auto& [name, v] : it->values) {
        if (name.compare(value_name, Qt::CaseInsensitive) == 0) {
            value = v;
            return Registry_Store::Status::Ok;
        }
    }
    return Registry_Store::Status::Value_Missing;
}

}  // namespace hier
}  // namespace

Registry_Store::Status Registry_Store::Read(Reg_Hive hive, const QString& key, const QString& value_name,
                                            QString& value) const
{
    if (hive != Reg_Hive::HKEY_CLASSES_ROOT) {
        const hier::Ort ort = hier::Write_Target(hive, key, user_file_, machine_file_);
        return hier::Read_One(sammlung_.get(), ort.file, ort.key, value_name, value);
    }
    const QString classes_key = hier::Normalize_Key(hier::Classes_Prefix + hier::Normalize_Key(key));
    const Status user = hier::Read_One(sammlung_.get(), user_file_, classes_key, value_name, value);
    // Only a missing key leads on to the machine's file. A user key that lacks the value gives
    // Value_Missing, even if the machine's key has it.
    if (user != Status::Key_Missing) return user;
    return hier::Read_One(sammlung_.get(), machine_file_, classes_key, value_name, value);
}

bool Registry_Store::Write(Reg_Hive hive, const QString& key, const QString& value_name, const QString& value)
{
    const hier::Ort ort = hier::Write_Target(hive, key, user_file_, machine_file_);
    if (ort.key.isEmpty()) return false;
    // A value that already stands as it would be written leaves the file
    // alone: the start writes the file types every time, and each save is
    // a synced write.
    bool steht_schon = false;
    const bool geschrieben = hier::Modify(sammlung_.get(), ort.file, [&](hier::Tree& tree) {
        const QStringList parts = ort.key.split(QLatin1Char('\\'));
        QString path;
        bool neu = false;
        // For "A\B\C" this visits "A", "A\B" and "A\B\C" and creates those that are missing.
        for (const QString& part : parts) {
            path = path.isEmpty() ? part : path + QLatin1Char('\\') + part;
            hier::Key_Node& node = tree[path.toUpper()];
            if (node.name.isEmpty()) {
                node.name = path;
                neu = true;
            }
        }
        hier::Key_Node& node = tree[ort.key.toUpper()];
        for (auto& [name, v] : node.values) {
            if (name.compare(value_name, Qt::CaseInsensitive) == 0) {
                // Must be compared before v is overwritten. If a level above was just created, the
                // tree has changed although the value is the same, and it has to be saved.
                steht_schon = !neu && v == value;
                v = value;
                return !steht_schon;
            }
        }
        node.values.emplace_back(value_name, value);
        return true;
    });
    // The lambda's false for an unchanged value reaches here as false from Modify; steht_schon
    // turns it into success. It is set only after the file was locked and loaded.
    return geschrieben || steht_schon;
}

bool Registry_Store::Delete(Reg_Hive hive, const QString& key)
{
    const hier::Ort ort = hier::Write_Target(hive, key, user_file_, machine_file_);
    if (ort.key.isEmpty()) return false;
    return hier::Modify(sammlung_.get(), ort.file, [&](hier::Tree& tree) {
        const QString upper = ort.key.toUpper();
        if (!tree.contains(upper)) return false;
        // With the separator at the end, "A\BC" does not count as a subkey of "A\B".
        const QString below = upper + QLatin1Char('\\');
        for (auto it = tree.constBegin(); it != tree.constEnd(); ++it) {
            if (it.key().startsWith(below)) return false;  // the system registry refuses keys that have subkeys
        }
        tree.remove(upper);
        return true;
    });
}

bool Registry_Store::Delete_Value(Reg_Hive hive, const QString& key, const QString& value_name)
{
    const hier::Ort ort = hier::Write_Target(hive, key, user_file_, machine_file_);
    if (ort.key.isEmpty()) return false;
    return hier::Modify(sammlung_.get(), ort.file, [&](hier::Tree& tree) {
        const auto it = tree.find(ort.key.toUpper());
        if (it == tree.end()) return false;
        auto& values = it->values;
        for (auto v = values.begin(); v != values.end(); ++v) {
            if (v->first.compare(value_name, Qt::CaseInsensitive) == 0) {
                // erase invalidates the iterator, so the loop ends here; names are unique, so
                // there is no second match.
                values.erase(v);
                return true;
            }
        }
        return false;
    });
}

bool Registry_Store::Key_Exists(Reg_Hive hive, const QString& key) const
{
    QString ignored;
    // The value's name does not matter: Ok and Value_Missing both prove that the key was found. A
    // store that cannot be read answers false.
    const Status s = Read(hive, key, QStringLiteral("\x01"), ignored);
    return s == Status::Ok || s == Status::Value_Missing;
}

void Registry_Store::Sammeln()
{
    // A second call keeps the running collection and its changes. Calls are not counted, so the
    // first Schreiben ends it.
    if (!sammlung_) sammlung_ = std::make_shared<Sammlung>();
}

bool Registry_Store::Schreiben()
{
    if (!sammlung_) return true;
    bool alle = true;
    // One file's failure does not keep the others from being written, so false can mean that part
    // of the changes was saved.
    for (const auto& [datei, offen] : sammlung_->dateien) {
        if (!offen.ok)
            alle = false;
        else if (offen.jetzt != offen.vorher && !hier::Save(datei, offen.jetzt))
            alle = false;
    }
    // Comes after the saves because the locks go with the collection. Changes that could not be
    // saved are dropped too, and a later Schreiben does not try them again.
    sammlung_.reset();
    return alle;
}
