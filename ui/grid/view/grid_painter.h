// TGridPainter: the string grid's painting part. It holds the state of a paint pass (the text width and
// unselected colours the content steps hand on, the focus window's move guard) and the drawing steps of a
// cell's content: text, HTML, graphics, buttons, progress bars, nodes and tree lines, the background
// picture, borders, the fixed cells' looks, sort indicators, filter buttons, the row indicator and the
// in-cell scroll bar; the measures of graphics and column sizing, the look and the presets' colours, zoom, the
// scroll messages and hints, the drag scroll's timer, the images and pictures cells show, and the drawing
// objects (the floating footer and its panel among them) the grid makes into its slots at their steps. The grid
// makes it first in its constructor and frees it last; it reaches the grid back through the grid's own members
// (virtual ones dispatch to a derived grid). Only the grid's painting and input files include this header. GUI
// thread only.
// Its members stand under "----" headings whose "defined in" lines name the files that define them (paths
// from ui/grid/, as string_grid.h gives them); the test member_homes_painter holds them true.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "framework/controls/control_types.h"
#include "framework/controls/grid_types.h"
#include "framework/graphics/colors.h"
#include "framework/graphics/geometry.h"
#include "ui/foundation/control_style.h"
#include "ui/foundation/flag_scope.h"
#include "ui/grid/core/cell_graphic.h"
#include "ui/grid/core/cell_properties.h"
#include "ui/grid/core/column_index.h"
#include "ui/grid/core/string_grid_types.h"
#include "ui/grid/view/footer_figures_seen.h"
#include "ui/grid/view/painted_mouse_state.h"

namespace fw {
class TBrush;
class TCanvas;
class TBitmap;
class TCustomImageList;
class TFont;
struct TMessage;
class TScrollBar;
class TTimer;
}

namespace ui {

class TVxStringGrid;
struct THTMLTextParams;
struct TCellVisuals;
struct TDirectSizing;
struct TGraphicPlacementInput;
class TGridFocusWindow;
class THTMLHintWindow;
class THTMLPictureCache;
class TBackGround;
class TFocusHelper;
class TTextWidthCache;
class TFloatingFooter;
class TFooterPanel;
class TPictureContainer;

// What a cell renderer drew (a test seam): a name, the rectangle and a distinguishing number.
using TCellPaintProbe = void (*)(const char* What, const fw::TRect& Where, int Value);

class TGridPainter {
 public:
  // defined in: view/grid_painter.cpp
  explicit TGridPainter(TVxStringGrid& grid);
  ~TGridPainter();
  TGridPainter(const TGridPainter&) = delete;
  TGridPainter& operator=(const TGridPainter&) = delete;

  // Told of the glyphs, frames, themed parts and shapes the renderers draw (a test seam; null in the
  // program): what was drawn, where, and a number that tells it apart (a style, state or colour). Public and
  // process-wide as the grid's other probes are: a test sets it around the paints it watches, whichever grid
  // paints them.
  static TCellPaintProbe CellPaintProbe;

