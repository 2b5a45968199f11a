#pragma once
// Reading a file whole: by reads until one returns nothing, never by the
// size the volume reports. A FUSE or network volume (a FAT image, a share)
// may report 0 or a size from before the last write while a file is
// written beside it, and a reader that sized its read by it took a whole
// file for an empty or a short one. Every reader of the program's files
// (projects, INI files and settings, tenders, catalogues, logs, printer
// definitions, page files) reads through here; a size the volume reports
// is at most a hint for the first buffer.
#include <QByteArray>
#include <QtGlobal>

// Appends what fd holds from where it stands to its end. grenze: at most
// that many bytes in all (-1: no limit); *mehr (optional) tells whether the
// file held more. 0 on success, else the system's error number.
int Bis_Zum_Ende_Lesen(int fd, QByteArray& bytes, qint64 grenze = -1, bool* mehr = nullptr);
