#pragma once
// Who may write a file, and what a file written in another's place keeps of
// it. A save or an output writes its new file beside the old one and renames
// it over the old one's name, which the folder's permission allows whatever
// the old file's own: so the old file's permission is asked first, and the
// new file takes over its mode bits, group and access list, as an edit in
// place would have kept them.
#include <QString>

// 0 when this user may write the file at pfad, or when nothing stands there
// (a link is followed); else why not: EACCES (its mode bits or its access
// list), EPERM (a write-protection set on the file itself), EROFS (a
// read-only volume). Other failures answer 0: the write itself tells them.
int Schreibschutz(const QString& pfad);

// Gives fd, a new file that is to take the place of the regular file at
// vorbild (a link is followed), vorbild's mode bits, its group where this
// user may set it (root, or a member of the group) and its access list where
// it has one. Nothing happens when there is no such file; what the system
// refuses is passed over, and the new file keeps what it was created with.
void Rechte_Übernehmen(int fd, const QString& vorbild);