  // ---- Where a cell's content goes: the rooms of its steps, the text's place and the graphic's ------------
  // defined in: view/cell_content.cpp view/cell_graphic_layout.cpp view/cell_text_drawing.cpp view/cell_text_place.cpp
  // defined in: view/fixed_cell_background.cpp view/node_glyph_drawing.cpp
  // The cell's graphic as the content steps make room for it: its alignments and size, and whether the cell's
  // text is drawn beside it.
  struct TGraphicRoom {
    TCellGraphic* graphic = nullptr;
    TCellVAlign vAlign = vaTop;
    TCellHAlign hAlign = haLeft;
    bool drawText = true;
    int height = 0;
    int width = 0;
  };
  TGraphicRoom PaintedGraphicRoom(TRealCol realCol, TDisplRow row);
  // Where a cell's text goes, in the steps the content painter takes room in; the painter lays the text out in
  // it and the hit tests of a text's links and form controls find them there. The content rectangle of the
  // shown base cell of an area; what the steps before the text leave of it (a fixed cell's hover look, the
  // cell's scroll bar, the row indicator, the always-visible buttons); the text step's inset of a fixed cell
  // inside its lines and of a scrolled cell by its position; the text's room inside the margins, beside the
  // graphic and right of the tree indent; and an HTML text's bounds in it, less a sort indicator and a
  // filter button.
  fw::TRect ShownContentRect(const fw::TPoint& base);
  fw::TRect TextStepRect(TDisplCol col, TRealCol realCol, TDisplRow row, const fw::TRect& content, bool fixed);
  fw::TRect ScrollBarRoom(TRealCol realCol, TDisplRow row, fw::TRect r);
  fw::TRect RowIndicatorRoom(TRealCol realCol, TDisplRow row, fw::TRect r);
  fw::TRect CellButtonsRoom(TRealCol realCol, TDisplRow row, fw::TRect r);
  fw::TRect TextInset(TRealCol realCol, TDisplRow row, fw::TRect r, bool fixed);
  fw::TRect TextRoom(TRealCol realCol, TDisplRow row, fw::TRect r, const TGraphicRoom& graphic);
  static fw::TRect HTMLTextBounds(const fw::TRect& text, bool sortIndicator, bool filterButton);
  bool ShowsFilterButton(TRealCol realCol, TDisplRow row);
  bool ShowsDropDownButton(TRealCol realCol, TDisplRow row);
  bool ShowsSpinButtons(TRealCol realCol, TDisplRow row);
  // The whole walk for the shown base cell of (col, row): the base cell, whether a text is drawn, its room and
  // the HTML bounds in it.
  struct TCellTextPlace {
    TDisplCol col{0};
    TRealCol realCol{0};
    TDisplRow row{0};
    bool drawn = false;
    fw::TRect text{};
    fw::TRect html{};
  };
  TCellTextPlace CellTextPlace(TDisplCol col, TDisplRow row);
  // What lays an HTML cell text out besides its bounds, for the painter and the hit tests alike: the cell's
  // image list, the grid's pictures, the word wrap, the reading order and the theme's window.
  void CellHTMLLayout(TRealCol realCol, TDisplRow row, THTMLTextParams& params);
  // The rectangle the graphic step receives from the cell's content rectangle: less a scroll-bar cell's bar,
  // moved by the row indicator and the tree lines' indent, grown by the border step, one lower in a fixed cell.
  fw::TRect GraphicArea(TDisplCol col, TRealCol realCol, TDisplRow row, const fw::TRect& content);
  // Where a node row's glyph stands in the node cell's rect, by the node look: what a click on it hits too.
  fw::TRect NodeGlyphBox(TDisplRow row, const fw::TRect& rect, bool contracted);
  // What the hover look leaves a fixed cell under the mouse: one pixel more at the bottom, less a drop-down
  // button the column shows at the right.
  fw::TRect FixedCellRoom(TDisplCol col, TRealCol realCol, TDisplRow row, fw::TRect r);
  bool FixedDropDownButtonShown(TRealCol realCol);
  // The width of the bar a scroll-bar cell shows at its right edge; 0 for other cells.
  int CellScrollBarWidth(TRealCol realCol, TDisplRow row);
  // Where a scroll-bar cell's bar stands in its content rectangle, painted and live.
  fw::TRect ScrollBarPlace(const fw::TRect& content);
  // Whether the row indicator stands in the cell, and whether the tree lines move its left edge.
  bool ShowsRowIndicator(TRealCol realCol, TDisplRow row);
  bool ShowsTreeLines(TRealCol realCol, TDisplRow row);
  // The layout as a cell is painted with it: a node row's graphic in column 0 takes its level x 12 + 4.
  TCellGraphic* GetPaintedGraphicLayout(TRealCol realCol, TDisplRow row, TCellVAlign& vAlign, TCellHAlign& hAlign,
                                        bool& drawText, int& height, int& width);
  // What places the cell's graphic in cell, the rectangle the graphic step receives, with the width of the text
  // drawn before it (+ 2, 0 for none).
  TGraphicPlacementInput GraphicPlacementInput(TRealCol realCol, TDisplRow row, const fw::TRect& cell,
                                               TCellVAlign vAlign, int textWidth);

