/*
 * Copies the settings of one grouping into another, member by member. The source's type is tested
 * at run time, so null or another kind of object leaves the target as it was. A setting added to
 * the class needs its own line here, or copies will lack it.
 */
#include "ui/grid/core/grouping.h"

namespace ui {

void TGrouping::Assign(fw::TPersistent* Source) {
  auto* source = dynamic_cast<TGrouping*>(Source);
  if (source == nullptr) return;
  MergeHeader = source->MergeHeader;
  MergeSummary = source->MergeSummary;
  HeaderColor = source->HeaderColor;
  HeaderColorTo = source->HeaderColorTo;
  HeaderTextColor = source->HeaderTextColor;
  HeaderUnderline = source->HeaderUnderline;
  HeaderLineColor = source->HeaderLineColor;
  HeaderLineWidth = source->HeaderLineWidth;
  Summary = source->Summary;
  SummaryColor = source->SummaryColor;
  SummaryColorTo = source->SummaryColorTo;
  SummaryTextColor = source->SummaryTextColor;
  SummaryLine = source->SummaryLine;
  SummaryLineColor = source->SummaryLineColor;
  SummaryLineWidth = source->SummaryLineWidth;
  ShowGroupCount = source->ShowGroupCount;
  GroupCountFormat = source->GroupCountFormat;
  AutoSelectGroup = source->AutoSelectGroup;
  AutoCheckGroup = source->AutoCheckGroup;
}

}  // namespace ui
