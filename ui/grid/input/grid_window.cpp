// The grid's window: its creation (drop target, theme registration, balloon, timer, theme flag, wheel
// settings), loading (the header lists written again, the NRV look applied), repaint, resizing, the
// whole-row height, the border colour and the scroll bars kept shown.
#include <windows.h>

#include "framework/controls/scroll_bar.h"
#include "framework/forms/form.h"
#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/io/grid_drop_target.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/windows/footer_panel.h"
#include "ui/grid/windows/search_panel.h"
#include "ui/grid/view/background.h"

namespace ui {

void TVxStringGrid::CreateWnd() {
  if (ComponentState().Contains(fw::csDestroying)) return;
  TBaseGrid::CreateWnd();
  // What lives with the window handle is made again with every window (WM_DESTROY undoes it).
  exchange_->RegisterDropTargetOfWindow();
  if (AutoThemeAdapt) painter_->RegisterThemeWindow(true);
  if (Parent() == nullptr) return;
  if (ScrollType() == ssMetro) CreateMetroScrollControls();
  if (fw::TScrollBar* bar = CellScrollBar(); bar != nullptr) {
    bar->SetVisible(false);
    bar->SetParent(this);
    bar->SetTabStop(false);
    bar->SetKind(fw::sbVertical);
  }
  if (Balloon()->Enable() && !ComponentState().Contains(fw::csDesigning)) InitBalloon();
  if (FooterPanel() != nullptr) {
    FooterPanel()->SetParent(this);
    FooterPanel()->SetVisible(FloatingFooter()->Visible());
  }
  if (model_->SearchPanel() != nullptr) {
    model_->SearchPanel()->SetParent(this);
    model_->SearchPanel()->SetVisible(SearchFooter()->Visible());
    model_->SearchPanel()->SetHeight(SearchFooter()->Visible() ? 32 : 0);
  }
  if (ColumnSize()->Save) LoadColumnSizes();
  // Ticks are handled by the grid's window procedure.
  SetTimer(Handle(), TGridInput::kGridTimer, 500, nullptr);
  // Visual styles are in use only where themes are active.
  platform_.WinXP = platform_.WinXP && GridThemeActive();
  input_->ReadWheelSettings();
  if (ScrollType() != ssNormal && !Loading()) {
    InitFlatScrollBars();
    UpdateFlatScrollBars();
  }
}

void TGridInput::ReadWheelSettings() {
  wheelMessage_ = WM_MOUSEWHEEL;
  UINT lines = 3;
  if (!SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0)) lines = 3;
  // One page per notch.
  wheelScrollLines_ = lines == WHEEL_PAGESCROLL ? q.VisibleRowCount() : static_cast<int>(lines);
}

void TVxStringGrid::Loaded() {
  TBaseGrid::Loaded();
  // The header lists may have been read before the counts and fixed areas that make room for them.
  WriteColumnHeaders();
  WriteRowHeaders();
  painter_->ApplyLoadedLook();
  if (AutoSize) AutoSizeColumns(false, 4);
  if (ColumnSize()->Save) LoadColumnSizes();
  model_->TakeLoadedFixedAreas();
  rememberedDefaultRowHeight_ = DefaultRowHeight();
  RowHeightLowerLimit = DefaultRowHeight();
  ColWidthLowerLimit = 10;
  model_->ResetLargestRowCount(RowCount());
  input_->NoteLoaded();
  RememberColWidths();
  fw::TGridOptions options = Options();
  if (options.Contains(fw::goAlwaysShowEditor)) {
    options.Exclude(fw::goAlwaysShowEditor);
    SetOptions(options);
    Navigation()->SetAlwaysEdit(true);
  }
  if (!platform_.WinXP && ControlLook()->ControlStyle() == TControlStyle::csTheme) {
    ControlLook()->SetControlStyle(TControlStyle::csClassic);
  }
  SearchFooter()->SetAutoThemeAdapt(AutoThemeAdapt);
  UpdateSearchFooter(this);
  UpdateScrollBarsAlways(false);
  ResetColumnOrder();
  if (TGridDropTarget* target = exchange_->DropTarget(); exchange_->DropTargetRegistered() && target != nullptr) {
    target->TextAllowed = DragDropSettings()->OleAcceptText;
    target->FilesAllowed = DragDropSettings()->OleAcceptFiles;
    target->LinksAllowed = DragDropSettings()->OleAcceptURLs;
  }
  if (AutoThemeAdapt) {
    ThemeChanged();
    if (HandleAllocated()) painter_->RegisterThemeWindow(true);
  }
  if (Balloon()->Enable()) InitBalloon();
}