  // ---- The text step: the text by its kind, its colours, the selection's outline and HTML -----------------
  // defined in: view/cell_text_drawing.cpp
  // A cell's content starts with no text drawn and the colours the cell shows unselected, which the text step
  // goes back to.
  void BeginCellContent(fw::TColor unselectedBrush, fw::TColor unselectedFont);
  // The width of the text the text step drew in the cell being painted (+ 2; 0 for none).
  int DrawnTextWidth() const { return drawnTextWidth_; }
  // The text step of the cell content, and its steps: the selection's colours (the link colour returned), the
  // selection's outline with its resize handle, and the text by its kind on one placed text run.
  void DrawCellText(fw::TCanvas* canvas, TDisplCol col, TDisplRow row, const fw::TRect& rect, fw::TGridDrawState state);
  fw::TColor ApplyTextSelectionColors(fw::TCanvas* canvas, int realCol, int row, bool normalColumn, bool fixed,
                                      fw::TGridDrawState state);
  void DrawSelectionOutline(fw::TCanvas* canvas, int col, int row, const fw::TRect& rect);
  struct TCellTextRun;
  void DrawHTMLCellText(TCellTextRun& t);
  void DrawRichCellText(TCellTextRun& t);
  void DrawUnicodeCellText(TCellTextRun& t);
  void DrawPlainCellText(TCellTextRun& t);
  // An HTML cell's text through the engine with the grid's pictures, blink phase and pressed button.
  void DrawCellHTML(fw::TCanvas* canvas, TDisplCol col, TRealCol realCol, TDisplRow row, THTMLTextParams& params);
  void KeepDrawnTextWidth(int width);

  // ---- Cell renderers: borders, graphics, buttons, progress bars, nodes, tree lines and background pictures ---
  // defined in: view/background_drawing.cpp view/cell_borders.cpp view/cell_graphic_drawing.cpp
  // defined in: view/cell_text_drawing.cpp view/node_glyph_drawing.cpp
  // The cell's own border lines on the sides its border query asks for.
  void DrawCellBorders(TRealCol realCol, TDisplRow row, const fw::TRect& rect);
  // Cell renderers: a cell's graphic on its placed rectangle (which it may change for the steps after it)
  // and the background picture inside a cell.
  void DrawCellGraphic(fw::TCanvas* canvas, TDisplCol col, TDisplRow row, fw::TRect& rect, TCellGraphic* graphic,
                       TCellVAlign vAlign, fw::TGridDrawState state);
  // The graphic's kinds by family, drawn where the placement put the graphic.
  struct TPlacedGraphic;
  void DrawGraphicImage(const TPlacedGraphic& g);
  void DrawGraphicCheck(const TPlacedGraphic& g);
  void DrawGraphicIndicator(const TPlacedGraphic& g);
  void DrawCellBackGroundFixed(fw::TCanvas* canvas, const fw::TRect& rect);
  void DrawCellBackGroundTiled(fw::TCanvas* canvas, TDisplCol col, TDisplRow row, const fw::TRect& rect);
  void DrawCellBackGroundGradient(fw::TCanvas* canvas, const fw::TRect& rect);
  // The node glyph of a node row's column 0 (shown at col), and the tree lines of the other rows there.
  void DrawNodeGlyph(fw::TCanvas* canvas, TDisplCol col, TDisplRow row, const fw::TRect& rect,
                     const TCellGraphic* graphic, fw::TGridDrawState state);
  void DrawTreeLines(fw::TCanvas* canvas, TDisplRow row, fw::TRect& rect);
  // The cell's number for a graphic; a text that is no number reads as 0.
  int CellIntegerOrZero(TRealCol realCol, TDisplRow row);
  double CellFloatOrZero(TRealCol realCol, TDisplRow row);
  void DrawRotatedCellText(fw::TCanvas* canvas, TRealCol realCol, TDisplRow row, const fw::TRect& cell, int angle);
  void DrawCellButton(fw::TCanvas* canvas, TRealCol realCol, TDisplRow row, const fw::TRect& cell,
                      const fw::TRect& inner, const fw::TRect& face, TCellGraphic* graphic, bool canEdit);
  void DrawCellProgress(fw::TCanvas* canvas, TRealCol realCol, TDisplRow row, fw::TRect rect, TCellGraphic* graphic);
  void PaintCellBackGroundPicture(fw::TCanvas* canvas, TDisplCol col, TRealCol realCol, TDisplRow row,
                                  const fw::TRect& r, fw::TGridDrawState state, bool fixed);

