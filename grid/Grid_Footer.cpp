// A registered grid frozen under its cover while it changes, its columns
// fitted to their contents, and its footer of counts, sums and results.
#include "grid/Grid_Registry.h"

#include "common/Str.h"
#include "grid/Grid_Registry_Intern.h"
#include "gridcontrol/Grid_Model.h"

// Covers a grid while it changes, fits its column widths and computes its footer. Grid_Freeze
// reports whether this very call laid the cover, and Grid_Autosize and Grid_Update_Footer uncover
// only when it did, so nested calls leave an outer caller's cover in place. Both suspend drawing
// before the work and resume and repaint before uncovering. Footer totals live in the
// Grid_Settings columns, while the finished texts and widths go to the model.
bool Grid_Registry::Grid_Freeze(Grid_Model& grid)
{
    Grid_Settings* s = Settings(grid);
    if (!s || !s->Freeze_Picture || s->Freeze_Picture->Is_Visible() || !grid.Visible) return false;
    s->Freeze_Picture->Cover(grid);
    return true;
}

// Lifts the cover no matter who laid it, so call it only when the caller's own Grid_Freeze
// returned true. False means there was nothing to lift.
bool Grid_Registry::Grid_Unfreeze(Grid_Model& grid)
{
    Grid_Settings* s = Settings(grid);
    if (!s || !s->Freeze_Picture || !s->Freeze_Picture->Is_Visible()) return false;
    s->Freeze_Picture->Uncover();
    return true;
}

// With lock false neither drawing nor the cover is touched; both are then the caller's business.
void Grid_Registry::Grid_Autosize(Grid_Model& grid, bool by_caption, bool lock)
{
    Grid_Settings* s = Settings(grid);
    if (!s || grid.Column_Count() == 0) return;
    const Grid_Sanduhr sanduhr(host_);
    bool frozen = false;
    if (lock) {
        grid.Suspend_Drawing(true);
        frozen = Grid_Freeze(grid);
    }
    // At least 1, since the widths are divided by it below.
    const int32_t tpp = std::max(1, grid.Twips_Per_Pixel);
    const int32_t n = std::min(grid.Column_Count(), s->Column_Count);
    for (int32_t i = 1; i <= n; ++i) {
        Grid_Column& r = s->Column(i);
        Grid_Model_Column& c = grid.Column(i);
        if (!((Is_Freigabe(r.Key) || r.Available) && r.Visible && c.Data_Type != Grid_Data_Type::Memo)) continue;
        if (by_caption) {
            // The caption's width takes effect as a temporary minimum for Auto_Size_Column; the
            // column's own minimum is put back afterwards. A measured caption of 68 pixels gives
            // 60 + 22 = 82, at 15 twips per pixel a minimum of 1230.
            const int32_t kept = c.Min_Width;
            const int32_t caption_px = grid.Caption_Width_Pixels(i) - 8;  // the text alone
            c.Min_Width = Round_Even(double(caption_px + 22) * tpp);
            grid.Auto_Size_Column(i);
            c.Min_Width = kept;
        } else {
            grid.Auto_Size_Column(i);
        }
        // The model holds twips, the settings pixels: 1230 at 15 twips per pixel is stored as 82.
        r.Width = Round_Even(double(c.Width) / tpp);
    }
    if (lock) {
        grid.Suspend_Drawing(false);
        grid.Repaint();
        if (frozen) Grid_Unfreeze(grid);
    }
}

