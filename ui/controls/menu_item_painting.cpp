/*
 * Measures and paints the items of styled menus. The entry points first gather item, host, styler
 * and canvas in an ItemPaint; when that fails they leave the item alone. DrawItem then works from
 * back to front: background layers, highlight, glyph, arrow, caption, shortcut and the window's
 * frame. Each item paints only its own slice of gradients and pictures laid out over the whole
 * menu, so neighbours join without a seam. Measuring and drawing share the tests for side bar,
 * shortcut text and note lines, and must go on agreeing on them.
 */
#include "ui/controls/menu_item_painting.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "framework/actions/action_list.h"
#include "framework/controls/draw_text.h"
#include "framework/forms/form.h"
#include "framework/forms/screen.h"
#include "framework/menus/menu.h"
#include "framework/rtl/ansicase.h"
#include "framework/rtl/arith.h"
#include "framework/rtl/syslocale.h"
#include "ui/controls/main_menu.h"
#include "ui/controls/menu_painters.h"
#include "ui/controls/menu_style_host.h"
#include "ui/controls/menu_styler.h"
#include "ui/controls/menu_window_shape.h"
#include "ui/controls/popup_menu.h"
#include "ui/foundation/draw_utils.h"
#include "ui/foundation/gdip_brushes.h"
#include "ui/foundation/gdip_graphics.h"
#include "ui/foundation/gdip_objects.h"

