// TCellNode: how the string grid draws its tree of node rows (the node glyph, the tree lines, the indent of
// each level) and whether expanding one node contracts the others. Owned by the grid; it keeps a reference
// to the grid (as IGridSettingsOwner) that it does not own, to repaint it. GUI thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/classes/persistent.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/colors.h"

namespace ui {

class IGridSettingsOwner;

enum TNodeType : std::uint8_t { cnFlat, cn3D, cnGlyph, cnLeaf, cnXP };

class TCellNode : public fw::TPersistent {
 public:
  explicit TCellNode(IGridSettingsOwner* owner);
  ~TCellNode() override;

  // Another TCellNode: its settings and glyph copies, no repaint. Any other source is ignored.
  void Assign(fw::TPersistent* Source) override;

  fw::TColor Color() const { return color_; }
  void SetColor(fw::TColor value) { color_ = value; }
  // A change repaints the grid.
  TNodeType NodeType() const { return nodeType_; }
  void SetNodeType(TNodeType value);
  fw::TColor NodeColor() const { return nodeColor_; }
  void SetNodeColor(fw::TColor value) { nodeColor_ = value; }
  // The glyphs are owned; a write copies the given bitmap.
  fw::TBitmap* ExpandGlyph() { return expandGlyph_.get(); }
  void SetExpandGlyph(fw::TBitmap* value) { expandGlyph_->Assign(value); }
  fw::TBitmap* ContractGlyph() { return contractGlyph_.get(); }
  void SetContractGlyph(fw::TBitmap* value) { contractGlyph_->Assign(value); }
  // Expanding a node contracts every other expanded node first.
  bool ExpandOne() const { return expandOne_; }
  void SetExpandOne(bool value) { expandOne_ = value; }
  // These repaint the grid when they change.
  bool ShowTree() const { return showTree_; }
  void SetShowTree(bool value);
  bool ShowTreeFull() const { return showTreeFull_; }
  void SetShowTreeFull(bool value);
  // Pixels per node level.
  int NodeIndent() const { return nodeIndent_; }
  void SetNodeIndent(int value);
  fw::TColor TreeColor() const { return treeColor_; }
  void SetTreeColor(fw::TColor value);

 private:
  void Repaint();

  fw::TColor color_ = 0xC0C0C0;
  TNodeType nodeType_ = cnXP;
  fw::TColor nodeColor_ = 0;
  std::unique_ptr<fw::TBitmap> expandGlyph_ = std::make_unique<fw::TBitmap>();
  bool expandOne_ = false;
  std::unique_ptr<fw::TBitmap> contractGlyph_ = std::make_unique<fw::TBitmap>();
  IGridSettingsOwner* owner_;  // not owned
  bool showTree_ = true;
  bool showTreeFull_ = true;
  int nodeIndent_ = 12;
  fw::TColor treeColor_ = 0x808080;
};

}  // namespace ui