// Recomputes the footer, after flipping its visibility when toggle is set. False means no
// settings, no columns or a footer that is disabled, which is then hidden; a footer merely
// switched off still returns true.
bool Grid_Registry::Grid_Update_Footer(Grid_Model& grid, bool toggle)
{
    Grid_Settings* s = Settings(grid);
    if (!s || grid.Column_Count() == 0) return false;
    if (!s->Footer_Enabled) {
        grid.Set_Footer_Visible(false);
        return false;
    }
    const Grid_Sanduhr sanduhr(host_);
    grid.Suspend_Drawing(true);
    const bool frozen = Grid_Freeze(grid);
    if (toggle) s->Footer_Visible = !s->Footer_Visible;
    // A hidden footer is not computed, so the columns keep their earlier counts and sums until it
    // is shown again.
    if (!s->Footer_Visible) {
        grid.Set_Footer_Visible(false);
    } else if (s->Footer_Needed) {
        const int32_t n = std::min(grid.Column_Count(), s->Column_Count);
        // The footer speaks of the rows the user sees that count: the
        // filter's rows, without the owner's summary rows.
        std::vector<int32_t> rows;
        rows.reserve(static_cast<std::size_t>(grid.Row_Count()));
        for (int32_t row = 1; row <= grid.Row_Count(); ++row)
            if (grid.Row_Shown(row) && grid.Row_In_Footer(row)) rows.push_back(row);
        const int32_t records = static_cast<int32_t>(rows.size());
        for (int32_t i = 1; i <= n; ++i) {
            Grid_Column& r = s->Column(i);
            // Reset before the Footer check, so a column without a footer holds no totals from an
            // earlier run.
            r.Count = 0;
            r.Sum = 0;
            r.Result = 0;
            if (!r.Footer) continue;
            // Counted are the rows that hold something in the column (a tick
            // for check boxes); summed are their numbers as the cells hold
            // them ("12,5" is twelve and a half).
            const Grid_Model_Column& c = grid.Column(i);
            for (int32_t row : rows) {
                if (c.Type == Grid_Type::Checkbox) {
                    if (grid.Cell_Checked(row, i)) ++r.Count;
                    // Check boxes add nothing to the sum; a column of them has only its count of
                    // ticks.
                    continue;
                }
                double v = 0;
                if (grid.Cell_Number(row, i, v)) {
                    ++r.Count;
                    r.Sum += v;
                } else if (!Str_Blank(grid.Cell_Text(row, i))) {
                    // Text that is no number counts but adds nothing to the sum, and so weighs on
                    // the average: 10, 20 and "x" give 30 / 3 = 10.
                    ++r.Count;
                }
            }
        }
        const int32_t tpp = std::max(1, grid.Twips_Per_Pixel);
        for (int32_t i = 1; i <= n; ++i) {
            Grid_Column& r = s->Column(i);
            QString footer;
            if (r.Footer) {
                // Each line says what it is; numbers as the cells show them.
                const auto zahl = [](double v, const QString& format, int32_t decimals) {
                    return format.isEmpty() ? Zahl_Mit_Komma(v, static_cast<int16_t>(decimals))
                                            : Zahl_Im_Format(v, format);
                };
                const QString count_line =
                    r.Footer_Count ? QStringLiteral("Anzahl: ") + (r.Footer_Count_Format.isEmpty()
                                                                       ? Str_Value(r.Count)
                                                                       : Zahl_Im_Format(r.Count, r.Footer_Count_Format))
                                   : QString();
                const QString sum_line =
                    r.Footer_Sum ? QStringLiteral("Summe: ") + zahl(r.Sum, r.Footer_Sum_Format, r.Footer_Sum_Decimals)
                                 : QString();
                QString third;
                if (r.Footer_Result) {
                    if (r.Footer_Percent) {
                        // The share is taken of all rows gathered above, including those empty in
                        // this column. Result stays a fraction: 3 of 12 rows give 0.25, which the
                        // default text multiplies by 100, while a format of the column's own
                        // receives 0.25 itself.
                        r.Result = r.Count > 0 && records > 0 ? double(r.Count) / records : 0;
                        third = QStringLiteral("Anteil: ") +
                                (r.Footer_Result_Format.isEmpty()
                                     ? Zahl_Mit_Komma(r.Result * 100, static_cast<int16_t>(r.Footer_Result_Decimals)) +
                                           QStringLiteral(" %")
                                     : Zahl_Im_Format(r.Result, r.Footer_Result_Format));
                    } else {
                        // The average of negative sums too: only the count decides.
                        r.Result = r.Count > 0 ? r.Sum / r.Count : 0;
                        third = QStringLiteral("Mittel: ") +
                                zahl(r.Result, r.Footer_Result_Format, r.Footer_Result_Decimals);
                    }
                }
                // Both line breaks are written even when a part is switched off, so count, sum and
                // result keep their own line in every column with a footer.
                footer = count_line + QStringLiteral("\r\n") + sum_line + QStringLiteral("\r\n") + third;
            }
            // Set before the width is measured, and set to empty for a column without a footer,
            // which clears an earlier text.
            grid.Column(i).Footer_Text = footer;
            // A footer is never cut: its column grows to hold it.
            const int32_t need = grid.Footer_Width_Pixels(i) * tpp;
            // Columns only widen here, never shrink: a footer of 90 pixels at 15 twips needs 1350,
            // so a column of 1230 grows and one of 1500 stays.
            if (need > grid.Column(i).Width) grid.Set_Column_Width(i, need);
        }
        grid.Set_Footer_Visible(s->Footer_Visible);
    }
    grid.Suspend_Drawing(false);
    grid.Repaint();
    if (frozen) Grid_Unfreeze(grid);
    return true;
}