  // ---- Fixed cells and the steps beside the text: header looks, filter and sort buttons, the row indicator ---
  // defined in: view/cell_content.cpp view/cell_text_drawing.cpp view/fixed_cell_background.cpp
  // defined in: view/sort_indicator_drawing.cpp
  // The header cell's filter button: the drop-down's glyph for the column's state, or the built-in one.
  void DrawFilterButton(fw::TCanvas* canvas, TRealCol realCol, const fw::TRect& rect);
  bool FixedCellHovered(TDisplCol col, TDisplRow row);
  // The looks that paint fixed cells with gradients (and the hover look).
  bool GradientFixedLook() const;
  void PaintFixedCellBackground(fw::TCanvas* canvas, TDisplCol col, TRealCol realCol, TDisplRow row, fw::TRect& r,
                                fw::TColor colorTo, fw::TColor colorMirror, fw::TColor colorMirrorTo);
  void PaintListViewHeader(fw::TCanvas* canvas, TDisplCol col, TDisplRow row, const fw::TRect& r);
  // What a fixed cell's look edges leave the steps after them.
  fw::TRect FixedLookEdgesRoom(fw::TRect r) const;
  void PaintFixedLookEdges(fw::TCanvas* canvas, fw::TRect& r);
  bool SortHeaderCell(TDisplCol col, TRealCol realCol, TDisplRow row);
  // The sort indicator beside a header text: whether the cell shows one, and the indicator itself around
  // its centre (x, y).
  bool ShowsSortIndicator(TRealCol realCol, TDisplRow row);
  void DrawSortIndicator(fw::TCanvas* canvas, TRealCol realCol, int x, int y);
  // The always-visible drop-down and spin buttons the cell's real column and row ask for; r loses their width.
  void PaintAlwaysVisibleButtons(fw::TCanvas* canvas, TRealCol realCol, TDisplRow row, fw::TRect& r);
  // A scroll-bar cell's bar, drawn at its right edge from the cell's range and position; r loses its width.
  void PaintCellScrollBar(fw::TCanvas* canvas, TRealCol realCol, TDisplRow row, fw::TRect& r);
  // The row indicator in column 0 of the current row; the width it moved the left edge by (0 when none).
  int PaintRowIndicator(fw::TCanvas* canvas, TRealCol realCol, TDisplRow row, fw::TRect& r);

  // ---- Cell visuals: the steps of a resolve, the fixed-cell test, the face colours and the frame ----------
  // defined in: view/cell_text_drawing.cpp view/cell_visuals.cpp
  // The steps of the grid's cell visuals (ResolveCellVisuals) over one resolve under way: the cell's own
  // properties, the grid's, bands' and fixed areas' colours, the fixed cells' look, the colour events, and the
  // selection on one set of brush, font, state and colours (selectable: with the row, column and range
  // selection).
  struct TVisualsResolve;
  void ApplyOwnLook(TVisualsResolve& r);
  void ApplyAreaColors(TVisualsResolve& r);
  void ApplyFixedLook(TVisualsResolve& r);
  void ApplyColorEvents(TVisualsResolve& r);
  void ApplySelection(TVisualsResolve& r, bool selectable, fw::TBrush* brush, fw::TFont* font,
                      fw::TGridDrawState& state, TCellVisuals& colors);
  // Fixed by the cell's fixed query or by lying in the fixed columns or rows.
  bool IsFixedForDrawing(TDisplCol displayCol, TRealCol realCol, TDisplRow row);
  bool FaceColorsSet() const;
  // Draws the frame in BorderColor.
  void DrawBorderFrame();

