// The grid's looks, its sixteen style numbers, the face-colour appearance and following the system's
// colour scheme. Every preset writes only settings: the grid's colours, its control look, its fixed-cell
// colour set and its selection style; the painters read them.
#include <windows.h>

#include "framework/classes/component.h"
#include "ui/foundation/draw_utils.h"
#include "ui/foundation/style_detection.h"
#include "ui/foundation/theme_notifier.h"
#include "ui/dropdown/base/dropdown_edit.h"
#include "ui/grid/edit/grid_editing.h"
#include "ui/grid/string_grid.h"
#include "ui/grid/view/grid_painter.h"

namespace ui {

namespace {

constexpr fw::TColor kNotSet = fw::clNone;

fw::TColor Resolved(fw::TColor value) {
  return fw::IsSystemColor(value) ? static_cast<fw::TColor>(fw::ColorToRGB(value)) : value;
}

// The style each system scheme 0..9 maps to.
constexpr int kSchemeStyles[10] = {0, 1, 2, 3, 4, 9, 5, 13, 14, 15};

// The control look's hover and pressed colours, each pair From, To, MirrorFrom, MirrorTo, then the border
// (kNotSet leaves a border as it is).
struct TStateColors {
  fw::TColor from, to, mirrorFrom, mirrorTo, border;
};

void SetHoverAndDown(TControlLook* look, const TStateColors& hover, const TStateColors& down) {
  look->SetFixedGradientHoverFrom(hover.from);
  look->SetFixedGradientHoverTo(hover.to);
  look->SetFixedGradientHoverMirrorFrom(hover.mirrorFrom);
  look->SetFixedGradientHoverMirrorTo(hover.mirrorTo);
  if (hover.border != kNotSet) look->SetFixedGradientHoverBorder(hover.border);
  look->SetFixedGradientDownFrom(down.from);
  look->SetFixedGradientDownTo(down.to);
  look->SetFixedGradientDownMirrorFrom(down.mirrorFrom);
  look->SetFixedGradientDownMirrorTo(down.mirrorTo);
  if (down.border != kNotSet) look->SetFixedGradientDownBorder(down.border);
}

void SetSortHeaderColors(TSortSettings* sort, fw::TColor from, fw::TColor to, fw::TColor mirrorFrom,
                         fw::TColor mirrorTo) {
  sort->SetHeaderColor(from);
  sort->SetHeaderColorTo(to);
  sort->SetHeaderMirrorColor(mirrorFrom);
  sort->SetHeaderMirrorColorTo(mirrorTo);
}

// The control look's normal From and To as the grid's fixed set (the look writes them back into the set), or
// not set.
void LookFromFixed(TControlLook* look, const TFixedCellColors& set) {
  look->SetFixedGradientFrom(set.From);
  look->SetFixedGradientTo(set.To);
}

void LookFromToNotSet(TControlLook* look) {
  look->SetFixedGradientFrom(kNotSet);
  look->SetFixedGradientTo(kNotSet);
}

}  // namespace

void TGridPainter::SetFixedColorSet(fw::TColor from, fw::TColor to, fw::TColor mirrorFrom, fw::TColor mirrorTo) {
  TFixedCellColors& set = q.FixedCellColors();
  set.From = Resolved(from);
  set.To = Resolved(to);
  set.MirrorFrom = Resolved(mirrorFrom);
  set.MirrorTo = Resolved(mirrorTo);
}

void TGridPainter::ApplyLoadedLook() {
  if (look_ != glNRV) return;
  // The writer skips a look the grid already has.
  look_ = glCustom;
  q.SetLook(glNRV);
}

void TGridPainter::RegisterThemeWindow(bool on) {
  TThemeNotifier* notifier = GetThemeNotifier(&q);
  if (notifier == nullptr) return;
  if (on) {
    notifier->RegisterWindow(q.Handle());
  } else {
    notifier->UnRegisterWindow(q.Handle());
  }
}

void TVxStringGrid::SetLook(TGridLook Value) {
  if (Value == painter_->Look()) return;
  painter_->NoteLook(Value);
  TControlLook* look = ControlLook();
  if (Value != glCustom) {
    look->SetFixedGradientMirrorFrom(kNotSet);
    look->SetFixedGradientMirrorTo(kNotSet);
    look->SetFixedGradientFrom(kNotSet);
    look->SetFixedGradientTo(kNotSet);
    painter_->SetFixedColorSet(kNotSet, kNotSet, kNotSet, kNotSet);
    SortSettings()->SetHeaderColor(kNotSet);
  }
  switch (Value) {
    case glVista:
      ApplyStylePreset(10);
      painter_->NoteCurrentStyle(10);
      SetSelectionStyle(1);
      break;
    case glWin7:
      ApplyStylePreset(11);
      painter_->NoteCurrentStyle(11);
      SetSelectionStyle(2);
      break;
    case glOffice2007:
      ApplyStylePreset(4);
      painter_->NoteCurrentStyle(4);
      SetSelectionStyle(3);
      break;
    case glCustom:
      break;
    default:
      ApplyStyleToEditors(6);
      SetSelectionStyle(0);
      if (!Loading()) painter_->ApplyPlainLookColors(Value);
      break;
  }
  SetScrollType(ssNormal);
  SetBorderStyle(fw::bsSingle);
  SetBorderColor(0xB99D7F);
  Invalidate();
  if (!Loading()) RepaintFloatingFooter();
}

// The colours the looks without a style number of their own write (not while loading: stored colours win).
void TGridPainter::ApplyPlainLookColors(TGridLook Value) {
  TControlLook* look = q.ControlLook();
  const bool classicFamily = Value == glStandard || Value == glSoft || Value == glClassic;
  if (classicFamily) {
    q.SetFixedColor(fw::clBtnFace);
    SetFixedColorSet(fw::clBtnFace, kNotSet, kNotSet, kNotSet);
    look->SetFixedGradientFrom(fw::clBtnFace);
    look->SetFixedGradientTo(kNotSet);
  } else {
    SetFixedColorSet(fw::clWhite, fw::clBtnFace, kNotSet, kNotSet);
    look->SetFixedGradientFrom(fw::clWhite);
    look->SetFixedGradientTo(fw::clBtnFace);
  }
  q.SetGridFixedLineColor(0x808080);
  look->SetFixedGradientMirrorFrom(kNotSet);
  look->SetFixedGradientMirrorTo(kNotSet);
  q.SetGridLineColor(0xC0C0C0);

  if (classicFamily || Value == glListView) {
    q.ActiveCellColor = 0x808080;
    q.ActiveCellColorTo = kNotSet;
    q.SetSelectionColor(fw::clHighlight);
    q.SelectionTextColor = fw::clHighlightText;
    SetSearchFooterColors(fw::clBtnFace, fw::clBtnFace);
  } else if (Value == glNRV || Value == glXP) {
    q.ActiveCellColor = 0xEACAB6;
    q.ActiveCellColorTo = kNotSet;
    q.SetSelectionColor(0xEACAB6);
    q.SelectionColorTo = kNotSet;
    q.SelectionTextColor = fw::clBlack;
    look->SetFixedGradientFrom(fw::clWhite);
    look->SetFixedGradientTo(Value == glXP ? fw::clBtnFace : 0xC0C0C0);
    SetHoverAndDown(look, {0xCFD0D1, 0xBEC6C8, 0xBEC6C8, 0xABBCBF, kNotSet},
                    {0x868788, 0x737C7E, 0x737C7E, 0x627376, kNotSet});
    SetSearchFooterColors(look->FixedGradientFrom(), look->FixedGradientTo());
  }
}

void TGridPainter::SetPresetColors(fw::TColor activeFrom, fw::TColor activeTo, fw::TColor gridLines,
                                   fw::TColor fixedLines) {
  q.ActiveCellColor = activeFrom;
  q.ActiveCellColorTo = activeTo;
  q.SetGridLineColor(gridLines);
  q.SetGridFixedLineColor(fixedLines);
}

void TVxStringGrid::ApplyStylePreset(int Style) {
  // Every style starts from the plain selection, sort header and control look.
  SetSelectionColor(fw::clHighlight);
  SelectionColorTo = kNotSet;
  SelectionTextColor = fw::clHighlightText;
  SetSelectionStyle(0);
  SetSortHeaderColors(SortSettings(), kNotSet, kNotSet, kNotSet, kNotSet);
  ControlLook()->SetDefaults();

  switch (Style) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 6:
    case 7:
      painter_->ApplyXPStyle(Style);
      break;
    case 4:
    case 5:
    case 9:
      painter_->ApplyOffice2007Style(Style);
      break;
    case 10:
    case 11:
      painter_->ApplyWindowsStyle(Style);
      break;
    case 12:
      SetLook(glStandard);
      break;
    case 13:
    case 14:
    case 15:
      painter_->ApplyOffice2010Style(Style);
      break;
    default:
      // 8 and the unknown numbers: the plain start alone.
      break;
  }
  // Every style with a fixed-cell set of its own gives the search bar its colours.
  if (Style >= 0 && Style <= 15 && Style != 8 && Style != 12) {
    painter_->SetSearchFooterColors(FixedCellColors().From, FixedCellColors().MirrorTo);
  }
  Invalidate();
}

