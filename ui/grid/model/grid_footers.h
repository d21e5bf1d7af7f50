// The footers a grid keeps at its bottom, as the row operations, the file readers, the keys and the painting ask
// of them: the floating footer (settings/floating_footer.h) with the grid's last row as its row, the fixed footer
// rows, and the search bar (settings/search_footer.h). They read only the settings and the grid's counts.
#pragma once

namespace ui {

class TVxStringGrid;

// Whether the floating footer is shown, and whether it shows the grid's last row as its footer row.
bool FloatingFooterShown(TVxStringGrid& grid);
bool FooterRowShown(TVxStringGrid& grid);
// The footer rows at the bottom (FixedFooters, the floating footer's row among them), the first of them
// (RowCount without any), and whether a row is one.
int FooterRowCount(TVxStringGrid& grid);
int FirstFooterRow(TVxStringGrid& grid);
bool IsFooterRow(TVxStringGrid& grid, int row);
// Whether the search bar shows below the cells.
bool SearchFooterVisible(TVxStringGrid& grid);

}  // namespace ui
