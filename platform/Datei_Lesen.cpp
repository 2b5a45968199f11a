/*
 * Grows the caller's buffer by up to 64 KiB per read, until a read returns nothing, fails or
 * passes the limit.
 */
#include "platform/Datei_Lesen.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

int Bis_Zum_Ende_Lesen(int fd, QByteArray& bytes, qint64 grenze, bool* mehr)
{
    if (mehr) *mehr = false;
    constexpr qsizetype stück = 1 << 16;
    for (;;) {
        qsizetype wunsch = stück;
        // One byte past the limit tells whether the file holds more.
        if (grenze >= 0) wunsch = static_cast<qsizetype>(std::min<qint64>(stück, grenze + 1 - bytes.size()));
        if (wunsch <= 0) return 0;
        const qsizetype alt = bytes.size();
        bytes.resize(alt + wunsch);
        const ssize_t n = ::read(fd, bytes.data() + alt, static_cast<size_t>(wunsch));
        // Drops the unfilled tail before any exit, so a failure still leaves the bytes read so
        // far.
        bytes.resize(alt + std::max<ssize_t>(n, 0));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno ? errno : EIO;
        if (n == 0) return 0;
        // With grenze 10 and bytes empty at first, 11 bytes read are cut to 10 and *mehr becomes
        // true.
        if (grenze >= 0 && bytes.size() > grenze) {
            bytes.truncate(static_cast<qsizetype>(grenze));
            if (mehr) *mehr = true;
            return 0;
        }
    }
}