// Styles 0 to 2 (the XP look in blue, olive and silver), 3 and 6 (the XP look in white and in the button face)
// and 7 (the white fixed cells with the XP selection, in the look the grid has).
void TGridPainter::ApplyXPStyle(int Style) {
  TControlLook* look = q.ControlLook();
  TFixedCellColors& set = q.FixedCellColors();
  switch (Style) {
    case 0:
    case 1:
    case 2: {
      static constexpr fw::TColor kFrom[3] = {0xFCE1CB, 0xECE2E1, 0xCFF0EA};
      static constexpr fw::TColor kTo[3] = {0xE0A57D, 0xB39698, 0x8CC0B1};
      q.SetLook(glXP);
      SetFixedColorSet(kFrom[Style], kTo[Style], kNotSet, kNotSet);
      SetPresetColors(0x94E6FB, 0x1595EE, 0xC0C0C0, 0x808080);
      q.SetSelectionColor(0x94E6FB);
      q.SelectionColorTo = 0x1595EE;
      q.SelectionTextColor = fw::clBlack;
      LookFromFixed(look, set);
      break;
    }
    case 3:
      q.SetLook(glXP);
      set.From = 0xFFFFFF;
      set.To = 0xCCD4D8;
      SetPresetColors(0xD8D5D4, 0xD8D5D4, 0xC0C0C0, 0x808080);
      LookFromToNotSet(look);
      break;
    case 6:
      q.SetLook(glXP);
      q.SetLook(glXP);
      set.From = Resolved(fw::clBtnFace);
      set.To = Resolved(fw::clBtnFace);
      SetPresetColors(fw::clBtnFace, fw::clBtnFace, 0xC0C0C0, 0x808080);
      LookFromToNotSet(look);
      break;
    case 7:
      set.From = 0xFFFFFF;
      set.To = Resolved(fw::clBtnFace);
      SetPresetColors(0x94E6FB, 0x1595EE, 0xC0C0C0, 0x808080);
      LookFromToNotSet(look);
      break;
    default:
      break;
  }
}

