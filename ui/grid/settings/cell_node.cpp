/*
 * Holds the tree drawing settings of the grid's node rows and asks the owner for a repaint when
 * one of the guarded setters really changes a value. Assign writes the fields directly and so
 * bypasses that path.
 */
#include "ui/grid/settings/cell_node.h"

#include "ui/grid/settings/grid_settings_owner.h"

namespace ui {

TCellNode::TCellNode(IGridSettingsOwner* owner) : owner_(owner) {}

TCellNode::~TCellNode() = default;

void TCellNode::Assign(fw::TPersistent* Source) {
  auto* source = dynamic_cast<TCellNode*>(Source);
  if (source == nullptr) return;
  color_ = source->color_;
  expandOne_ = source->expandOne_;
  nodeType_ = source->nodeType_;
  nodeColor_ = source->nodeColor_;
  nodeIndent_ = source->nodeIndent_;
  // Copies the image into this object's own bitmap, so pointers handed out by ExpandGlyph stay
  // valid. owner_ is left alone: each object keeps its own grid.
  expandGlyph_->Assign(source->expandGlyph_.get());
  contractGlyph_->Assign(source->contractGlyph_.get());
  showTree_ = source->showTree_;
  showTreeFull_ = source->showTreeFull_;
  treeColor_ = source->treeColor_;
}

void TCellNode::Repaint() {
  // Without an owner the setters just store.
  if (owner_ != nullptr) owner_->RepaintGrid();
}

void TCellNode::SetNodeType(TNodeType value) {
  if (nodeType_ == value) return;
  nodeType_ = value;
  Repaint();
}

void TCellNode::SetShowTree(bool value) {
  if (showTree_ == value) return;
  showTree_ = value;
  Repaint();
}

void TCellNode::SetShowTreeFull(bool value) {
  if (showTreeFull_ == value) return;
  showTreeFull_ = value;
  Repaint();
}

void TCellNode::SetNodeIndent(int value) {
  if (nodeIndent_ == value) return;
  nodeIndent_ = value;
  Repaint();
}

void TCellNode::SetTreeColor(fw::TColor value) {
  if (treeColor_ == value) return;
  treeColor_ = value;
  Repaint();
}

}  // namespace ui
