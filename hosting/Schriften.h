#pragma once
// The free faces in place of the suite's fonts where those are missing, as
// Qt's font substitutes, so that every font naming one (a QFont("Segoe UI")
// as much as a control's, Qt_Font) gets the face whose widths come closest
// and every place and size the windows give in twips holds its text as
// designed. "Segoe UI" (the design font) takes Liberation Sans
// (fonts-liberation): measured on the windows' texts at 9 points, it is
// within half a percent of Segoe UI's widths in regular and bold, where
// fontconfig's own choice, DejaVu Sans, is 12 % wider. Called at the start of
// every program with windows; calling it again changes nothing.
void Schriften_Ersetzen();