  // ---- A paint pass's marks: the focus window's move, the drag scroll's directions and the column stretch ---
  // defined in: view/column_sizing.cpp view/drag_scroll.cpp
  // Moving the focus window makes position messages of its own, which the thread hook passes back: whether
  // the grid moves it now, and the mark held while it does.
  bool MovingFocusWindow() const { return movingFocusWindow_; }
  [[nodiscard]] FlagScope FocusWindowMove() { return FlagScope(movingFocusWindow_); }
  // The directions the drag scroll last ran in; a drag-over's new ones replace them, the last ones returned.
  int DragScrollDirections() const { return dragScrollDirections_; }
  int ReplaceDragScrollDirections(int directions);
  // The column stretch: whether one runs now (the mark held while it does), and whether one ran.
  bool Stretching() const { return stretching_; }
  [[nodiscard]] FlagScope StretchRun() { return FlagScope(stretching_); }
  void NoteStretchDone() { stretchDone_ = true; }
  bool StretchDone() const { return stretchDone_; }
  // What sizes and count changes do with ColumnSize.Stretch: StretchColumn(ColumnSize.StretchColumn) when
  // that column is one the grid has (a stored column a smaller ColCount took away stretches nothing).
  void StretchStoredColumn();

  // ---- Measuring a cell graphic ---------------------------------------------------------------------------
  // defined in: view/cell_graphics.cpp
  // One measure of a cell graphic for the screen and for paper. Paper's target area and scale; none: the
  // screen, where the text and full-alignment rules apply.
  struct TGraphicPaper {
    int Width;
    int Height;
    double Scale;
  };
  void MeasureCellGraphic(TRealCol col, TDisplRow row, const TGraphicPaper* paper, int& width, int& height);
  // The two rules of a graphic's size, for a cell that has a graphic and a text or none.
  void MeasureScreenGraphic(const TCellGraphic& graphic, TRealCol col, TDisplRow row, bool noText, int& width,
                            int& height);
  void MeasurePrintedGraphic(const TCellGraphic& graphic, TRealCol col, TDisplRow row, bool noText,
                             const TGraphicPaper& paper, int& width, int& height);

  // ---- Column sizing --------------------------------------------------------------------------------------
  // defined in: view/auto_sizing.cpp view/grid_cell_queries.cpp
  // Column sizing: the width tables of the sizing under way (none outside one), through which its cells' texts
  // are measured, and the widths a sizing of many columns measured ahead, row by row (none outside one).
  TTextWidthCache* SizingWidths() const { return sizingWidths_; }
  void SetSizingWidths(TTextWidthCache* widths) { sizingWidths_ = widths; }
  TDirectSizing* SizingDirect() const { return sizingDirect_; }
  void SetSizingDirect(TDirectSizing* direct) { sizingDirect_ = direct; }
  // The rows measured, whether a column's plain cells may be measured directly from the grid font's table, and
  // such a cell's width (false when the cell must go through the cell queries).
  void SizingRows(TDisplRow& firstRow, TDisplRow& lastRow);
  bool DirectSizingColumn(TRealCol realCol);
  bool DirectCellWidth(TRealCol realCol, TDisplRow row, int& width);
  // Whether the column's filter list holds an entry, for painting, sizing and the header's click zone: the
  // list itself (GetColumnFilter) reads every row, this stops at the first value. With OnGetColumnFilter the
  // handler has the last word, so the list is built.
  bool ColumnHasFilterValues(TRealCol col);