namespace ui {

namespace {

// The system call behind MenuItemRectService; the code here asks for item rectangles through that
// service and not directly.
BOOL MenuItemRectNow(HWND window, HMENU menu, UINT position, RECT* rect) {
  return GetMenuItemRect(window, menu, position, rect);
}

// A bit above the low byte of a shortcut, which holds the key code, so it can be tested without
// disturbing the key.
constexpr fw::TShortCut kWinKey = 0x200;

using fw::TMenuItem;
using fw::TRect;

// The top items of a popup menu also have the root list as parent, so the menu itself must be a
// bar too.
bool IsBarItem(TMenuItem* item) {
  const fw::TMenu* menu = item->GetParentMenu();
  return menu != nullptr && menu->IsMenuBar() && item->Parent() == menu->Items();
}

// Parent items above the item, the menu's root list counted, minus one.
int Depth(TMenuItem* item) {
  // Starts at -1 so that the root list counts as nothing: a bar item or a popup's top item gets 0,
  // an item in a bar item's drop-down 1, one in its sub-menu 2.
  int depth = -1;
  for (TMenuItem* parent = item->Parent(); parent != nullptr; parent = parent->Parent()) ++depth;
  return depth;
}

bool IsFirstLevel(TMenuItem* item) {
  const fw::TMenu* menu = item->GetParentMenu();
  // On a bar, depth 0 is the bar itself, so the first drop-down has depth 1; a popup's own window
  // already has depth 0.
  return menu != nullptr && Depth(item) == (menu->IsMenuBar() ? 1 : 0);
}

// The first visible item below parent, null when none is visible.
TMenuItem* FirstVisible(TMenuItem* parent) {
  for (int i = 0; i < parent->Count(); ++i) {
    if (parent->Items(i)->Visible()) return parent->Items(i);
  }
  return nullptr;
}

bool InFirstVisibleDropDown(TMenuItem* item) {
  const fw::TMenu* menu = item->GetParentMenu();
  // The direct parent must be the bar's first visible item, so sub-menus deeper in that drop-down
  // do not count.
  return menu != nullptr && menu->IsMenuBar() && item->Parent() == FirstVisible(menu->Items());
}

// A break on the item or on a visible one before it puts the item beyond the first column. Hidden
// items are passed over because the Win32 menu does not hold them.
bool InLaterColumn(TMenuItem* item) {
  TMenuItem* parent = item->Parent();
  if (item->Break() != fw::mbNone) return true;
  if (parent == nullptr) return false;
  for (int i = 0; i < item->MenuIndex(); ++i) {
    TMenuItem* before = parent->Items(i);
    if (before->Visible() && before->Break() != fw::mbNone) return true;
  }
  return false;
}

bool SideBarShown(TCustomVxMenuStyler* styler, TMenuItem* item) {
  TSideBar* bar = styler->SideBar();
  // Bar items are ruled out before the level is looked at, so viAnyLevel means any drop-down.
  if (!bar->Visible() || IsBarItem(item)) return false;
  switch (bar->VisibleIn()) {
    case viFirstVisible: return InFirstVisibleDropDown(item);
    case viFirstLevel: return IsFirstLevel(item);
    case viAnyLevel: return true;
  }
  return false;
}

// MeasureMenuItem widens the item, DrawItem moves its left edge and DrawDropDownBackground paints
// the bar by this same test. If one of them used another, captions would run into the bar or leave
// a gap.
bool InSideBarColumn(TCustomVxMenuStyler* styler, TMenuItem* item) {
  return SideBarShown(styler, item) && !InLaterColumn(item);
}

// The caption's lines: the main line and, with notes shown, the note lines after each backslash-n.
std::vector<std::string> CaptionLines(const std::string& caption, bool showNotes) {
  std::vector<std::string> lines;
  // The result has at least one entry on either path, even for an empty caption, so callers may
  // read the first line unchecked.
  if (!showNotes) return {caption};
  size_t start = 0;
  // Looks for the two characters backslash and n, not for a line feed, hence the step of 2. In
  // Save\nAll the match is at 4 and the next line starts at 6, giving Save and All.
  for (size_t at = caption.find("\\n"); at != std::string::npos; at = caption.find("\\n", start)) {
    lines.push_back(caption.substr(start, at - start));
    start = at + 2;
  }
  lines.push_back(caption.substr(start));
  return lines;
}

// Null for other menu classes; DrawGlyph then draws the normal image in its disabled state.
fw::TCustomImageList* DisabledImagesOf(fw::TMenu* menu) {
  if (auto* main = dynamic_cast<TVxMainMenu*>(menu)) return main->DisabledImages();
  if (auto* popup = dynamic_cast<TVxPopupMenu*>(menu)) return popup->DisabledImages();
  return nullptr;
}

// The font of a drop-down item while measuring (the canvas font stays when every choice says system).
void MeasuringFont(fw::TCanvas* canvas, TCustomVxMenuStyler* styler, bool bar) {
  if (bar) {
    if (!styler->RootItem()->UseSystemFont()) canvas->Font()->Assign(styler->RootItem()->Font());
    return;
  }
  // The styler's own font goes before the highlighted item's, which counts only while the styler
  // uses the system font.
  if (!styler->UseSystemFont()) {
    canvas->Font()->Assign(styler->Font());
  } else if (!styler->SelectedItem()->UseSystemFont()) {
    canvas->Font()->Assign(styler->SelectedItem()->Font());
  }
}

void MakeBold(fw::TFont* font) {
  fw::TFontStyles style = font->Style();
  font->SetStyle(style.Include(fw::fsBold));
}

std::string KeyName(UINT key) {
  // GetKeyNameText expects the scan code from bit 16 upwards, so the virtual key is mapped to its
  // scan code and shifted there.
  LONG lParam = static_cast<LONG>(MapVirtualKeyA(key, 0) << 16);
  // Bit 24 marks an extended key. Without it keys such as Insert or the arrows would get the names
  // of their keypad twins; Backspace, Enter and the modifiers are named by their plain scan codes.
  if (key != VK_BACK && key != VK_RETURN && key != VK_SHIFT && key != VK_CONTROL && key != VK_MENU) {
    lParam |= 0x1000000;
  }
  char name[64] = {};
  const int length = GetKeyNameTextA(lParam, name, sizeof(name));
  // A failed call gives length 0 and so an empty name.
  std::string text(name, static_cast<size_t>(std::max(length, 0)));
  // Key names may come in capitals: PAGE UP becomes Page up. A one-letter name is left alone.
  if (text.size() > 1) text = text.substr(0, 1) + fw::AnsiLowerCase(text.substr(1));
  const size_t bracket = text.find('(');
  // The lowering above also took the letter after a bracket, which gets its capital back: Key
  // (pad) becomes Key (Pad).
  if (bracket != std::string::npos && bracket + 1 < text.size()) {
    text = text.substr(0, bracket + 1) + fw::AnsiUpperCase(text.substr(bracket + 1, 1)) + text.substr(bracket + 2);
  }
  return text;
}

// What the common drawing needs to know of one item.
struct ItemPaint {
  TMenuItem* item;
  IMenuStyleHost* host;
  TCustomVxMenuStyler* styler;
  fw::TCanvas* canvas;
  bool bar;
  fw::TOwnerDrawState state;
};

// The union of the screen rectangles of the items of the item's level in the window; none when the system
// gives none.
std::optional<TRect> ItemsOnScreen(const ItemPaint& p, HWND window) {
  // The handle is that of the parent's sub-menu, which lists the items of this level; the
  // rectangles are in screen coordinates.
  const HMENU menu = p.item->Parent()->Handle();
  std::optional<TRect> area;
  for (int i = 0, n = GetMenuItemCount(menu); i < n; ++i) {
    RECT r{};
    // Entries without a rectangle are left out, since an empty one would pull the union towards
    // (0, 0).
    if (!MenuItemRectService(window, menu, static_cast<UINT>(i), &r) || IsRectEmpty(&r)) continue;
    const TRect item = TRect::FromRECT(r);
    area = !area ? item
                 : TRect{std::min(area->Left, item.Left), std::min(area->Top, item.Top),
                         std::max(area->Right, item.Right), std::max(area->Bottom, item.Bottom)};
  }
  return area;
}

// The union of the item's level's rectangles, narrowed by the cut: what the items of the window paint
// together, where they paint it (in the window's client coordinates, as the items' own rectangles are:
// the system may keep a margin round the items inside the client area). Without a window, from (0, 0).
TRect MenuArea(const ItemPaint& p, const TRect& fallback) {
  const HWND window = WindowFromDC(p.canvas->Handle());
  const std::optional<TRect> items = ItemsOnScreen(p, window);
  if (!items) return fallback;
  // The items come in screen coordinates and painting needs client ones. Only the corner is
  // converted; width and height are the same in both.
  POINT origin{items->Left, items->Top};
  if (window == nullptr || !ScreenToClient(window, &origin)) origin = POINT{0, 0};
  // The right edge loses the same cut as the item rectangles in the two draw entry points, so the
  // gradients end where the items end.
  return TRect{origin.x, origin.y, origin.x + items->Width() - kDropDownRightCut, origin.y + items->Height()};
}

// The item's position in its parent's Win32 menu, which holds only the visible items.
UINT VisiblePosition(TMenuItem* item) {
  TMenuItem* parent = item->Parent();
  UINT position = 0;
  // Hidden items before it do not count: when the first of three is hidden, the third is at
  // position 1.
  for (int i = 0; i < item->MenuIndex(); ++i) position += parent->Items(i)->Visible() ? 1u : 0u;
  return position;
}

// m is the area of the whole drop-down and r this item's part of it, already moved right of the
// side bar. Layers go down in order: side bar, icon column, its separator line, background
// gradient, picture.
void DrawDropDownBackground(const ItemPaint& p, const TRect& m, TRect& r) {
  TCustomVxMenuStyler* styler = p.styler;
  TSideBar* side = styler->SideBar();
  // The side bar runs over the full height of the menu, so one item paints it in one go; if others
  // did too, they would paint over it again.
  if (InSideBarColumn(styler, p.item) && FirstVisible(p.item->Parent()) == p.item) {
    TRect bar = m;
    bar.Right = m.Left + side->Size() + side->SplitterWidth();
    DrawMenuBackground(p.canvas, bar, side->Background(), true);
    if (side->Image()->Color() != fw::clNone && !side->Image()->Image()->Empty()) {
      DrawMenuBackground(p.canvas, bar, side->Image(), true);
    }
    DrawSideBarCaption(p.host, p.canvas, bar);
    DrawSideBarBorder(p.host, p.canvas, bar);
    DrawSideBarSplitter(p.host, p.canvas, bar);
  }
  TIconBar* icons = styler->IconBar();
  // The column spans the whole menu although only r is painted: the gradient is laid out over full
  // height and each item shows its slice.
  const TRect column{r.Left, m.Top, r.Left + icons->Size(), m.Bottom};
  DrawMenuGradientPart(p.canvas, column, icons->GradientDirection(), icons->ColorTo(), icons->Color(), r);
  if (icons->SeparatorColor() != fw::clNone) {
    DrawLineColor(p.canvas, icons->SeparatorColor(), column.Right - 1, column.Top, column.Right - 1, column.Bottom);
  }
  TBackground* back = styler->Background();
  TRect b = r;
  b.Left = column.Right;
  const TRect extent{column.Right, m.Top, r.Right, m.Bottom};
  if (back->MarginX() > 0 || back->MarginY() > 0) {
    // Plain colour goes down first, because the gradient below fills only the part inside the
    // margins.
    FillRectColor(p.canvas, b, back->Color());
    b = TRect{b.Left + back->MarginX(), b.Top + back->MarginY(), b.Right - back->MarginX(), b.Bottom - back->MarginY()};
  }
  DrawMenuGradientPart(p.canvas, extent, back->GradientDirection(), back->ColorTo(), back->Color(), b);
  // HeldImage is read and not Image(), which would create an empty picture after a clear and alter
  // a bitmap's transparency.
  if (back->HeldImage() != nullptr && !back->HeldImage()->Empty()) {
    fw::TBitmap* cache = styler->BackgroundCache();
    // The picture is composed once for the whole menu and used again while the menu's size stays
    // the same; items only copy from it.
    if (cache->Width() != m.Width() || cache->Height() != m.Height()) {
      cache->SetSize(m.Width(), m.Height());
      DrawMenuBackground(cache->Canvas(), TRect{0, 0, m.Width(), m.Height()}, back, false);
    }
    p.canvas->SetCopyMode(fw::cmSrcCopy);
    // With m.Top at 2, an item from 22 to 42 copies rows 20 to 40.
    const TRect source{b.Left - m.Left, b.Top - m.Top, b.Right - m.Left, b.Bottom - m.Top};  // the cache starts at m
    p.canvas->CopyRect(b, cache->Canvas(), source);
  }
}

// The last item of its row on the menu bar: the next item starts another row, or there is none.
bool LastOfRow(const ItemPaint& p, HWND window) {
  const fw::TMenu* menu = p.item->GetParentMenu();
  const HMENU bar = const_cast<fw::TMenu*>(menu)->Handle();
  int position = -1;
  const int count = GetMenuItemCount(bar);
  for (int i = 0; i < count; ++i) {
    // An entry that opens a sub-menu has no command id (GetMenuItemID gives -1), so it is
    // recognised by its sub-menu handle.
    if (GetMenuItemID(bar, i) == p.item->Command() || GetSubMenu(bar, i) == p.item->Handle()) position = i;
  }
  if (position < 0) return false;
  if (position + 1 >= count) return true;
  RECT mine{};
  RECT next{};
  MenuItemRectService(window, bar, static_cast<UINT>(position), &mine);
  // A neighbour without a rectangle gives no answer, so the item counts as not last and does not
  // fill the rest of the bar.
  if (!MenuItemRectService(window, bar, static_cast<UINT>(position + 1), &next) || IsRectEmpty(&next)) return false;
  return next.top != mine.top;
}

// The form the menu belongs to, null when its owner is no form.
fw::TCustomForm* OwnerForm(fw::TMenu* menu) { return dynamic_cast<fw::TCustomForm*>(menu->Owner()); }

// The window whose menu bar shows the menu: for a menu of an MDI child, the frame.
HWND BarWindow(fw::TMenu* menu) {
  fw::TCustomForm* form = OwnerForm(menu);
  if (form != nullptr && form->FormStyle() == fw::fsMDIChild && form->HandleAllocated()) {
    // An MDI child's parent is the client window that holds the children, and the parent of that
    // is the frame.
    return GetParent(GetParent(form->Handle()));
  }
  auto* main = dynamic_cast<fw::TMainMenu*>(menu);
  return main != nullptr ? main->WindowHandle() : nullptr;
}

// The room the buttons of a maximised MDI child take at the bar's right end.
int MaximisedChildButtons(fw::TMenu* menu) {
  fw::TCustomForm* form = OwnerForm(menu);
  if (form == nullptr) return 0;
  fw::TCustomForm* child = form->FormStyle() == fw::fsMDIForm ? form->ActiveMDIChild()
                           : form->FormStyle() == fw::fsMDIChild ? form
                                                                 : nullptr;
  // Only a maximised child puts its buttons in the frame's menu bar; in other states no room is
  // kept.
  if (child == nullptr || !child->HandleAllocated() || !IsZoomed(child->Handle())) return 0;
  int room = 0;
  for (fw::TBorderIcon icon : {fw::biMinimize, fw::biMaximize, fw::biSystemMenu}) {
    // Each border icon takes one menu button's width: at 20 pixels a button, all three reserve 60,
    // two of them 40.
    if (child->BorderIcons().Contains(icon)) room += GetSystemMetrics(SM_CXMENUSIZE);
  }
  return room;
}

// The active MDI child's small icon left of the first bar item, on the frame's bar.
void DrawMDIChildIcon(const ItemPaint& p, const TRect& r) {
  fw::TCustomForm* form = OwnerForm(p.item->GetParentMenu());
  // The first bar item: index 0 of the menu's items, or an item that is not among them.
  if (form == nullptr || form->FormStyle() != fw::fsMDIForm || p.item->GetParentMenu()->Items()->IndexOf(p.item) > 0 ||
      r.Left <= 4)
    return;
  // The icon is copied at the small-icon size; it goes only where the bar leaves that much room.
  const int iconWidth = GetSystemMetrics(SM_CXSMICON);
  if (r.Left < iconWidth || !form->HandleAllocated()) return;
  fw::TCustomForm* child = form->ActiveMDIChild();
  if (child == nullptr || !child->HandleAllocated()) return;
  const HWND window = child->Handle();
  // Asks the window class first, then the window for its small and at last its big icon. With none
  // of them nothing is drawn.
  auto icon = reinterpret_cast<HICON>(GetClassLongPtrA(window, GCLP_HICONSM));
  if (icon == nullptr) icon = reinterpret_cast<HICON>(SendMessageA(window, WM_GETICON, ICON_SMALL, 0));
  if (icon == nullptr) icon = reinterpret_cast<HICON>(SendMessageA(window, WM_GETICON, ICON_BIG, 0));
  if (icon == nullptr) return;
  // The icon found belongs to the window or its class. Working on a copy means the DestroyIcon
  // below frees only what was made here.
  const auto copy = static_cast<HICON>(CopyImage(icon, IMAGE_ICON, iconWidth, GetSystemMetrics(SM_CYSMICON), 0));
  if (copy == nullptr) return;
  // The menu bar lies outside the client area, so the device context of the whole window is
  // needed.
  const HDC dc = GetWindowDC(form->Handle());
  if (dc != nullptr) {
    fw::TCanvas canvas;
    canvas.SetHandle(dc);
    TRootItem* root = p.styler->RootItem();
    // The strip left of the first item gets the bar's background before the icon, so that an
    // earlier icon does not show through.
    const TRect space{4, r.Top, r.Left, r.Bottom};
    if (root->GradientDirection() == gdVertical) {
      DrawMenuGradient(&canvas, space, gdVertical, root->ColorTo(), root->Color());
    } else {
      FillRectColor(&canvas, space, root->Color());
    }
    DrawIconEx(dc, r.Left - 16, r.Top + 2, copy, 16, 16, 0, nullptr, DI_NORMAL);
    // The canvas lets go of the device context before it is released, so it never holds a handle
    // that is no longer valid.
    canvas.SetHandle(nullptr);
    ReleaseDC(form->Handle(), dc);
  }
  DestroyIcon(copy);
}

// Step 5 for a bar item in its normal state; false when the item is not drawn at all.
bool DrawBarSlice(const ItemPaint& p, const TRect& r) {
  TRootItem* root = p.styler->RootItem();
  const HWND window = BarWindow(p.item->GetParentMenu());
  // Without a live bar window there is nothing to lay the gradient over; DrawItem then also leaves
  // out glyph and caption.
  if (window == nullptr || !IsWindow(window)) return false;
  RECT windowRect{};
  GetWindowRect(window, &windowRect);
  RECT clientRect{};
  GetClientRect(window, &clientRect);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  // The bar is painted in window coordinates, so the client area's offset from the window's left
  // edge is added. A window at 100 with its client area starting at 108 and 800 wide gives 8 to
  // 808.
  TRect c{origin.x - windowRect.left, r.Top, origin.x - windowRect.left + clientRect.right, r.Bottom};
  TRect fill = r;
  TRect extent = c;
  const HWND canvasWindow = WindowFromDC(p.canvas->Handle());
  // The last item of a row also paints the empty rest of the bar, up to the buttons of a maximised
  // child. The gradient reaches 100 pixels beyond the bar, so a horizontal one does not get to its
  // end colour within it.
  if (LastOfRow(p, canvasWindow)) {
    fill.Right = c.Right - MaximisedChildButtons(p.item->GetParentMenu());
    if (canvasWindow == nullptr || canvasWindow == window) {
      extent.Right += 100;
    } else {
      RECT other{};
      GetClientRect(canvasWindow, &other);
      // On a canvas of another window, that window's client width counts. With the bar from 8 to
      // 808 and a client width of 900 the difference is 100: the fill grows by 100 and the
      // gradient ends at 958. In a narrower window the fill shrinks, but the gradient keeps its
      // end at 808.
      const int difference = other.right - extent.Width();
      fill.Right += difference;
      extent.Right = std::max(extent.Right, extent.Right + difference + 50);
    }
  } else {
    extent.Right += 100;
  }
  DrawMenuGradientPart(p.canvas, extent, root->GradientDirection(), root->ColorTo(), root->Color(), fill);
  return true;
}

// Step 5; false when the item is not drawn at all.
bool DrawItemBackground(const ItemPaint& p, const TRect& r) {
  if (p.bar) {
    TRootItem* root = p.styler->RootItem();
    // Selected goes before hot when both states are set.
    const bool selected = p.state.Contains(fw::odSelected);
    if (selected || p.state.Contains(fw::odHotLight)) {
      const auto colors = [&](int index) { return selected ? root->SelectedColors(index) : root->HoverColors(index); };
      const fw::TColor border = selected ? root->SelectedBorderColor() : root->HoverBorderColor();
      const TGradientDirection direction =
          selected ? root->SelectedGradientDirection() : root->HoverGradientDirection();
      // The first mirror colour decides the style: clNone gives a plain two-colour gradient,
      // anything else the four-colour one.
      if (colors(2) == fw::clNone) {
        DrawMenuGradientRect(p.canvas, r, true, border, direction, colors(1), colors(0));
      } else {
        DrawMenuMirrorRect(p.canvas, r, true, border, direction, colors(3), colors(2), colors(1), colors(0));
      }
      // The bottom line takes the drop-down's background colour, so an open item runs into the
      // menu below it. Items without children open none and keep their border.
      if (selected && p.item->Count() > 0) {
        DrawLineColor(p.canvas, p.styler->Background()->Color(), r.Left, r.Bottom - 1, r.Right - 1, r.Bottom - 1);
      }
      return true;
    }
    // With no colour the bar's background is left as it is, but true lets glyph and caption still
    // be drawn.
    if (root->Color() == fw::clNone) return true;
    return DrawBarSlice(p, r);
  }
  // Other drop-down items need nothing here, since DrawDropDownBackground has already painted
  // them.
  if (p.state.Contains(fw::odSelected)) {
    TSelectedItem* sel = p.styler->SelectedItem();
    DrawMenuMirrorRect(p.canvas, r, true, sel->BorderColor(), sel->GradientDirection(), sel->ColorMirrorTo(),
                       sel->ColorMirror(), sel->ColorTo(), sel->Color());
  }
  return true;
}

void DrawBox(const ItemPaint& p, const TRect& q, bool radio) {
  const bool selected = p.state.Contains(fw::odSelected);
  TGlyphBoxBar* boxes = selected ? static_cast<TGlyphBoxBar*>(p.styler->SelectedItem())
                                 : static_cast<TGlyphBoxBar*>(p.styler->IconBar());
  // A disabled item gets its box without the fill.
  const bool fill = !p.state.Contains(fw::odDisabled);
  if (radio) {
    DrawMenuGradientRect(p.canvas, q, fill, boxes->RadioBorder(), boxes->RadioGradientDirection(),
                         boxes->RadioColorTo(), boxes->RadioColor());
  } else {
    DrawMenuGradientRect(p.canvas, q, fill, boxes->CheckBorder(), boxes->CheckGradientDirection(),
                         boxes->CheckColorTo(), boxes->CheckColor());
  }
}

// A monochrome glyph (black on white) drawn in the colour given. Its white is what stays transparent:
// the bottom-left pixel, which automatic transparency would take, is part of the sub-menu arrow.
void DrawGlyphIn(fw::TCanvas* canvas, fw::TBitmap* glyph, int x, int y, fw::TColor color) {
  // Works on a copy because the transparency settings below would otherwise stay on the shared
  // glyph.
  fw::TBitmap copy;
  copy.Assign(glyph);
  copy.SetTransparent(true);
  copy.SetTransparentColor(fw::clWhite);
  // GDI paints the black pixels of a monochrome bitmap in the text colour of the target. The
  // previous colour is put back afterwards because the device context is the caller's.
  const COLORREF previous = SetTextColor(canvas->Handle(), fw::ColorToRGB(color));
  canvas->Draw(x, y, &copy);
  SetTextColor(canvas->Handle(), previous);
}

// Step 6; the width of the glyph rectangle drawn (0 for none).
int DrawGlyph(const ItemPaint& p, const TRect& r) {
  TMenuItem* item = p.item;
  const int iconSize = p.styler->IconBar()->Size();
  TRect q{r.Left, r.Top + 1, r.Left + iconSize, r.Bottom - 1};
  // The glyph's box is a square of the smaller side: with an icon bar of 24 and an item 22 high, q
  // is 24 by 20 and the box 20 by 20.
  const int side = std::min(q.Width(), q.Height());
  CenterRect(q, side, side);
  fw::TCustomImageList* images = item->GetImageList();
  const int index = item->ImageIndex();
  const bool hasImage = images != nullptr && index >= 0 && index < images->Count();
  auto* action = dynamic_cast<fw::TCustomAction*>(item->Action());
  fw::TCustomImageList* actionImages =
      action != nullptr && action->ActionList() != nullptr ? action->ActionList()->Images() : nullptr;
  const bool hasActionImage = actionImages != nullptr && action->ImageIndex() != -1 &&
                              action->ImageIndex() < actionImages->Count();
  // One picture is drawn, in the order action image, item image, bitmap, and a check or radio mark
  // only when the item has none of them.
  const bool hasBitmap = item->HasBitmap() && !hasImage;
  const bool hasCheck = item->Checked() && !p.bar && !hasImage && !hasBitmap;
  if (!hasImage && !hasActionImage && !hasBitmap && !hasCheck) return 0;
  fw::TCustomImageList* disabled = DisabledImagesOf(item->GetParentMenu());
  if (item->Checked()) DrawBox(p, q, false);
  if (hasImage || hasActionImage) {
    // The separate disabled list is used only for a disabled item without an action image. Its
    // pictures are drawn as enabled, because they already have the disabled look and would
    // otherwise be dimmed twice.
    fw::TCustomImageList* list =
        hasActionImage ? actionImages : (item->Enabled() || disabled == nullptr) ? images : disabled;
    TRect glyph = q;
    CenterRect(glyph, list->Width(), list->Height());
    if (p.bar) glyph = TRect{r.Left + 6, glyph.Top, r.Left + 6 + glyph.Width(), glyph.Bottom};
    if (hasActionImage) {
      list->Draw(p.canvas, glyph.Left, glyph.Top, action->ImageIndex(), item->Enabled());
    } else if (index < list->Count()) {
      // The index was checked against the normal list only; the disabled list may be shorter, and
      // then nothing is drawn.
      list->Draw(p.canvas, glyph.Left, glyph.Top, index, list == images ? item->Enabled() : true);
    }
    return glyph.Width();
  }
  if (hasBitmap) {
    if (p.bar) q = TRect{r.Left + 6, q.Top, r.Left + 6 + q.Width(), q.Bottom};
    // The item's own bitmap keeps its transparency settings; only this copy is changed.
    fw::TBitmap copy;
    copy.Assign(item->Bitmap());
    copy.SetTransparentMode(fw::tmAuto);
    copy.SetTransparent(true);
    TRect glyph = q;
    CenterRect(glyph, copy.Width(), copy.Height());
    p.canvas->Draw(glyph.Left, glyph.Top, &copy);
    return glyph.Width();
  }
  fw::TBitmap* mark = item->RadioItem() ? p.styler->Glyphs()->Radio() : p.styler->Glyphs()->Check();
  TRect glyph = q;
  CenterRect(glyph, mark->Width(), mark->Height());
  if (item->RadioItem()) DrawBox(p, q, true);
  DrawGlyphIn(p.canvas, mark, glyph.Left, glyph.Top, fw::clBtnText);
  // A mark appears only in drop-downs, where the caption starts at a fixed distance from the icon
  // bar and not after the glyph, so no width is needed.
  return 0;
}

bool RightToLeftMenu(fw::TMenu* menu) { return fw::SysLocale.MiddleEast && menu->BiDiMode() == fw::bdRightToLeft; }

constexpr int kStringFormatNoWrap = 0x1000;

// The canvas font's face and point size in the regular style, for GDI+.
std::unique_ptr<TGPFont> GdiPlusFont(fw::TCanvas* canvas, TGPFontFamily& family) {
  return std::make_unique<TGPFont>(&family, static_cast<float>(canvas->Font()->Size()), 0, UnitPoint);
}

// The canvas font's family, or a fallback family when GDI+ does not know the face.
std::unique_ptr<TGPFontFamily> GdiPlusFamily(fw::TCanvas* canvas) {
  return CreateGPFontFamily(canvas->Font()->Name(), false);
}

// The rounded GDI+ height of "gh" in the canvas font: the step between GDI+ note lines.
int GdiPlusLineStep(fw::TCanvas* canvas) {
  TGPGraphics graphics(canvas->Handle());
  const std::unique_ptr<TGPFontFamily> family = GdiPlusFamily(canvas);
  const std::unique_ptr<TGPFont> font = GdiPlusFont(canvas, *family);
  GpRectF box{};
  graphics.MeasureStringSimple(L"gh", -1, font.get(), GpRectF{0, 0, 0, 0}, box);
  return static_cast<int>(fw::Round(box.Height));
}

// One line of a caption through GDI+ in the canvas font's face and point size, regular style.
void DrawGdiPlusLine(fw::TCanvas* canvas, TAntiAlias antiAlias, const std::string& text, const TRect& t,
                     bool aligned, bool centred, bool right) {
  TGPGraphics graphics(canvas->Handle());
  const std::unique_ptr<TGPFontFamily> family = GdiPlusFamily(canvas);
  const std::unique_ptr<TGPFont> font = GdiPlusFont(canvas, *family);
  graphics.SetTextRenderingHint(antiAlias == aaClearType ? TextRenderingHintClearTypeGridFit
                                                         : TextRenderingHintAntiAlias);
  TGPStringFormat format(kStringFormatNoWrap);
  // An ampersand underlines the next letter instead of being printed, as in the GDI path.
  format.SetHotkeyPrefix(HotkeyPrefixShow);
  // Without aligned the text starts at the top left of t, which the lines of a caption with notes
  // rely on. Right is set last and so wins over centred.
  if (aligned) {
    format.SetLineAlignment(StringAlignmentCenter);
    if (centred) format.SetAlignment(StringAlignmentCenter);
    if (right) format.SetAlignment(StringAlignmentFar);
  }
  TGPSolidBrush brush(ColorToARGB(canvas->Font()->Color()));
  const GpRectF layout{static_cast<float>(t.Left), static_cast<float>(t.Top), static_cast<float>(t.Width()),
                       static_cast<float>(t.Height())};
  graphics.DrawAnsiString(text, -1, font.get(), layout, &format, &brush);
}

// Step E: the caption (or, measuring, its rectangle) with the item's font and colours.
void DrawCaption(const ItemPaint& p, std::string text, UINT format, TRect& t, bool measuring) {
  fw::TMenu* menu = p.item->GetParentMenu();
  if (menu->BiDiMode() == fw::bdRightToLeft) format |= DT_RIGHT | DT_RTLREADING;
  // A caption that shows nothing would measure as having no height; the blank gives it the height
  // of a line.
  if (measuring && (text.empty() || text == "&")) text += " ";
  fw::TCanvas* canvas = p.canvas;
  canvas->Brush()->SetStyle(fw::bsClear);
  const bool selected = p.state.Contains(fw::odSelected);
  if (p.bar) {
    TRootItem* root = p.styler->RootItem();
    canvas->Font()->Assign(root->UseSystemFont() ? fw::Screen->MenuFont() : root->Font());
    if (selected && root->SelectedTextColor() != fw::clNone) {
      canvas->Font()->SetColor(root->SelectedTextColor());
    } else if (!selected && p.state.Contains(fw::odHotLight) && root->HoverTextColor() != fw::clNone) {
      canvas->Font()->SetColor(root->HoverTextColor());
    }
  } else if (!selected) {
    canvas->Font()->Assign(p.styler->UseSystemFont() ? fw::Screen->MenuFont() : p.styler->Font());
  } else {
    TSelectedItem* sel = p.styler->SelectedItem();
    canvas->Font()->Assign(sel->UseSystemFont() ? fw::Screen->MenuFont() : sel->Font());
  }
  if (p.item->Default()) MakeBold(canvas->Font());
  // Has to run after a font is assigned, since that brings its own colour; so it is called again
  // once the notes font is in place.
  const auto disabledColors = [&] {
    if (p.item->Enabled()) return;
    // Where the system's highlight and grey text colours are equal, grey text would vanish on a
    // highlighted item, so a lighter colour is taken.
    const bool same = fw::ColorToRGB(fw::clHighlight) == fw::ColorToRGB(fw::clGrayText);
    canvas->Font()->SetColor(selected && same ? fw::clBtnHighlight : fw::clGrayText);
  };
  disabledColors();
  const std::vector<std::string> lines = CaptionLines(text, p.host->GetShowNotes());
  const TAntiAlias antiAlias = p.styler->AntiAlias();
  if (lines.size() == 1) {
    if (antiAlias == aaNone) {
      // Only this path changes t. With smoothing on, t stays the full rectangle and the string
      // format centres the line in it.
      const TRect drawn = fw::DrawCanvasText(canvas, text, t, format | (measuring ? DT_CALCRECT : 0));
      if (measuring) t = drawn;
    } else if (!measuring) {
      DrawGdiPlusLine(canvas, antiAlias, text, t, true, p.bar, (format & DT_RIGHT) != 0);
    }
    return;
  }
  // With notes, t stays the whole item, so DrawItem finds no difference in height and the lines
  // start at the top.
  if (measuring) return;
  int y = 0;
  if (antiAlias == aaNone) {
    fw::DrawCanvasText(canvas, lines[0], t, DT_SINGLELINE);
    y = t.Top + canvas->TextHeight("gh");
  } else {
    DrawGdiPlusLine(canvas, antiAlias, lines[0], t, false, false, false);
    y = t.Top + 20;
  }
  TSelectedItem* sel = p.styler->SelectedItem();
  canvas->Font()->Assign(selected ? sel->NotesFont() : p.styler->NotesFont());
  disabledColors();
  // GDI steps by the notes font's GDI height of "gh", GDI+ by its GDI+ height.
  const int step = antiAlias == aaNone ? canvas->TextHeight("gh") : GdiPlusLineStep(canvas);
  // Starts at 1 because the main line is already drawn. With y at 30 and a step of 13 the notes
  // begin at 30, 43 and 56.
  for (size_t i = 1; i < lines.size(); ++i, y += step) {
    const TRect line{t.Left, y, t.Right, y + step};
    if (antiAlias == aaNone) {
      fw::DrawCanvasText(canvas, lines[i], line, DT_SINGLELINE);
    } else {
      DrawGdiPlusLine(canvas, antiAlias, lines[i], line, false, false, false);
    }
  }
}

// Step D: the drop-down window's frame and, the first time, its shape.
void FrameDropDownWindow(const ItemPaint& p);

// The area has to be found before r moves right for the side bar, because r stands in for it when
// there is no window to ask.
void DrawItem(const ItemPaint& p, TRect r) {
  TMenuItem* item = p.item;
  TCustomVxMenuStyler* styler = p.styler;
  const TRect area = p.bar ? r : MenuArea(p, r);
  if (InSideBarColumn(styler, item)) r.Left += styler->SideBar()->Size() + styler->SideBar()->SplitterWidth();
  if (!p.bar) DrawDropDownBackground(p, area, r);
  if (item->IsLine()) {
    TSeparator* line = styler->Separator();
    r.Left += styler->IconBar()->Size();
    // The line is centred in the item, an odd width giving its extra pixel to the lower half. With
    // top 40, height 5 and width 3, middle is 42 and the band covers 41 to 44.
    const int middle = r.Top + r.Height() / 2;
    const int width = line->Width();
    DrawMenuBand(p.canvas, TRect{r.Left, middle - width / 2, r.Right, middle + (width + 1) / 2}, line->Margin(),
                 line->GradientWidth(), line->GradientType(), gdHorizontal, line->ColorTo(), line->Color());
    // A separator leaves early, so it has to call for the window's frame itself.
    FrameDropDownWindow(p);
    return;
  }
  if (!DrawItemBackground(p, r)) return;
  const int glyphWidth = DrawGlyph(p, r);
  fw::TMenu* menu = item->GetParentMenu();
  auto* popup = dynamic_cast<fw::TPopupMenu*>(menu);
  const bool rightAligned = !p.bar && popup != nullptr && popup->Alignment() == fw::paRight;
  if (!p.bar && item->Count() > 0 && !RightToLeftMenu(menu)) {
    // The arrow's box is 3 by 6 pixels near the vertical middle: for an item from 0 to 22, y is 8
    // and the box ends at 14. The glyph is then centred in it.
    const int y = (r.Top + r.Bottom - 5) / 2;
    TRect arrow = rightAligned ? TRect{r.Left + 5, y, r.Left + 8, y + 6} : TRect{r.Right - 8, y, r.Right - 5, y + 6};
    fw::TBitmap* glyph = styler->Glyphs()->SubMenu();
    CenterRect(arrow, glyph->Width(), glyph->Height());
    DrawGlyphIn(p.canvas, glyph, arrow.Left, arrow.Top, fw::clBlack);
  }
  TRect text = r;
  UINT align = DT_LEFT;
  if (p.bar) {
    // Bar captions are centred in what the glyph leaves free; those in drop-downs start at the
    // same place with or without a glyph, so they line up.
    text.Left = r.Left + glyphWidth;
    align = DT_CENTER;
  } else {
    text.Left = r.Left + styler->IconBar()->Size() + 8;
    if (popup != nullptr) {
      align = popup->Alignment() == fw::paRight ? DT_RIGHT : popup->Alignment() == fw::paCenter ? DT_CENTER : DT_LEFT;
    }
  }
  const UINT format = align | DT_SINGLELINE | DT_EXPANDTABS;
  if (p.state.Contains(fw::odDefault)) MakeBold(p.canvas->Font());
  TRect t = text;
  DrawCaption(p, item->Caption(), format | DT_NOCLIP, t, true);
  // Half of the free height moves the text down: a 22 pixel item with text 16 high gives 3.
  const int down = (text.Height() - t.Height()) / 2;
  // A bar item keeps its full width so that its caption can still be centred; a drop-down item
  // takes the measured edges.
  t = TRect{p.bar ? text.Left : t.Left, t.Top + down, p.bar ? text.Right : t.Right, t.Bottom + down};
  DrawCaption(p, item->Caption(), format, t, false);
  if (item->ShortCut() != fw::scNone && !p.bar) {
    // Drawn last because it uses the font and colour that DrawCaption leaves on the canvas.
    const std::string keys = ShortCutText(item->ShortCut(), p.host->GetIntlKeybShortCuts());
    fw::DrawCanvasText(p.canvas, keys, TRect{t.Left, t.Top, text.Right - 10, t.Bottom}, DT_RIGHT);
  }
  if (!p.bar) FrameDropDownWindow(p);
}

// Fills p only when the sender is a menu item whose menu has a style host with a current styler.
// On false p is not usable and the callers return without drawing or measuring.
bool PaintFor(fw::TObject* sender, fw::TCanvas* canvas, fw::TOwnerDrawState state, ItemPaint& p) {
  auto* item = dynamic_cast<TMenuItem*>(sender);
  if (item == nullptr) return false;
  IMenuStyleHost* host = MenuItemHost(item);
  if (host == nullptr || host->GetCurrentMenuStyler() == nullptr) return false;
  p = ItemPaint{item, host, host->GetCurrentMenuStyler(), canvas, IsBarItem(item), state};
  return true;
}

bool OpensToTheRight(const ItemPaint& p) {
  TMenuItem* parent = p.item->Parent();
  // A first-level drop-down has no parent item in another drop-down to compare with and counts as
  // opening to the right.
  if (parent == nullptr || parent->Parent() == nullptr || IsBarItem(parent)) return true;
  if (!parent->Visible()) return false;
  RECT first{};
  MenuItemRectService(nullptr, parent->Handle(), 0, &first);
  // No rectangle for the first item gives nothing to compare, so the usual direction is assumed.
  if (IsRectEmpty(&first)) return true;
  // The parent item in its own drop-down: the system finds that window (the open one lies elsewhere).
  RECT own{};
  MenuItemRectService(nullptr, parent->Parent()->Handle(), VisiblePosition(parent), &own);
  // The drop-down's first item is compared with the item that opened it: 280 against 100 means
  // right, 20 against 100 left. With equal left edges the right edges decide.
  return own.left < first.left || (own.left == first.left && own.right < first.right);
}

void FrameDropDownWindow(const ItemPaint& p) {
  if (p.bar) return;
  const HWND window = WindowFromDC(p.canvas->Handle());
  // A canvas on a memory bitmap belongs to no window, so there is nothing to frame.
  if (window == nullptr) return;
  fw::TMenu* menu = p.item->GetParentMenu();
  // Here and on the next line the window is the menu's own, not a drop-down, and must not be
  // reshaped.
  if (auto* main = dynamic_cast<fw::TMainMenu*>(menu); main != nullptr && main->WindowHandle() == window) return;
  if (auto* popup = dynamic_cast<fw::TPopupMenu*>(menu); popup != nullptr && popup->WindowHandle() == window) return;
  TDropDownWindowLook look;
  // Makes both kinds of menu count alike: the first drop-down of a bar has depth 1 and a popup's
  // own window depth 0 plus 1, so both are level 1.
  look.level = Depth(p.item) + (menu->IsMenuBar() ? 0 : 1);
  look.opensRight = OpensToTheRight(p);
  look.borderColor = p.styler->MenuBorderColor();
  look.backgroundColor = p.styler->Background()->Color();
  // The frame closes round the same area the items paint in (MenuArea).
  RECT screen{};
  if (const std::optional<TRect> items = ItemsOnScreen(p, window); items && GetWindowRect(window, &screen)) {
    // Turns the screen coordinate into one relative to the window's left edge: items ending at 300
    // in a window at 100 give 200, less the cut.
    look.itemsRight = items->Right - screen.left - kDropDownRightCut;
  }
  // Only the first drop-down of a bar was opened by a bar item; the rectangle of that item goes
  // along, and without one the field stays as it was.
  if (look.level == 1 && menu->IsMenuBar()) {
    RECT opener{};
    if (MenuItemRectService(GetParent(window), menu->Handle(), VisiblePosition(p.item->Parent()), &opener)) {
      look.opener = opener;
    }
  }
  ShapeAndFrameDropDownWindow(window, look);
}

}  // namespace

// Constant initialisation makes it ready before any dynamic initialiser runs.
constinit fw::Service<BOOL(HWND, HMENU, UINT, RECT*)> MenuItemRectService(&MenuItemRectNow);

// Null for a null item, which PaintFor takes as nothing to paint.
IMenuStyleHost* MenuItemHost(TMenuItem* Item) {
  return Item != nullptr ? MenuStyleHost(Item->GetParentMenu()) : nullptr;
}

std::string ShortCutText(fw::TShortCut ShortCut, bool Intl) {
  if (!Intl) {
    const std::string text = fw::ShortCutToText(ShortCut);
    return (ShortCut & kWinKey) != 0 ? "Win+" + text : text;
  }
  const UINT key = ShortCut & 0xFF;
  // Codes 112 to 135 are the function keys: 112 gives F1, 123 F12 and 135 F24. Other keys are
  // named by the keyboard driver, in its language.
  std::string text = key >= 112 && key <= 135 ? "F" + std::to_string(key - 111) : KeyName(key);
  static constexpr struct {
    fw::TShortCut flag;
    UINT key;
  } kModifiers[] = {{fw::scShift, VK_SHIFT}, {fw::scCtrl, VK_CONTROL}, {fw::scAlt, VK_MENU}};
  // Each modifier is put in front of the text so far, so the last in the table comes first: S with
  // Shift and Ctrl becomes Shift+S and then Ctrl+Shift+S, in an English layout.
  for (const auto& m : kModifiers) {
    if ((ShortCut & m.flag) != 0) text = KeyName(m.key) + "+" + text;
  }
  return text;
}

// Width and Height come in with the system's proposal and go out changed. The main line is
// measured in the caption font first; the notes font is put on the canvas only after that.
void MeasureMenuItem(fw::TObject* Sender, fw::TCanvas* ACanvas, int& Width, int& Height) {
  ItemPaint p{};
  if (!PaintFor(Sender, ACanvas, {}, p)) return;
  TMenuItem* item = p.item;
  TCustomVxMenuStyler* styler = p.styler;
  if (!item->Visible()) {
    Width = 0;
    Height = 0;
    return;
  }
  if (p.bar) {
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof(metrics);
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    Width = metrics.iMenuWidth;
    Height = metrics.iMenuHeight;
  }
  if (item->IsLine()) {
    Height = styler->Separator()->Width() + 2;
    // A separator asks for no width of its own, so the other items decide how wide the menu is.
    Width = -2;
    return;
  }
  if (!p.bar) Width = styler->IconBar()->Size();
  fw::TCustomImageList* images = item->GetImageList();
  if (images == nullptr || (p.bar && item->ImageIndex() < 0)) {
    if (!item->HasBitmap()) {
      if (p.bar) {
        // Cancels the 7 added to the text width below, so a bar item without a picture is exactly
        // as wide as its text.
        Width = -7;
      } else {
        Height -= 3;
      }
    } else if (p.bar) {
      Width = item->Bitmap()->Width();
    } else {
      Height = std::max(Height, item->Bitmap()->Height());
    }
  } else if (p.bar) {
    Width = images->Width();
  } else {
    Height = std::max(Height, images->Height());
  }
  if (!p.bar) {
    Width += 15;
    Height += 2;
  }
  const std::vector<std::string> lines = CaptionLines(item->Caption(), p.host->GetShowNotes());
  std::string text = lines[0];
  // Caption and shortcut are measured as one string; the gap between them comes from the fixed
  // amounts added to the width.
  if (item->ShortCut() != fw::scNone) text += ShortCutText(item->ShortCut(), p.host->GetIntlKeybShortCuts());
  MeasuringFont(ACanvas, styler, p.bar);
  const fw::TSize size = fw::MeasureCanvasText(ACanvas, text, 0, DT_SINGLELINE);
  // For a drop-down item with an icon bar of 24, no side bar and text 80 wide: 24 + 15 + 80 + 7 +
  // 17 = 143.
  Width += size.cx + 7;
  int textHeight = size.cy + 6;
  if (!p.bar) {
    if ((item->ShortCut() & kWinKey) != 0) Width += ACanvas->TextWidth("Win+");
    if (InSideBarColumn(styler, item)) Width += styler->SideBar()->Size() + styler->SideBar()->SplitterWidth();
    // Evens out the height from glyph and system before the text height is compared, so a taller
    // text can still give an odd height.
    if (Height % 2 != 0) ++Height;
    Width += 17;
    if (lines.size() > 1) {
      ACanvas->Font()->Assign(styler->NotesFont());
      int widest = 0;
      for (const std::string& line : lines) widest = std::max(widest, ACanvas->TextWidth(line));
      // Each line after the first adds one notes line: three lines at 13 pixels add 26.
      textHeight += ACanvas->TextHeight("gh") * static_cast<int>(lines.size() - 1);
      // The widest line needs room beside the icon bar; the larger of this and the width so far
      // wins, so notes never make the item narrower.
      Width = std::max(Width, widest + styler->IconBar()->Size() + 25);
    }
  }
  Height = std::max(Height, textHeight);
}

void DrawMainMenuItem(fw::TObject* Sender, fw::TCanvas* ACanvas, const fw::TRect& ARect, fw::TOwnerDrawState State) {
  ItemPaint p{};
  if (!PaintFor(Sender, ACanvas, State, p)) return;
  // Items are not painted while the main menu is in an update.
  if (auto* menu = dynamic_cast<TVxMainMenu*>(p.item->GetParentMenu()); menu != nullptr && menu->UpdateCount() > 0) {
    return;
  }
  TRect r = ARect;
  if (p.bar) {
    DrawMDIChildIcon(p, r);
  } else {
    // Only drop-down items lose the cut; MenuArea takes off the same amount, and the two have to
    // match.
    r.Right -= kDropDownRightCut;
  }
  DrawItem(p, r);
}

void DrawPopupMenuItem(fw::TObject* Sender, fw::TCanvas* ACanvas, const fw::TRect& ARect, fw::TOwnerDrawState State) {
  ItemPaint p{};
  if (!PaintFor(Sender, ACanvas, State, p)) return;
  TRect r = ARect;
  r.Right -= kDropDownRightCut;
  DrawItem(p, r);
}

}  // namespace ui
