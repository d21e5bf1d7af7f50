// The tree in column 0: the glyph of a node row (in the node settings' look) with the tree line through it,
// and the tree lines of the rows under the nodes.
#include <windows.h>

#include <algorithm>

#include "framework/graphics/canvas.h"
#include "ui/foundation/draw_utils.h"
#include "ui/grid/core/cell_graphic_placement.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/model/grid_model.h"
#include "ui/grid/view/grid_painter.h"
#include "ui/grid/view/cell_glyphs.h"

namespace ui {

namespace {

// The node looks' glyph resources: the leaf 16 x 16, the XP box 9 x 9; the drawn box 8 x 8, flat 9 x 9 outlined.
constexpr int kLeafGlyph = 16;
constexpr int kXPGlyph = 9;
constexpr int kNodeBox = 8;
constexpr int kFlatNodeBox = 9;

}  // namespace

// Both the drawing and NodeGlyphRect take the box from here, so a change moves them together. With
// rect.Left 0, row indent 20 and node indent 20, start is 20 - 10 - 4 = 6: a leaf spans 6 to 22,
// an XP box 10 to 19.
fw::TRect TGridPainter::NodeGlyphBox(TDisplRow row, const fw::TRect& rect, bool contracted) {
  TCellNode* node = q.CellNode();
  const int start = rect.Left + q.NodeIndent(row.Index()) - node->NodeIndent() / 2 - 4;
  const int middle = (rect.Top + rect.Bottom) / 2;
  const TNodeType type = node->NodeType();
  fw::TBitmap* expandGlyph = node->ExpandGlyph();
  fw::TBitmap* contractGlyph = node->ContractGlyph();
  if (type == cnLeaf) return fw::TRect{start, middle - 6, start + kLeafGlyph, middle - 6 + kLeafGlyph};
  if (type == cnXP) return fw::TRect{start + 4, middle - 5, start + 4 + kXPGlyph, middle - 5 + kXPGlyph};
  // Both bitmaps must be filled; with either one empty the type falls through to the drawn box.
  // DrawNodeGlyph repeats this test as userGlyphs, and the two must agree.
  if (type == cnGlyph && !expandGlyph->Empty() && !contractGlyph->Empty()) {
    const fw::TBitmap* glyph = contracted ? contractGlyph : expandGlyph;
    const int top = middle - glyph->Height() / 2;
    return fw::TRect{start, top, start + glyph->Width(), top + glyph->Height()};
  }
  const int side = type == cnFlat ? kFlatNodeBox : kNodeBox;
  return fw::TRect{start + 4, middle - 4, start + 4 + side, middle - 4 + side};
}

// Gives an empty rect for a row without a node. The tree belongs to real column 0, so its
// displayed place is looked up first.
fw::TRect TVxStringGrid::NodeGlyphRect(TDisplRow row) {
  const TCellGraphic* node = model_->NodeGraphicOf(row);
  if (node == nullptr) return fw::TRect{};
  return painter_->NodeGlyphBox(row, PlacedCellGraphic(DisplOf(TRealCol{0}), row).inner, node->CellBoolean);
}

// The tree line goes down first so that the glyph lies over it. The graphic's CellBoolean is true
// for a contracted node.
void TGridPainter::DrawNodeGlyph(fw::TCanvas* canvas, TDisplCol col, TDisplRow nodeRow, const fw::TRect& rect,
                                 const TCellGraphic* graphic, fw::TGridDrawState state) {
  const int row = nodeRow.Index();
  TCellNode* node = q.CellNode();
  const int indent = node->NodeIndent();
  const int x0 = rect.Left + q.NodeIndent(row);
  const bool contracted = graphic->CellBoolean;
  const int middle = (rect.Top + rect.Bottom) / 2;
  const bool normalRow = row >= q.TBaseGrid::FixedRows() && row < q.RowCount() - q.FixedFooters();

  // 1. The tree line through the node.
  if (node->ShowTree() && normalRow) {
    canvas->Pen()->SetColor(node->TreeColor());
    canvas->Pen()->SetWidth(1);
    // The same x as in DrawTreeLines, so that the strokes of neighbouring rows meet; change both
    // together. Left 0, row indent 40 and node indent 20 give 40 - 20 + 10 + 2 = 32.
    const int x = x0 - indent + indent / 2 + 2;
    const int own = q.NodeIndent(row);
    if (row + 1 < q.RowCount()) {
      const int next = q.NodeIndent(row + 1);
      // The lower half is drawn while the next row is indented, except below a contracted node
      // whose next row is shallower, say 20 after 40, where the branch ends.
      if (next > 0 && !(contracted && next < own)) DrawLine(canvas, x, middle, x, rect.Bottom);
    }
    // The upper stroke needs a previous row at least as deep, and stops 6 pixels down.
    if (row > 0 && q.NodeIndent(row - 1) >= own) DrawLine(canvas, x, rect.Top, x, rect.Top + 6);
  }

  // 2. The box's place and background.
  const int start = x0 - indent / 2 - 4;
  // Read before the branches below change the brush, since this colour is put back at the end. A
  // selected row replaces it with the selection colour.
  fw::TColor background = canvas->Brush()->Color();
  if (background == kColorNotSet) background = q.FixedCols() > 0 ? q.FixedColor() : q.Color();
  // Disjunct row selection is asked of the model, in addition to the draw state, and leaves the
  // fixed columns out.
  const bool disjunctRow = q.MouseActions()->DisjunctRowSelect() && q.Options().Contains(fw::goRowSelect) &&
                           q.Model().ShownRowSelected(TDisplRow{row}) && col.Index() >= q.FixedCols();
  if (q.ShowSelection && (state.Contains(fw::gdSelected) || disjunctRow)) background = q.SelectionColor();

  // 3. The glyph by the node type.
  const TNodeType type = node->NodeType();
  fw::TBitmap* expandGlyph = node->ExpandGlyph();
  fw::TBitmap* contractGlyph = node->ContractGlyph();
  const bool userGlyphs = type == cnGlyph && !expandGlyph->Empty() && !contractGlyph->Empty();
  // Fills a face from the glyph's start to the cell's right edge, with light left and top edges
  // and grey right and bottom ones. Each LineTo continues from the last point, so the order
  // matters. The node box itself is drawn by the last branch below.
  if (type == cn3D) {
    const fw::TRect face{start, rect.Top, rect.Right, rect.Bottom};
    canvas->Brush()->SetColor(node->Color());
    canvas->FillRect(face);
    canvas->Pen()->SetColor(fw::clWhite);
    DrawLine(canvas, face.Left, face.Bottom - 1, face.Left, face.Top);
    canvas->LineTo(face.Right - 1, face.Top);
    canvas->Pen()->SetColor(0x808080);
    canvas->LineTo(face.Right - 1, face.Bottom - 1);
    canvas->LineTo(face.Left, face.Bottom - 1);
  }
  // The glyph where a click finds it too (HitsNodeGlyph).
  const fw::TRect glyphBox = NodeGlyphBox(nodeRow, rect, contracted);
  if (type == cnLeaf) {
    canvas->Brush()->SetColor(background);
    DrawGlyphResource(canvas, contracted ? "ASGLEAFCLOSE" : "ASGLEAFOPEN", glyphBox.Left, glyphBox.Top);
  } else if (type == cnXP) {
    DrawGlyphResource(canvas, contracted ? "XPNODEC" : "XPNODEO", glyphBox.Left, glyphBox.Top);
  } else if (userGlyphs) {
    fw::TBitmap* glyph = contracted ? contractGlyph : expandGlyph;
    // The bitmap belongs to the node settings, so its transparency is put back after drawing.
    const bool wasTransparent = glyph->Transparent();
    glyph->SetTransparent(true);
    ReportCellPaint("node glyph", glyphBox, contracted ? 1 : 0);
    canvas->Draw(glyphBox.Left, glyphBox.Top, glyph);
    glyph->SetTransparent(wasTransparent);
  } else {
    // Stays 8 x 8 even for the flat type, whose outline uses the 9 x 9 glyphBox; the two share
    // their top left corner.
    const fw::TRect box{glyphBox.Left, glyphBox.Top, glyphBox.Left + kNodeBox, glyphBox.Top + kNodeBox};
    ReportCellPaint("node box", glyphBox, contracted ? 1 : 0);
    canvas->Brush()->SetColor(node->Color());
    if (type == cnFlat) {
      canvas->Pen()->SetColor(node->NodeColor());
      canvas->Rectangle(glyphBox);
      // Both strokes cross at offset 4, the middle of the 9 pixel box. The vertical one is added
      // only when contracted, turning the minus into a plus.
      DrawLine(canvas, box.Left + 2, box.Top + 4, box.Left + 7, box.Top + 4);
      if (contracted) DrawLine(canvas, box.Left + 4, box.Top + 2, box.Left + 4, box.Top + 7);
    } else {
      canvas->FillRect(box);
      RECT edge = box.ToRECT();
      // The plain box has no sign: raised means contracted, sunken means expanded.
      DrawEdge(canvas->Handle(), &edge, contracted ? BDR_RAISEDINNER : BDR_SUNKENINNER, BF_RECT | BF_SOFT);
    }
  }
  // Otherwise the caller's canvas would be left with the node colour in some branches.
  canvas->Brush()->SetColor(background);
}

// Moves rect.Left past the row's indent, so the caller gets back the area to the right of the
// tree; cellLeft keeps the old edge for placing the lines.
void TGridPainter::DrawTreeLines(fw::TCanvas* canvas, TDisplRow treeRow, fw::TRect& rect) {
  const int row = treeRow.Index();
  TCellNode* node = q.CellNode();
  const int indent = node->NodeIndent();
  const int cellLeft = rect.Left;
  const int rowIndent = q.NodeIndent(row);
  rect.Left = cellLeft + rowIndent;
  canvas->Pen()->SetColor(node->TreeColor());
  canvas->Pen()->SetWidth(1);
  const int x = cellLeft + rowIndent - indent + indent / 2 + 2;
  const int y = (rect.Top + rect.Bottom) / 2;
  auto levelOf = [this](int r) { return q.RowNodeLevel(TDisplRow{r}); };
  const int level = levelOf(row);
  const bool lastRow = row + 1 >= q.RowCount();
  // The last row counts as followed by level 0, which makes the outer lines end in it.
  const int nextLevel = lastRow ? 0 : levelOf(row + 1);
  if (level > 0) DrawLine(canvas, x, y, node->ShowTreeFull() ? rect.Right : cellLeft + rowIndent + 4, y);
  switch (q.GetNodeLine(row)) {
    case 1: DrawLine(canvas, x, rect.Top, x, y); break;
    case 2: DrawLine(canvas, x, rect.Top, x, rect.Bottom + 4); break;
    default: break;
  }
  // Line i stands at x - indent * i: only those inside the cell are visited, however deep a row says it is.
  const long long inCell = indent > 0 ? (static_cast<long long>(x) - cellLeft) / indent : (level > 0 ? 1 : 0);
  // Left 0, indent 20, row indent 60 and level 3 give x 52 and 52 / 20 = 2 lines, at 32 and 12. A
  // level of 1000 at the same x still loops twice.
  const int shownLevels = static_cast<int>(std::clamp<long long>(inCell, 0, level));
  for (int i = 1; i <= shownLevels; ++i) {
    const int lx = x - indent * i;
    if (nextLevel > 0) {
      DrawLine(canvas, lx, rect.Top, lx, rect.Bottom + 4);
    } else {
      DrawLine(canvas, lx, rect.Top, lx, y);
      // When no tree row follows, each outer line stops at the middle and is joined to the line on
      // its right, closing the branch. The outermost level gets no such join.
      if (i < level) DrawLine(canvas, lx, y, x - indent * (i - 1), y);
    }
  }
}

}  // namespace ui
