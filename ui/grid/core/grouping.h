// TGrouping: how the string grid shows rows grouped by a column's values: merged and coloured header rows,
// summary rows after each group, the lines under headers and over summaries, the group count in the header
// text, and what a click or a check box does to a whole group. Owned by the grid for its whole life.
// GUI thread only.
#pragma once

#include <string>

#include "framework/classes/persistent.h"
#include "framework/graphics/colors.h"
#include "ui/grid/core/cell_properties.h"

namespace ui {

class TGrouping : public fw::TPersistent {
 public:
  // Every setting of another TGrouping; any other source changes nothing.
  void Assign(fw::TPersistent* Source) override;

  bool MergeHeader = false;
  bool MergeSummary = false;
  fw::TColor HeaderColor = kColorNotSet;
  fw::TColor HeaderColorTo = kColorNotSet;
  fw::TColor HeaderTextColor = kColorNotSet;
  bool HeaderUnderline = false;
  fw::TColor HeaderLineColor = 0xFF0000;
  int HeaderLineWidth = 2;
  bool Summary = false;
  fw::TColor SummaryColor = kColorNotSet;
  fw::TColor SummaryColorTo = kColorNotSet;
  fw::TColor SummaryTextColor = kColorNotSet;
  bool SummaryLine = false;
  fw::TColor SummaryLineColor = 0xFF0000;
  int SummaryLineWidth = 2;
  // Column 1 of a node row shows the group's row count, through GroupCountFormat (one integer) or as
  // " (n)" when that is empty.
  bool ShowGroupCount = false;
  std::string GroupCountFormat;
  bool AutoSelectGroup = false;
  bool AutoCheckGroup = false;
};

}  // namespace ui
