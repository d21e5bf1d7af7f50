#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/model/grid_model.h"

#include <algorithm>
#include <exception>

#include "framework/controls/scroll_bar.h"
#include "framework/forms/form.h"
#include "ui/foundation/hint_info.h"
#include "ui/foundation/html_picture.h"
#include "ui/grid/windows/html_hint_window.h"
#include "ui/grid/io/drag_drop_settings.h"
#include "ui/grid/io/grid_drop_target.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/model/grid_row_col_map.h"
#include "ui/grid/input/grid_input.h"
#include "ui/grid/io/grid_exchange.h"
#include "ui/grid/model/drag_scroll_options.h"
#include "ui/grid/windows/filter_drop_down.h"
#include "ui/grid/windows/footer_panel.h"
#include "ui/grid/windows/search_panel.h"
#include "ui/grid/view/background.h"
#include "ui/grid/view/focus_helper.h"
#include "ui/grid/view/grid_focus_window.h"

namespace ui {

TOwnedObjectProbe TVxStringGrid::OwnedObjectProbe = nullptr;
TFooterWorkProbe TVxStringGrid::FooterWorkProbe = nullptr;

namespace {

// Makes an owned object and tells the probe.
template <class T, class... Args>
T* MakeOwned(std::unique_ptr<T>& slot, const char* name, Args&&... args) {
  slot = std::make_unique<T>(std::forward<Args>(args)...);
  if (TVxStringGrid::OwnedObjectProbe != nullptr) TVxStringGrid::OwnedObjectProbe(name, true);
  return slot.get();
}

// Makes a component the grid owns and tells the probe; the grid frees it itself, in its order.
template <class T>
T* MakeOwnedComponent(TVxStringGrid* grid, const char* name) {
  T* component = fw::Create<T>(grid);
  if (TVxStringGrid::OwnedObjectProbe != nullptr) TVxStringGrid::OwnedObjectProbe(name, true);
  return component;
}

template <class T>
void FreeOwnedComponent(T*& component, const char* name) {
  if (component == nullptr) return;
  fw::FreeAndNil(component);
  if (TVxStringGrid::OwnedObjectProbe != nullptr) TVxStringGrid::OwnedObjectProbe(name, false);
}

template <class T>
void FreeOwned(std::unique_ptr<T>& slot, const char* name) {
  if (!slot) return;
  slot.reset();
  if (TVxStringGrid::OwnedObjectProbe != nullptr) TVxStringGrid::OwnedObjectProbe(name, false);
}

}  // namespace

void TGridRowColMapDelete::operator()(TGridRowColMap* map) const { delete map; }

TVxStringGrid::TVxStringGrid(fw::TComponent* AOwner)
    : TBaseGrid(AOwner), painter_(MakeGridPainter(*this)), rowColMap_(new TGridRowColMap()),
      edit_(MakeGridEditing(*this)), input_(MakeGridInput(*this)), exchange_(MakeGridExchange(*this)),
      model_(MakeGridModel(*this)), officeHint_(std::make_unique<TVxHintInfo>()) {
  const fw::TNotifyEvent repaint = [this](fw::TObject*) { Invalidate(); };
  // The first change of the cells after the footer's figures were worked out repaints the footer, whose paint
  // works them out again (also for a change no paint of the grid's shows, a cell out of view).
  CellStore().SetRevisionWatch([this] { RepaintFloatingFooter(); });

  // The settings objects, lists and fonts, in their fixed order.
  painter_->FooterPanelSlot() = MakeOwnedComponent<TFooterPanel>(this, "FooterPanel");
  MakeOwned(spareFont_, "SpareFont");
  MakeOwned(painter_->FloatingFooterSlot(), "FloatingFooter", this);
  MakeOwned(printSettings_, "PrintSettings", this);
  MakeOwned(htmlSettings_, "HTMLSettings");
  MakeOwned(controlLook_, "ControlLook", this, this);
  MakeOwned(navigation_, "Navigation")->OnChange = [this](fw::TObject*) { EditorHook2(); };
  MakeOwned(columnSize_, "ColumnSize", this)->OnStretch = [this](fw::TObject*) {
    if (Parent() != nullptr) StretchColumn(columnSize_->StretchColumn);
  };
  MakeOwned(model_->CellNodeSlot(), "CellNode", this);
  MakeOwned(bands_, "Bands")->OnChange = [this](fw::TObject* sender) { BandsChanged(sender); };
  MakeOwned(sizeWhileTyping_, "SizeWhileTyping");
  MakeOwned(mouseActions_, "MouseActions")->OnRepaint = [this](fw::TObject*) { RepaintHook(); };
  mouseActions_->OnChange = [this](fw::TObject*) { EditorHook1(); };
  MakeOwned(model_->ColumnHeadersSlot(), "ColumnHeaders")->OnChange = [this](fw::TObject*) {
    model_->ColumnHeaderListChanged();
  };
  MakeOwned(painter_->HTMLPictureCacheSlot(), "HTMLPictureCache");
  MakeOwned(model_->SavedColWidthsSlot(), "SavedColWidths", -1, -1);
  MakeOwned(fixedFont_, "FixedFont");
  fixedFont_->SetName("Tahoma");
  fixedFont_->SetStyle(fw::TFontStyles{fw::fsBold});
  fixedFont_->OnChange = repaint;
  MakeOwned(activeCellFont_, "ActiveCellFont");
  activeCellFont_->SetStyle(fw::TFontStyles{fw::fsBold});
  activeCellFont_->OnChange = repaint;
  MakeOwned(model_->RowHeadersSlot(), "RowHeaders")->OnChange = [this](fw::TObject*) { WriteRowHeaders(); };
  MakeOwned(model_->SwapListSlot(), "SwapList");
  MakeOwned(model_->LookupItemsSlot(), "LookupItems");
  MakeOwned(model_->SortIndexesSlot(), "SortIndexes", 0, 0);
  MakeOwned(model_->RowIndexesSlot(), "RowIndexes", 0, 0);
  MakeOwned(model_->UnsortWorkSlot(), "UnsortWork", 0, 0);
  MakeOwned(model_->MergedColumnsSlot(), "MergedColumns", 0, 0)->OnChange =
      [this](TIntList* list, std::int32_t, std::int32_t) { MergedColumnsChanged(list); };
  MakeOwned(model_->SelectedCellsSlot(), "DisjunctCells", 0, 0);
  MakeOwned(model_->SelectedRowsSlot(), "DisjunctRowSelect", 0, 0);
  MakeOwned(model_->ModifiedRowsSlot(), "ModifiedRows", 0, 0);
  MakeOwned(model_->DisabledRowsSlot(), "DisabledRows", 0, 0);
  MakeOwned(painter_->RowIndicatorSlot(), "RowIndicator");
  MakeOwned(painter_->BackGroundSlot(), "BackGround", this);
  painter_->ScrollHintWindowSlot() = MakeOwnedComponent<THTMLHintWindow>(this, "HintWindow");
  MakeOwned(model_->ControlListSlot(), "ControlList");
  MakeOwned(progressAppearance_, "ProgressAppearance")->OnChange = repaint;
  MakeOwned(syncGrid_, "SyncGrid", this);
  SetRowCount(10);
  SetBounds(Left(), Top(), 400, 250);

  MakeOwned(balloon_, "Balloon");
  MakeOwned(showModified_, "ShowModified")->OnChange = [this](fw::TObject* sender) { ShowModifiedChanged(sender); };

  if (auto* form = dynamic_cast<fw::TForm*>(AOwner); form != nullptr) input_->WatchOwnerForm(form);

  SetDefaultRowHeight(22);
  rememberedDefaultRowHeight_ = DefaultRowHeight();
  fixedCellColors_.From = 0xFFFFFF;
  fixedCellColors_.To = static_cast<fw::TColor>(fw::ColorToRGB(fw::clBtnFace));

  platform_ = ReadGridPlatformFlags();
  borderFrameColor_ = platform_.WinXP ? 0xB99D7F : 0x808080;
  ScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
  MakeOwned(model_->ColumnOrderSlot(), "ColumnOrder", 0, 0);
  MakeOwned(painter_->RowCheckBoxSlot(), "RowCheckBox");
  MakeOwned(model_->IgnoredColumnsSlot(), "IgnoredColumns", -1, -1);
  fw::TStringList* distinctValues = MakeOwned(model_->DistinctValuesSlot(), "DistinctValues");
  distinctValues->SetSorted(true);
  distinctValues->SetDuplicates(fw::dupIgnore);
  input_->RememberTopLeft();
  fw::TScrollBar* const cellScrollBar = MakeOwnedComponent<fw::TScrollBar>(this, "CellScrollBar");
  painter_->CellScrollBarSlot() = cellScrollBar;
  cellScrollBar->SetVisible(false);
  cellScrollBar->SetKind(fw::sbVertical);
  // Its window, like the filter lists' below, comes when a cell first shows it.
  fw::TControlStyle scrollBarStyle = cellScrollBar->ControlStyle();
  cellScrollBar->SetControlStyle(scrollBarStyle.Include(fw::csWindowAtShow));

  TGridInput::AnchorCursor = fw::crHandPoint;

  // Filtering, find and the search footer: the search bar with its handlers and settings, the filter with
  // its list settings, and the two pop-up lists of a filter row.
  model_->MakeFilterAndSearchObjects();
  // Sorting and grouping
  sortSettings_ = std::make_unique<TSortSettings>(this);
  grouping_ = std::make_unique<TGrouping>();
  // Drag and drop: settings, drag-scroll options, drop source, arrow markers and header image.
  exchange_->MakeDragDropObjects();
  // Mouse move and release: the release fires OnClick itself (fixed cells, ended selections), never the
  // framework's click of every release; the form size SizeWithForm starts from.
  fw::TControlStyle style = ControlStyle();
  style.Exclude(fw::csClickEvents);
  SetControlStyle(style);
  input_->RememberFormSize();
  // Hints, balloon tooltips and the focus window: the focus helper, the balloon's switch and, outside the
  // designer, the focus window.
  painter_->FocusHelperSlot() = std::make_unique<TFocusHelper>();
  balloon_->OnEnableChange = [this](fw::TObject*) { input_->BalloonEnableChanged(); };
  if (!ComponentState().Contains(fw::csDesigning)) painter_->FocusWindowSlot() = fw::Create<TGridFocusWindow>(this);
  // The editor kinds whose control comes with the grid make it, hidden and disabled until a cell needs it (only
  // the check box while designing).
  edit_->MakeKindEditors();
  // Cell selection: no row reported yet.
  model_->ForgetLastUpdateRow();
  // The editors of HTML cell controls and the transparent fixed-cell editors.
  edit_->MakeCellControlEditors();
}

TVxStringGrid::~TVxStringGrid() {
  CellStore().SetRevisionWatch(nullptr);
  // Hints, balloon tooltips and the focus window: none outlives the grid, and the thread hook forgets it.
  if (!ComponentState().Contains(fw::csDesigning)) DoneBalloon();
  HideFocusWindow();
  fw::FreeAndNil(painter_->FocusWindowSlot());
  FreeMetroScrollControls();
  input_->StopWatchingOwnerForm();
  painter_->StopDragScrollTimer();
  if (columnSize_->Save) {
    // A store that cannot be written loses the widths; the grid is freed all the same.
    try {
      SaveColumnSizes();
    } catch (const std::exception&) {
    }
  }
  // No contracted row stays in the hidden-row store. The nodes open all the same when a handler raises at the
  // rows' return (the current cell's, a notice's): nobody is left to hear it, and no exception leaves a
  // destructor. Whatever the expansion leaves in the store goes back to the cells below.
  if (GridHasNodes()) {
    try {
      ExpandAllNodes();
    } catch (...) {
    }
  }
  model_->ReturnHiddenRowObjects();
  FreeOwnedComponent(painter_->FooterPanelSlot(), "FooterPanel");
  FreeOwned(spareFont_, "SpareFont");
  FreeOwned(painter_->FloatingFooterSlot(), "FloatingFooter");
  FreeOwned(printSettings_, "PrintSettings");
  FreeOwned(htmlSettings_, "HTMLSettings");
  FreeOwned(controlLook_, "ControlLook");
  FreeOwned(navigation_, "Navigation");
  FreeOwned(columnSize_, "ColumnSize");
  FreeOwned(model_->CellNodeSlot(), "CellNode");
  FreeOwned(bands_, "Bands");
  FreeOwned(sizeWhileTyping_, "SizeWhileTyping");
  FreeOwned(mouseActions_, "MouseActions");
  FreeOwned(model_->ColumnHeadersSlot(), "ColumnHeaders");
  FreeOwned(painter_->HTMLPictureCacheSlot(), "HTMLPictureCache");
  FreeOwned(model_->SavedColWidthsSlot(), "SavedColWidths");
  FreeOwned(fixedFont_, "FixedFont");
  FreeOwned(activeCellFont_, "ActiveCellFont");
  FreeOwned(model_->RowHeadersSlot(), "RowHeaders");
  FreeOwned(model_->SwapListSlot(), "SwapList");
  FreeOwned(model_->LookupItemsSlot(), "LookupItems");
  FreeOwned(model_->SortIndexesSlot(), "SortIndexes");
  FreeOwned(model_->RowIndexesSlot(), "RowIndexes");
  FreeOwned(model_->UnsortWorkSlot(), "UnsortWork");
  FreeOwned(model_->MergedColumnsSlot(), "MergedColumns");
  FreeOwned(model_->SelectedCellsSlot(), "DisjunctCells");
  FreeOwned(model_->SelectedRowsSlot(), "DisjunctRowSelect");
  FreeOwned(model_->ModifiedRowsSlot(), "ModifiedRows");
  FreeOwned(model_->DisabledRowsSlot(), "DisabledRows");
  FreeOwned(painter_->RowIndicatorSlot(), "RowIndicator");
  FreeOwned(painter_->BackGroundSlot(), "BackGround");
  FreeOwnedComponent(painter_->ScrollHintWindowSlot(), "HintWindow");
  FreeOwned(model_->ControlListSlot(), "ControlList");
  FreeOwned(progressAppearance_, "ProgressAppearance");
  FreeOwned(syncGrid_, "SyncGrid");
  FreeOwned(balloon_, "Balloon");
  FreeOwned(showModified_, "ShowModified");
  FreeOwned(model_->ColumnOrderSlot(), "ColumnOrder");
  FreeOwned(painter_->RowCheckBoxSlot(), "RowCheckBox");
  FreeOwned(model_->IgnoredColumnsSlot(), "IgnoredColumns");
  FreeOwned(model_->DistinctValuesSlot(), "DistinctValues");
  FreeOwnedComponent(painter_->CellScrollBarSlot(), "CellScrollBar");
  // The system must not keep the drop target once the grid is gone.
  exchange_->RevokeDropTargetOfWindow();
  // Filtering, find and the search footer
  model_->FreeFilterAndSearchWindows();
}

void TVxStringGrid::SetSelectionColor(fw::TColor value) {
  selectionColor_ = value;
  Invalidate();
}

}  // namespace ui