void TVxStringGrid::Invalidate() {
  if (edit_->TakeSkipNextInvalidate()) return;
  TBaseGrid::Invalidate();
  if (!Loading()) RepaintFloatingFooter();
}

void TVxStringGrid::Resize() {
  TBaseGrid::Resize();
  // A gradient background spans the whole client area, so every cell's share of it moves.
  if (BackGround()->IsGradient() && BackGround()->ColorTo() != kColorNotSet) Invalidate();
  UpdateScrollBarsAlways(false);
}

void TVxStringGrid::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  if (IntegralHeight() && updateCount_ == 0 && DefaultRowHeight() > 0) {
    const int s = VisibleColCount() + TBaseGrid::FixedCols() < ColCount() ? GetSystemMetrics(SM_CYHSCROLL) : 0;
    const int b = BorderStyle() == fw::bsSingle ? 2 : 0;
    AHeight = AHeight + b - ((AHeight - s - b) % DefaultRowHeight());
  }
  TBaseGrid::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (Parent() != nullptr && Parent()->HandleAllocated()) painter_->DrawBorderFrame();
}

void TVxStringGrid::SetBorderColor(fw::TColor value) {
  if (value == borderFrameColor_) return;
  borderFrameColor_ = value;
  if (Parent() != nullptr && Parent()->HandleAllocated()) painter_->DrawBorderFrame();
}

void TVxStringGrid::SetScrollBars(fw::TScrollStyle value) {
  scrollBars_ = value;
  TBaseGrid::SetScrollBars(value);
}

bool TGridInput::VisibleRowsFit() { return q.VisibleRowCount() + q.TBaseGrid::FixedRows() >= q.RowCount(); }

bool TGridInput::VisibleColsFit() { return q.VisibleColCount() + q.TBaseGrid::FixedCols() >= q.ColCount(); }

void TVxStringGrid::UpdateScrollBarsAlways(bool force) {
  if (!HandleAllocated() || (ScrollBarAlways == saNone && !force)) return;
  const bool rowsFit = input_->VisibleRowsFit();
  const bool colsFit = input_->VisibleColsFit();
  if (ScrollBarAlways != saNone) {
    if (rowsFit) {
      ShowScrollBar(Handle(), SB_VERT, ScrollBarAlways == saVert || ScrollBarAlways == saBoth);
      EnableScrollBar(Handle(), SB_VERT, ESB_DISABLE_BOTH);
    } else {
      EnableScrollBar(Handle(), SB_VERT, ESB_ENABLE_BOTH);
    }
    if (colsFit) {
      ShowScrollBar(Handle(), SB_HORZ, ScrollBarAlways == saHorz || ScrollBarAlways == saBoth);
      EnableScrollBar(Handle(), SB_HORZ, ESB_DISABLE_BOTH);
    } else {
      EnableScrollBar(Handle(), SB_HORZ, ESB_ENABLE_BOTH);
    }
    ForgetScrollBars();  // enabled or disabled behind the grid's back
    return;
  }
  if (!force) return;
  if (rowsFit) ShowScrollBar(Handle(), SB_VERT, FALSE);
  if (colsFit) ShowScrollBar(Handle(), SB_HORZ, FALSE);
}

std::string TVxStringGrid::GetEditMask(int ACol, int ARow) {
  // The framework asks for a shown cell; the handler is told its real column, as every editor question.
  const TRealCol realCol = RealOf(TDisplCol{ACol});
  std::string value = input_->EditMask();
  FireEvent(Completed(), OnGetEditMask, this, realCol.Index(), ARow, value);
  return value;
}

fw::TCustomForm* TVxStringGrid::GetParentForm(fw::TControl* control) {
  for (fw::TControl* c = control; c != nullptr; c = c->Parent()) {
    if (auto* form = dynamic_cast<fw::TCustomForm*>(c)) return form;
  }
  return nullptr;
}

}  // namespace ui
