/*
 * Gives tests a document's writable records and runs edits directly on a project.
 */
#pragma once
#include "project/Projekt_Dokument.h"

struct Dokument_Zugang {
    static Projekt& Bearbeiten(Projekt_Dokument& d) { return d.Bearbeiten(); }
    static void Ausführen(Projekt_Änderung& a, Projekt& p) { a.Ausführen(p, {}); }
};