  // ---- Looks and style presets ----------------------------------------------------------------------------
  // defined in: view/grid_search_footer.cpp view/look_presets.cpp
  // Looks and style presets: the fixed cells' colour set, a plain look's colours, a preset's colours and the
  // search bar's (none before the footer exists).
  void SetFixedColorSet(fw::TColor from, fw::TColor to, fw::TColor mirrorFrom, fw::TColor mirrorTo);
  void ApplyPlainLookColors(TGridLook Value);
  void SetPresetColors(fw::TColor activeFrom, fw::TColor activeTo, fw::TColor gridLines, fw::TColor fixedLines);
  void SetSearchFooterColors(fw::TColor color, fw::TColor colorTo);
  // The style presets' colour sets (ApplyStyle), by look family.
  void ApplyXPStyle(int style);
  void ApplyOffice2007Style(int style);
  void ApplyWindowsStyle(int style);
  void ApplyOffice2010Style(int style);
  // The look (Look), the style number last applied (CurrentStyle) and the face colours (FaceColors), which the
  // grid's look and style writers set.
  TGridLook Look() const { return look_; }
  void NoteLook(TGridLook look) { look_ = look; }
  int CurrentStyle() const { return currentStyle_; }
  void NoteCurrentStyle(int style) { currentStyle_ = style; }
  const TControlFaceColors& FaceColors() const { return faceColors_; }
  void NoteFaceColors(const TControlFaceColors& colors) { faceColors_ = colors; }
  // The look glNRV read while loading kept the stored colours; at the end of loading its own are applied.
  void ApplyLoadedLook();
  // The grid's window told of theme changes by the theme notifier (AutoThemeAdapt), or no longer.
  void RegisterThemeWindow(bool on);
  // The scheme ThemeChanged last saw; 10 until it first runs.
  int LastScheme() const { return lastScheme_; }
  // The text-drawing flag VAlignment stands for: DT_TOP, DT_VCENTER or DT_BOTTOM.
  UINT VAlignmentFlag() const { return vAlignmentFlag_; }
  void SetVAlignmentFlag(UINT flag) { vAlignmentFlag_ = flag; }
  void SetLastScheme(int scheme) { lastScheme_ = scheme; }

  // ---- Zoom and the cursor --------------------------------------------------------------------------------
  // Zoom and the cursor: the level Zoom reached (-10..10), whether a zoom runs now (the mark held while it does),
  // and the grid cursor that cell cursors come back to.
  int ZoomLevel() const { return zoomLevel_; }
  void SetZoomLevel(int level) { zoomLevel_ = level; }
  bool Zooming() const { return zooming_; }
  [[nodiscard]] FlagScope ZoomRun() { return FlagScope(zooming_); }
  fw::TCursor GridCursor() const { return gridCursor_; }
  void SetGridCursor(fw::TCursor cursor) { gridCursor_ = cursor; }

  // ---- Scrolling, the scroll hint and the drag scroll's timer ---------------------------------------------
  // defined in: view/drag_scroll.cpp view/grid_search_footer.cpp view/scroll_messages.cpp
  // Scrolling: the grid's scroll messages, the scroll hint, the fixed background's cells under a picture (taken
  // before and after scrolling) and their repaint, an in-cell scroll bar's messages, the editor over a check box
  // and the drag scroll's timer.
  void WMHScroll(fw::TMessage& Message);
  void WMVScroll(fw::TMessage& Message);
  void WMGetDlgCode(fw::TMessage& Message);
  void ShowScrollHint(const std::string& text, int number);
  void HideScrollHint();
  fw::TGridRect FixedBackgroundCells();
  void RepaintFixedBackground(const fw::TGridRect& before, bool thumbTracking);
  bool CellScrollBarMessage(fw::TMessage& Message);
  void HideEditorOverCheckBox();
  // The drag auto-scroll's timer while one runs (owned by the grid, so that it never outlives it), and its end.
  fw::TTimer*& DragScrollTimerSlot() { return dragScrollTimer_; }
  fw::TTimer* DragScrollTimerObject() const { return dragScrollTimer_; }
  void StopDragScrollTimer();
  // The scroll hint's window (which the size hint shows in too) and the in-cell scroll bar: the grid makes and
  // frees them (and forgets one freed elsewhere); null while none.
  THTMLHintWindow*& ScrollHintWindowSlot() { return scrollHintWindow_; }
  THTMLHintWindow* ScrollHintWindow() const { return scrollHintWindow_; }
  bool ScrollHintShown() const { return scrollHintShown_; }
  fw::TScrollBar*& CellScrollBarSlot() { return cellScrollBar_; }
  // The search bar's accelerators; true when the character ran one of its buttons.
  bool SearchFooterDialogChar(fw::TMessage& Message);

