// A control's attached caption label: fifteen positions around the control, the arithmetic that places the
// label in each, and TAttachedLabel, the label with its settings that a control keeps and forwards its own
// changes to. The combo box with columns, the date-time picker and the drop-down edits share them. GUI
// thread only.
#pragma once

#include <functional>
#include <string>

#include "framework/graphics/font.h"
#include "framework/graphics/geometry.h"

namespace fw {
class TComponent;
class TLabel;
class TWinControl;
}  // namespace fw

namespace ui {

enum TLabelPosition {
  lpLeftTop, lpLeftCenter, lpLeftBottom, lpTopLeft, lpBottomLeft, lpLeftTopLeft, lpLeftCenterLeft,
  lpLeftBottomLeft, lpTopCenter, lpBottomCenter, lpRightTop, lpRightCenter, lpRighBottom, lpTopRight,
  lpBottomRight
};

// The label's top left for a control at Control (in the parent's coordinates), the label's caption
// TextWidth pixels wide and the label itself LabelWidth x LabelHeight, Margin pixels apart. The left-hand
// positions leave the caption's width (not the label's) plus the margin before the control; centring
// truncates, so a label wider or higher than the control stands out by equal parts (the odd pixel on the
// leading side).
fw::TPoint AttachedLabelPlace(TLabelPosition Position, const fw::TRect& Control, int TextWidth, int LabelWidth,
                              int LabelHeight, int Margin);

// Moves Label to its place by Position beside a control at Control, its caption measured in its own font.
void PlaceAttachedLabel(fw::TLabel& Label, TLabelPosition Position, const fw::TRect& Control, int Margin);

// The label a control carries beside it, made on the first caption and owned by the control (as a component)
// while this object holds it. The control forwards its parent, bounds, enabled, visible, font and focus
// changes, its loading end and its removal notices; the label follows.
class TAttachedLabel {
 public:
  // Clicked(false) for a click on the label, Clicked(true) for a double click.
  TAttachedLabel(fw::TWinControl* Control, std::function<void(bool Double)> Clicked);
  ~TAttachedLabel();
  TAttachedLabel(const TAttachedLabel&) = delete;
  TAttachedLabel& operator=(const TAttachedLabel&) = delete;

  fw::TLabel* Label() const { return label_; }
  // Reads empty while there is no label; the first write makes it.
  std::string Caption() const;
  void SetCaption(const std::string& Value);
  TLabelPosition Position() const { return position_; }
  void SetPosition(TLabelPosition Value);
  int Margin() const { return margin_; }
  void SetMargin(int Value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool Value);
  // On: the label stays enabled whatever the control's state (the control repaints itself).
  bool AlwaysEnabled() const { return alwaysEnabled_; }
  void SetAlwaysEnabled(bool Value);
  // The label's own font; ignored while the control follows its parent's font.
  fw::TFont* Font() { return &font_; }
  void SetFont(fw::TFont* Value);
  // On: the label turns bold while the control has the focus.
  bool FocusLabel = false;
  // Whether the label shows the control's font (decided when loading ends).
  bool FollowsFont() const { return followsFont_; }

  // Places the label and gives it its font, transparency and the control's visibility.
  void Update();
  void ParentChanged();
  void BoundsChanged();
  void EnabledChanged();
  void VisibleChanged();
  void ParentFontChanged();
  void FontChanged();
  void FocusChanged(bool Focused);
  void Loaded();
  // A removal notice: the label is forgotten when it is the component going.
  void Forget(fw::TComponent* Component);
  // Frees the label now (the control's destructor calls it while the control is whole).
  void Release();

 private:
  void Create();
  bool Loading() const;

  fw::TWinControl* control_;
  std::function<void(bool)> clicked_;
  fw::TLabel* label_ = nullptr;
  fw::TFont font_;
  TLabelPosition position_ = lpLeftTop;
  int margin_ = 4;
  bool transparent_ = false;
  bool alwaysEnabled_ = false;
  bool followsFont_ = false;
};

}  // namespace ui
