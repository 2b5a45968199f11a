#pragma once
// The grid framework's windows in the gallery: a large table set up as the
// quantity list sets up its grid, the column dialog, the go-to and search
// dialogs and the context menu.
struct Gallery;

// Renders the grid pages' PNG files and returns how many, or -1 on failure.
int Render_Grid_Pages(Gallery& g);