  // ---- Notifications, the frame, the focus window and the drawing objects ---------------------------------
  // defined in: view/grid_notify.cpp
  // The grid's notifications and its frame's painting.
  void WMNotify(fw::TMessage& Message);
  void WMNCPaint(fw::TMessage& Message);
  // The focus window; null for a grid made at design time. The grid makes and frees it.
  TGridFocusWindow* FocusWindow() const { return focusWindow_; }
  TGridFocusWindow*& FocusWindowSlot() { return focusWindow_; }
  // The drawing objects the grid makes and frees at their steps of its order: the shared row-selection box that
  // column 0 shows while MouseActions.HotmailRowSelect is on, the pictures HTML cells load from file and web
  // addresses, the row indicator's bitmap, the background settings and the focus helper.
  std::unique_ptr<TCellGraphic>& RowCheckBoxSlot() { return rowCheckBox_; }
  TCellGraphic* RowCheckBox() const { return rowCheckBox_.get(); }
  std::unique_ptr<THTMLPictureCache>& HTMLPictureCacheSlot() { return htmlPictureCache_; }
  THTMLPictureCache* HTMLPictureCache() const { return htmlPictureCache_.get(); }
  std::unique_ptr<fw::TBitmap>& RowIndicatorSlot() { return rowIndicator_; }
  std::unique_ptr<TBackGround>& BackGroundSlot() { return backGround_; }
  std::unique_ptr<TFocusHelper>& FocusHelperSlot() { return focusHelper_; }
  // The floating footer's settings and its panel, which the grid makes and frees at their steps.
  std::unique_ptr<TFloatingFooter>& FloatingFooterSlot() { return floatingFooter_; }
  TFloatingFooter* FloatingFooter() const { return floatingFooter_.get(); }
  TFooterPanel*& FooterPanelSlot() { return footerPanel_; }
  TFooterPanel* FooterPanel() const { return footerPanel_; }
  // What the footer's figures were last worked out from (view/footer_figures_seen.h).
  TFooterFiguresSeen& FooterFiguresSeen() { return footerFiguresSeen_; }
  // The images and pictures cells show, the program's (not owned; forgotten when freed).
  fw::TCustomImageList*& GridImagesSlot() { return gridImages_; }
  fw::TCustomImageList* GridImages() const { return gridImages_; }
  TPictureContainer*& PictureContainerSlot() { return pictureContainer_; }
  TPictureContainer* PictureContainer() const { return pictureContainer_; }
  // What the painters show of the mouse, which the input handling writes (view/painted_mouse_state.h).
  TPaintedMouseState& Mouse() { return mouse_; }

 private:
  TVxStringGrid& q;
  int drawnTextWidth_ = 0;
  fw::TColor unselectedBrush_ = kColorNotSet;
  fw::TColor unselectedFont_ = kColorNotSet;
  bool movingFocusWindow_ = false;
  int dragScrollDirections_ = 0;
  bool stretching_ = false;
  bool stretchDone_ = false;
  TTextWidthCache* sizingWidths_ = nullptr;
  TDirectSizing* sizingDirect_ = nullptr;
  int lastScheme_ = 10;
  UINT vAlignmentFlag_ = DT_TOP;
  int zoomLevel_ = 0;
  bool zooming_ = false;
  fw::TCursor gridCursor_ = fw::crDefault;
  TGridFocusWindow* focusWindow_ = nullptr;
  THTMLHintWindow* scrollHintWindow_ = nullptr;
  bool scrollHintShown_ = false;
  fw::TScrollBar* cellScrollBar_ = nullptr;
  std::unique_ptr<TCellGraphic> rowCheckBox_;
  std::unique_ptr<THTMLPictureCache> htmlPictureCache_;
  std::unique_ptr<fw::TBitmap> rowIndicator_;
  std::unique_ptr<TBackGround> backGround_;
  std::unique_ptr<TFocusHelper> focusHelper_;
  TGridLook look_ = glXP;
  int currentStyle_ = 6;
  TControlFaceColors faceColors_;
  fw::TTimer* dragScrollTimer_ = nullptr;
  std::unique_ptr<TFloatingFooter> floatingFooter_;
  TFooterPanel* footerPanel_ = nullptr;
  TFooterFiguresSeen footerFiguresSeen_;
  fw::TCustomImageList* gridImages_ = nullptr;
  TPictureContainer* pictureContainer_ = nullptr;
  TPaintedMouseState mouse_;
};

}  // namespace ui