// Styles 4, 5 and 9: the Office 2007 look in luna, obsidian and silver.
void TGridPainter::ApplyOffice2007Style(int Style) {
  TControlLook* look = q.ControlLook();
  TFixedCellColors& set = q.FixedCellColors();
  switch (Style) {
    case 4:
      q.SetLook(glOffice2007);
      set.From = 0xFBF9F6;
      set.To = 0xE8DBD2;
      SetPresetColors(0x9DD8F9, 0x5EC1F1, 0xF1EDEB, 0xD1BBA4);
      q.SetSelectionColor(0x5EC1F1);
      q.SelectionTextColor = fw::clBlack;
      LookFromFixed(look, set);
      SetHoverAndDown(look, {0xE4E2DF, 0xDBD3CD, 0xDBD3CD, 0xD2C5BC, 0xB79F87},
                      {0xE4C19D, 0xE4C19D, 0xE4C19D, 0xE4C19D, 0xE4C19D});
      q.SetSelectionStyle(3);
      break;
    case 5:
      q.SetLook(glOffice2007);
      SetFixedColorSet(0xF7F7F7, 0xDEDEDE, kNotSet, kNotSet);
      SetPresetColors(0x9DD8F9, 0x5EC1F1, 0xE5D7D0, 0x808080);
      q.SetSelectionColor(0x5EC1F1);
      q.SelectionTextColor = fw::clBlack;
      LookFromFixed(look, set);
      break;
    case 9:
      q.SetLook(glOffice2007);
      set.From = 0xF3F3F1;
      set.To = 0xCAC9C8;
      SetPresetColors(0x99CCFF, 0x699CFF, 0xE5D7D0, 0x808080);
      q.SetSelectionColor(0x95C7F5);
      q.SelectionTextColor = fw::clBlack;
      LookFromFixed(look, set);
      break;
    default:
      break;
  }
}

