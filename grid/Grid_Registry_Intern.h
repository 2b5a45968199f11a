#pragma once
// What the grid registry's files share (Grid_Registry.cpp, Grid_Setup.cpp,
// Grid_Views.cpp, Grid_Footer.cpp), and the rounding the tool bar's widths
// take too (Coolbar.cpp).
#include <QString>
#include <cmath>
#include <cstdint>

// Widths converted between twips and pixels round half to even.
inline int32_t Round_Even(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

// The approval columns follow the approval level, not their records'
// availability.
inline bool Is_Freigabe(const QString& key)
{
    return key == QStringLiteral("Freigabe1") || key == QStringLiteral("Freigabe2") ||
           key == QStringLiteral("Freigabe3");
}
