// The colour picker drop-down: construction, selection, the pop-up controls of each style and the edit area.
#include "ui/dropdown/colour/color_picker_dropdown.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>

#include "framework/classes/paired_scope.h"
#include "framework/controls/control_types.h"
#include "ui/dropdown/base/dropdown_form.h"
#include "ui/dropdown/core/fire_event.h"

namespace ui {

namespace {

struct TBasicColor {
  const char* Caption;
  fw::TColor Color;
};

constexpr TBasicColor kBasicColors[] = {
    {"Black", 0x000000}, {"Maroon", 0x000080}, {"Green", 0x008000},   {"Olive", 0x008080},
    {"Navy", 0x800000},  {"Purple", 0x800080}, {"Teal", 0x808000},    {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},   {"Lime", 0x00FF00},    {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},  {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00},   {"White", 0xFFFFFF},
};

}  // namespace

void TColorItem::Assign(fw::TPersistent* Source) {
  auto* source = dynamic_cast<TColorItem*>(Source);
  if (source == nullptr) {
    fw::TCollectionItem::Assign(Source);
    return;
  }
  SetCaption(source->Caption());
  SetColor(source->Color());
  enabled_ = source->enabled_;
  hint_ = source->hint_;
}

TVxColorPickerDropDown::TVxColorPickerDropDown(fw::TComponent* AOwner) : TVxItemPickerDropDown(AOwner) {}

TVxColorPickerDropDown::~TVxColorPickerDropDown() { destroying_ = true; }

void TVxColorPickerDropDown::AfterConstruction() {
  TVxItemPickerDropDown::AfterConstruction();
  colors_ = std::make_unique<TColorItems>(this);
  colors_->OnChange = [](fw::TObject*) {};
  SetEditorEnabled(false);
  SetDropDownEnabled(true);
  SetDropDownHeight(200);
  DropDownHeader()->SetVisible(false);
  DropDownFooter()->SetVisible(false);
  SetCursor(fw::crArrow);
  // The pop-up form came with the base's construction, before this class could add its control.
  if (DropDownForm() != nullptr) CreateStyleControl();
}

// ---- selection ----

void TVxColorPickerDropDown::AsOneSelection(const std::function<void()>& Change) {
  selection_.Run(Change, [this] {
    ReportWhenWhole(&OnSelect, [this] { dropdown::FireEvent(dropdown::Completed(), OnSelect, this); });
  });
}

void TVxColorPickerDropDown::SetItemIndex(int Value) {
  if (colors_ == nullptr || Value >= colors_->Count()) return;
  AsOneSelection([this, Value] {
    itemIndex_ = Value;
    if (Value >= 0) selectedColor_ = colors_->Items(Value)->Color();
    Invalidate();
  });
}

void TVxColorPickerDropDown::SetSelectedColor(fw::TColor Value) {
  if (Value == selectedColor_) return;
  AsOneSelection([this, Value] {
    selectedColor_ = Value;
    bool found = false;
    for (int i = 0; i < colors_->Count() && !found; ++i) {
      if (colors_->Items(i)->Color() == Value) {
        SetItemIndex(i);
        found = true;
      }
    }
    // A colour of no item leaves no item selected: the old item's caption would name another colour.
    if (!found) itemIndex_ = -1;
    Invalidate();
  });
}

void TVxColorPickerDropDown::SetShowText(bool Value) {
  if (Value == showText_) return;
  showText_ = Value;
  Invalidate();
}

void TVxColorPickerDropDown::AddBasicColors() {
  for (const TBasicColor& basic : kBasicColors) {
    TColorItem* item = colors_->Add();
    item->SetCaption(basic.Caption);
    item->SetColor(basic.Color);
  }
}

void TVxColorPickerDropDown::SetColorSelectionStyle(TColorSelectionStyle Value) {
  if (Value == style_) return;
  style_ = Value;
  if (ComponentState().Contains(fw::csDesigning)) return;
  // The size the pop-up had when it last closed belongs to the other style's control.
  SetUserSize(-1, -1);
  PrepareStyle();
  SizeDropDownForm();
  fw::TWinControl* control = style_ == csList ? selector_ : StyleControl();
  if (control != nullptr) control->SetAlign(fw::alClient);
  if (DropDownForm() != nullptr) DropDownForm()->Invalidate();
}

// ---- the pop-up controls ----

fw::TWinControl* TVxColorPickerDropDown::StyleControl() const {
  switch (style_) {
    case csList:
      return selector_;
    case csDiscrete:
      return discrete_;
    case csColorCube:
      return cube_;
    case csSpectrum:
      return spectrum_;
  }
  return nullptr;
}

void TVxColorPickerDropDown::CreateDropDownForm() {
  TVxCustomDropDown::CreateDropDownForm();
  // During the base's construction this class's state is not made yet: AfterConstruction adds the control.
  if (DropDownForm() != nullptr && colors_ != nullptr) CreateStyleControl();
}

void TVxColorPickerDropDown::CreateStyleControl() {
  switch (style_) {
    case csList:
      CreateSelector();
      break;
    case csDiscrete:
      CreateDiscrete();
      break;
    case csColorCube:
      CreateCube();
      break;
    case csSpectrum:
      CreateSpectrum();
      break;
  }
}

void TVxColorPickerDropDown::CreateSelector() {
  if (DropDownForm() == nullptr) return;
  if (MakeSelector(stColor)) selector_->UpdateLayout();
  selector_->SetBounds(0, 0, selector_->Width(), selector_->Height());
  selector_->SetColor(DropDownColor());
  SetControl(selector_);
}

void TVxColorPickerDropDown::CreateDiscrete() {
  if (DropDownForm() == nullptr) return;
  if (discrete_ == nullptr) {
    discrete_ = fw::Create<TCustomColorSelector>(this);
    discrete_->SetParent(DropDownForm());
    discrete_->LoadDefaultColors();
  }
  discrete_->SetBounds(0, 0, discrete_->Width(), discrete_->Height());
  discrete_->SetColor(DropDownColor());
  discrete_->ArrangeColorBoxes();
  SetControl(discrete_);
}

void TVxColorPickerDropDown::CreateCube() {
  if (DropDownForm() == nullptr) return;
  if (cube_ == nullptr) {
    cube_ = fw::Create<TVxColorCubePanel>(this);
    cube_->SetParent(DropDownForm());
  }
  cube_->SetBounds(0, 0, cube_->Width(), cube_->Height());
  cube_->SetColor(DropDownColor());
  SetControl(cube_);
}

void TVxColorPickerDropDown::CreateSpectrum() {
  if (DropDownForm() == nullptr) return;
  if (spectrum_ == nullptr) {
    spectrum_ = fw::Create<TVxColorSpectrumPanel>(this);
    spectrum_->SetParent(DropDownForm());
  }
  spectrum_->SetBounds(0, 0, spectrum_->Width(), spectrum_->Height());
  spectrum_->SetColor(DropDownColor());
  SetControl(spectrum_);
}

void TVxColorPickerDropDown::FillList() {
  FillSelector(columns_, layout_, [this](TSelectorItems* Items) {
    for (int i = 0; i < colors_->Count(); ++i) {
      const TColorItem* source = colors_->Items(i);
      TSelectorItem* item = Items->Add();
      item->SetCaption(source->Caption());
      item->SetColor(source->Color());
      item->SetHint(source->Hint());
    }
    selector_->SetColorBoxHeight(colorBoxHeight_);
    selector_->SetColorBoxWidth(colorBoxWidth_);
  }, true);
}

void TVxColorPickerDropDown::PrepareStyle() {
  CreateStyleControl();
  fw::TWinControl* control = StyleControl();
  if (control != nullptr) {
    fw::TWinControl* all[] = {selector_, discrete_, cube_, spectrum_};
    for (fw::TWinControl* other : all) {
      if (other != nullptr && other != control) other->SetVisible(false);
    }
    // A panel gives itself its size below and the pop-up is sized from it: the alignment to the pop-up
    // that the control took when it became the pop-up control would otherwise undo it at once.
    if (style_ != csList) control->SetAlign(fw::alNone);
    switch (style_) {
      case csList:
        FillList();
        if (OnDrawColor) {
          selector_->OnDrawItem = [this](fw::TObject*, fw::TCanvas* Canvas, fw::TRect R, int Index) {
            dropdown::FireEvent(dropdown::Completed(), OnDrawColor, this, Canvas, R, Index);
          };
        } else {
          selector_->OnDrawItem = nullptr;
        }
        break;
      case csDiscrete:
        // The box of the value the pop-up opens with is no choice of the user's: the panel takes it untold.
        discrete_->OnSelect = nullptr;
        discrete_->SetSelectedColor(selectedColor_);
        discrete_->ArrangeColorBoxes();
        discrete_->OnSelect = [this](fw::TObject*) { PanelChosen(discrete_->SelectedColor(), !internalCall_); };
        discrete_->SetItemColorStyle(SelectionColorStyle());
        discrete_->SetVisible(true);
        break;
      case csColorCube:
        cube_->SetSelectedColor(selectedColor_);
        cube_->BuildCube();
        cube_->ResetCube();
        cube_->OnSelect = [this](fw::TObject*) { PanelChosen(cube_->SelectedColor(), true); };
        cube_->SetVisible(true);
        break;
      case csSpectrum:
        spectrum_->SetSelectedColor(selectedColor_);
        spectrum_->LayoutSpectrum();
        spectrum_->OnSelect = [this](fw::TObject*) { PanelChosen(spectrum_->SelectedColor(), true); };
        spectrum_->SetVisible(true);
        break;
    }
  }
  oldColor_ = selectedColor_;
  oldIndex_ = itemIndex_;
}

void TVxColorPickerDropDown::BeforeDropDown() {
  TVxCustomDropDown::BeforeDropDown();
  PrepareStyle();
}

void TVxColorPickerDropDown::SizeDropDownForm() {
  TDropDownForm* form = DropDownForm();
  if (style_ == csList) {
    if (selector_ == nullptr) {
      TVxCustomDropDown::SizeDropDownForm();
      return;
    }
    selector_->SetAlign(fw::alNone);
    const SIZE panel = selector_->GetPanelSize();
    const int width = DropDownWidth() < 1 ? panel.cx : selector_->Width();
    const int height = DropDownHeight() < 1 ? panel.cy : selector_->Height();
    selector_->SetBounds(selector_->Left(), selector_->Top(), width, height);
    TVxCustomDropDown::SizeDropDownForm();
    if (form != nullptr && selector_->VertScrollBar()->IsScrollBarVisible()) {
      // Room for the scroll bar beside the colours, border included: a list narrower than its colours
      // would add a horizontal scroll bar too.
      const int fits = panel.cx + 2 * DropDownBorderWidth() + GetSystemMetrics(SM_CXVSCROLL);
      const int grown = std::max(form->Width() + GetSystemMetrics(SM_CXVSCROLL), fits);
      form->SetBounds(form->Left(), form->Top(), grown, form->Height());
    }
    return;
  }
  if (form == nullptr) return;
  fw::TWinControl* control = StyleControl();
  const bool shown = control != nullptr && control->Visible();
  const int width = shown ? control->Width() + 2 * DropDownBorderWidth() : Width();
  int height = 2 * DropDownBorderWidth();
  if (DropDownHeader()->Visible()) height += DropDownHeader()->Height();
  if (DropDownFooter()->Visible()) height += DropDownFooter()->Height();
  if (shown) height += control->Height();
  form->SetBounds(form->Left(), form->Top(), width, height);
}

void TVxColorPickerDropDown::PlaceDropDownControl() {
  TVxCustomDropDown::PlaceDropDownControl();
  if (DropDownForm() != nullptr) DropDownForm()->SetGripSizing(style_ == csList);
  // The list opens showing the current colour.
  if (style_ == csList && selector_ != nullptr && itemIndex_ >= 0) selector_->ScrollItemInView(itemIndex_);
}

void TVxColorPickerDropDown::RestoreOpeningValue() {
  // The panel's own choice of the box is the control's: made as the control's own step, it closes nothing.
  if (style_ == csDiscrete && discrete_ != nullptr) InternalCall([this] { discrete_->SetSelectedColor(oldColor_); });
  // Both halves of the value: a colour no item has is no item, so the item alone would keep the browsed colour.
  AsOneSelection([this] {
    SetSelectedColor(oldColor_);
    if (itemIndex_ != oldIndex_) SetItemIndex(oldIndex_);
  });
}

void TVxColorPickerDropDown::DropDownFormDestroyed() {
  TVxCustomDropDown::DropDownFormDestroyed();
  if (destroying_) return;
  selector_ = nullptr;
  discrete_ = nullptr;
  cube_ = nullptr;
  spectrum_ = nullptr;
}

void TVxColorPickerDropDown::ItemChosen() {
  // A choice of the user closes the list also when a handler raises on the way: the chosen item is the value.
  const fw::PairedScope close([this] {
    if (!internalCall_) HideDropDown(false);
  });
  SetItemIndex(selector_->ItemIndex());
}

void TVxColorPickerDropDown::PanelChosen(fw::TColor Color, bool Close) {
  // A colour chosen on a panel closes the pop-up also when a handler raises on the way.
  const fw::PairedScope close([this, Close] {
    if (Close) HideDropDown(false);
  });
  AsOneSelection([this, Color] {
    SetSelectedColor(Color);
    SetItemIndex(-1);
  });
}

// ---- the edit area ----

void TVxColorPickerDropDown::GetColorText(std::string& Text) {
  if (style_ == csList && itemIndex_ >= 0 && itemIndex_ < colors_->Count()) {
    Text = colors_->Items(itemIndex_)->Caption();
    return;
  }
  char buffer[64];
  const COLORREF rgb = static_cast<COLORREF>(fw::ColorToRGB(selectedColor_));
  const unsigned r = GetRValue(rgb);
  const unsigned g = GetGValue(rgb);
  const unsigned b = GetBValue(rgb);
  switch (valueText_) {
    case cvtHex:
      std::snprintf(buffer, sizeof buffer, "%.6X", static_cast<unsigned>(selectedColor_));
      break;
    case cvtWebName:
      std::snprintf(buffer, sizeof buffer, "#%.6X", static_cast<unsigned>(selectedColor_));
      break;
    case cvtRGB:
      std::snprintf(buffer, sizeof buffer, "Red:%u,Green:%u,Blue:%u", r, g, b);
      break;
    case cvtHTML:
      std::snprintf(buffer, sizeof buffer, "#%.2X%.2X%.2X", r, g, b);
      break;
    default:
      buffer[0] = '\0';
      break;
  }
  Text = buffer;
}

void TVxColorPickerDropDown::DrawFocusedText() {
  TVxCustomDropDown::DrawFocusedText();
  DrawSelectedColor();
}

void TVxColorPickerDropDown::DrawSelectedColor() {
  if (colors_ == nullptr) return;
  DrawOnWindowDC([&](fw::TCanvas* canvas) {
    const fw::TRect r{1, 1, Width() - DropDownButtonWidth() - 2, Height() - 2};
    if (dropdown::FireEvent(dropdown::Completed(), OnDrawSelectedColor, this, canvas, r)) return;
    if (selectedColor_ == fw::clNone) return;
    const int top = r.Top + (Height() - colorBoxHeight_) / 2;
    const fw::TRect swatch{r.Left + 4, top, r.Left + 4 + colorBoxWidth_, top + colorBoxHeight_};
    RECT box{swatch.Right + 4, r.Top, r.Right, r.Bottom};
    const bool focused = Focused();
    const fw::TColor back = focused ? fw::TColor{fw::clHighlight} : Color();
    canvas->Brush()->SetStyle(fw::bsSolid);
    // What the edit painted of its own text (a program's, a grid editor's colour name) stays under the swatch and
    // its text; the focus frame drawn around the edit's text stays.
    const bool framed = focused && !EditorEnabled() && FocusDraw();
    canvas->Brush()->SetColor(back);
    canvas->FillRect(framed ? fw::TRect{3, 3, showText_ ? box.left : r.Right, Height() - 3}
                            : fw::TRect{r.Left, r.Top, showText_ ? box.left : r.Right, r.Bottom});
    canvas->Pen()->SetColor(fw::clBlack);
    canvas->Brush()->SetColor(selectedColor_);
    canvas->Rectangle(swatch);
    if (!showText_) return;
    std::string text;
    GetColorText(text);
    canvas->Font()->Assign(Font());
    canvas->Brush()->SetColor(back);
    canvas->FillRect(fw::TRect{box.left, box.top, box.right, box.bottom});
    canvas->Font()->SetColor(focused && !EditorEnabled() ? fw::TColor{fw::clHighlightText} : Font()->Color());
    SetBkMode(canvas->Handle(), TRANSPARENT);
    DrawTextA(canvas->Handle(), text.c_str(), static_cast<int>(text.size()), &box,
              DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
  });
}

}  // namespace ui