// Styles 10 and 11: the Vista and Windows 7 looks, with their hover, pressed and sort header colours.
void TGridPainter::ApplyWindowsStyle(int Style) {
  TControlLook* look = q.ControlLook();
  TFixedCellColors& set = q.FixedCellColors();
  if (Style == 10) {
    q.SetLook(glVista);
    SetFixedColorSet(0xFFFFFF, 0xFFFFFF, 0xFAF8F7, 0xF4F2F1);
    SetPresetColors(0xFDF8F1, 0xFCEFD5, 0xECECF0, 0xD4D2D1);
    q.SetSelectionColor(0xEACAB6);
    q.SelectionTextColor = fw::clBlack;
    set.HoverFrom = 0xFFF7E3;
    set.HoverTo = 0xFFF7E3;
    set.HoverMirrorFrom = 0xFFEDBD;
    set.HoverMirrorTo = 0xFBE7B7;
    set.HoverBorder = 0xE3C993;
    SetHoverAndDown(look, {set.HoverFrom, set.HoverTo, set.HoverMirrorFrom, set.HoverMirrorTo, set.HoverBorder},
                    {0xF9E4BC, 0xF9E4BC, 0xF7D68D, 0xF5D18A, 0xAE904F});
    look->SetFixedGradientMirrorFrom(set.MirrorFrom);
    look->SetFixedGradientMirrorTo(set.MirrorTo);
    SetSortHeaderColors(q.SortSettings(), 0xFCF9F2, 0xFCF9F2, 0xF9F1E1, 0xF6ECD8);
    LookFromToNotSet(look);
    q.SetSelectionStyle(1);
  } else {
    q.SetLook(glWin7);
    SetFixedColorSet(0xFDFCFA, 0xFAF0E6, 0xF4E6DC, 0xF7E9DD);
    SetPresetColors(0xFCEBDC, 0xFCDBC1, 0xECECF0, 0xD4D2D1);
    q.SetSelectionColor(0xEACAB6);
    q.SelectionTextColor = fw::clBlack;
    set.HoverFrom = 0xFDF8F3;
    set.HoverTo = 0xF9F3EF;
    set.HoverMirrorFrom = kNotSet;
    set.HoverMirrorTo = kNotSet;
    set.HoverBorder = 0xEEE8E3;
    SetHoverAndDown(look, {0xFEFBF8, 0xFAF2ED, 0xF4E4D7, 0xE8D2C1, kNotSet},
                    {0xF1E8DD, 0xF1E4D8, 0xECDBCF, 0xEDDCCF, 0xD5BCAA});
    SetSortHeaderColors(q.SortSettings(), 0xFCF9F2, 0xFCF9F2, 0xF9F1E1, 0xF6ECD8);
    LookFromToNotSet(look);
    q.SetSelectionStyle(2);
  }
}

