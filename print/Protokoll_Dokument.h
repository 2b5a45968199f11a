#pragma once
// The calculation protocol as a QTextDocument for the protocol window: the
// same lines, fonts, sizes, colours and tab stops as the RTF, one block per
// shown line.
#include "print/Protokoll_RTF.h"

#include <memory>

class QTextDocument;

std::unique_ptr<QTextDocument> Protokoll_Dokument(QStringView protokoll, const RTF_Einstellungen& e,
                                                  Text_Messer& messer);