// Styles 13 to 15: the Office 2010 look in blue, silver and black, one face colour for the whole fixed set.
void TGridPainter::ApplyOffice2010Style(int Style) {
  TControlLook* look = q.ControlLook();
  TFixedCellColors& set = q.FixedCellColors();
  static constexpr fw::TColor kFace[3] = {0xF5E7DA, 0xE8E3DF, 0x6A6A6A};
  static constexpr fw::TColor kFixedLines[3] = {0xC7B0A0, 0xBAB5B1, 0x444444};
  static constexpr fw::TColor kSortHeader[3] = {0xD6CEC7, 0xAAAAAA, 0xBABABA};
  const fw::TColor face = kFace[Style - 13];
  q.SetLook(glOffice2007);
  SetFixedColorSet(face, face, face, face);
  SetPresetColors(0x5BD5FF, 0x71EFFF, 0xC0C0C0, kFixedLines[Style - 13]);
  q.SetSelectionColor(0xFFDBB7);
  q.SelectionTextColor = fw::clBlack;
  set.HoverFrom = set.HoverTo = set.HoverMirrorFrom = set.HoverMirrorTo = set.HoverBorder = kNotSet;
  look->SetFixedGradientFrom(face);
  look->SetFixedGradientTo(face);
  look->SetFixedGradientMirrorFrom(face);
  look->SetFixedGradientMirrorTo(face);
  SetHoverAndDown(look, {0x6BDFFF, 0xAFEFFF, 0xAFEFFF, 0xE6FCFF, 0x3ABFE8},
                  {0x5BD5FF, 0x64E0FF, 0x64E0FF, 0x71EFFF, 0x308AC2});
  const fw::TColor sortHeader = kSortHeader[Style - 13];
  SetSortHeaderColors(q.SortSettings(), sortHeader, sortHeader, sortHeader, sortHeader);
  LookFromToNotSet(look);
  q.SetSelectionStyle(0);
}

void TVxStringGrid::ApplyStyle(int Style) {
  ApplyStylePreset(Style);
  // Stored after the preset: a look the preset sets brings a style number of its own, which must not
  // outlive the style asked for (editors made later take this number).
  painter_->NoteCurrentStyle(Style);
  ApplyStyleToEditors(Style);
  if (Style != 8 && ScrollType() == ssMetro) SetScrollType(ssNormal);
}

void TVxStringGrid::ApplyStyleColors(TControlFaceColors Colors) {
  painter_->NoteFaceColors(Colors);
  SetLook(glClassic);
  Flat = true;
  SetScrollType(ssMetro);

  const std::string fontName = GetDefaultFontName();
  SetFixedColor(Colors.HeaderFill);
  FixedFont()->SetColor(Colors.HeaderText);
  FixedFont()->SetName(fontName);
  SetColor(Colors.NormalFill);
  Font()->SetName(fontName);
  Font()->SetColor(Colors.NormalText);

  SetSelectionColor(Colors.DownFill);
  SelectionTextColor = Colors.DownText;
  SelectionColorTo = kNotSet;
  SetGridLineColor(0xE6E6E6);
  SetGridFixedLineColor(BrightenColor(Colors.HeaderFill, -20));
  SetBorderStyle(fw::bsNone);

  TControlLook* look = ControlLook();
  look->SetControlStyle(TControlStyle::csGlyph);
  const HINSTANCE module = ::GetModuleHandleA(nullptr);
  look->CheckedGlyph()->LoadFromResourceName(module, "metrocheckon");
  look->UnCheckedGlyph()->LoadFromResourceName(module, "metrocheckoff");
  look->RadioOffGlyph()->LoadFromResourceName(module, "metroradiooff");
  look->RadioOnGlyph()->LoadFromResourceName(module, "metroradioon");
  // The button editors take the button colours, the date editor also its border and metro look (at run time).
  if (!ComponentState().Contains(fw::csDesigning)) edit_->ApplyEditorFaceColors(Colors);
  look->SetFlatButton(true);
  FloatingFooter()->SetColor(Colors.HeaderFill);
  painter_->SetSearchFooterColors(Colors.HeaderFill, Colors.HeaderFill);
  CellNode()->SetNodeType(cnFlat);
  // The drop-down editors made so far take the record too.
  if (!ComponentState().Contains(fw::csDesigning)) edit_->ApplyDropDownEditorColors(Colors);
  Invalidate();
}

void TVxStringGrid::ThemeChanged() {
  if (ComponentState().Contains(fw::csDesigning)) return;
  const int scheme = GetCurrentStyle();
  if (scheme == painter_->LastScheme()) return;
  if (scheme >= 0 && scheme <= 9) ApplyStyle(kSchemeStyles[scheme]);
  painter_->SetLastScheme(scheme);
}

}  // namespace ui
