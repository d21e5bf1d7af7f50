// The colour spectrum panel: its picture and pointer, layout, painting and the picture's mouse.
#include "ui/dropdown/colour/color_hue_panel.h"

#include <windows.h>

#include "framework/forms/screen.h"
#include "ui/dropdown/core/fire_event.h"

namespace ui {

namespace {

// Shows a spectrum picture with two swatches below it, the chosen colour on the left and the
// colour under the pointer on the right. Moving over the picture reads a pixel into hotColor_; a
// press copies hotColor_ into selectedColor_ and fires OnSelect, so it takes the colour of the
// last move, not of its own coordinates. Changes made by the mouse are drawn on the window at
// once, and Paint draws the same swatches from the stored fields. AfterConstruction must have made
// the picture before LayoutSpectrum or Paint runs, as both read its bounds.
constexpr int kSpectrumSize = 128;
constexpr fw::TColor kFrameGrey = 0x808080;
constexpr fw::TColor kHueWhite = 0xFFFFFF;

}  // namespace

TVxColorSpectrumPanel::TVxColorSpectrumPanel(fw::TComponent* AOwner) : TVxCustomColorSelectorPanel(AOwner) {}

// The picture goes before the base class is torn down, since its mouse handlers capture this
// panel.
TVxColorSpectrumPanel::~TVxColorSpectrumPanel() { fw::FreeAndNil(image_); }

void TVxColorSpectrumPanel::AfterConstruction() {
  TVxCustomColorSelectorPanel::AfterConstruction();
  image_ = fw::Create<fw::TImage>(this);
  image_->SetParent(this);
  image_->SetBounds(0, 0, kSpectrumSize, kSpectrumSize);
  // A null name gives the module of the running executable, so the picture and the cursor must be
  // resources of the program itself.
  const HINSTANCE program = GetModuleHandleA(nullptr);
  image_->Picture()->Bitmap()->LoadFromResourceName(program, "NRV_SPECTRUM");
  // The cursor has to be registered under its number before the picture can use it.
  fw::Screen->LoadCursors(crColorPipette, program, "NRV_POINTER");
  image_->SetCursor(crColorPipette);
  image_->OnMouseMove = [this](fw::TObject*, fw::TShiftState, int X, int Y) { ImageMouseMove(X, Y); };
  image_->OnMouseDown = [this](fw::TObject*, fw::TMouseButton, fw::TShiftState, int, int) { ImageMouseDown(); };
  // A release over the picture arrives at the image, not the panel, so it is passed on here;
  // MouseUp below handles the rest of the panel.
  image_->OnMouseUp = [this](fw::TObject*, fw::TMouseButton, fw::TShiftState, int, int) {
    dropdown::FireEvent(dropdown::Completed(), OnPanelMouseUp, this);
  };
}

// Only stores the colour; the left swatch shows it at the next painting.
void TVxColorSpectrumPanel::SetSelectedColor(fw::TColor Value) {
  selectedColor_ = Value;
}

void TVxColorSpectrumPanel::LayoutSpectrum() {
  SetBounds(Left(), Top(), 150, 174);
  image_->SetBounds((Width() - image_->Width()) / 2, 10, image_->Width(), image_->Height());
  const int left = image_->Left();
  const int bottom = image_->Top() + image_->Height();
  // With the 128-pixel picture at left 11 and top 10, this swatch runs from 10 to 73 and the other
  // from 77 to 140: both are 63 wide with a gap of 4. The second is derived from the first, so the
  // order matters.
  selectedSwatch_ = fw::TRect{left - 1, bottom + 8, left + image_->Width() / 2 - 2, bottom + 28};
  hotSwatch_ = fw::TRect{selectedSwatch_.Right + 4, selectedSwatch_.Top, left + image_->Width() + 1,
                         selectedSwatch_.Bottom};
  // Leaves the right swatch unfilled until the pointer moves over the picture.
  hotColor_ = fw::clNone;
  Invalidate();
}

// ---- painting ----

void TVxColorSpectrumPanel::DrawSwatch(fw::TCanvas* Canvas, const fw::TRect& Swatch, fw::TColor Color) {
  // The clear brush keeps the grey frame from filling the swatch. The last rectangle then draws
  // the white border and, if a colour was set, the fill.
  Canvas->Brush()->SetStyle(fw::bsClear);
  Canvas->Pen()->SetColor(kFrameGrey);
  Canvas->Rectangle(Swatch.Left - 1, Swatch.Top - 1, Swatch.Right + 1, Swatch.Bottom + 1);
  // A swatch without a colour is left unfilled.
  if (Color != fw::clNone) {
    Canvas->Brush()->SetStyle(fw::bsSolid);
    Canvas->Brush()->SetColor(Color);
  }
  Canvas->Pen()->SetColor(kHueWhite);
  Canvas->Rectangle(Swatch);
}

void TVxColorSpectrumPanel::DrawSwatchOnWindow(const fw::TRect& Swatch, fw::TColor Color) {
  DrawOnWindow([&](fw::TCanvas* Canvas) { DrawSwatch(Canvas, Swatch, Color); });
}

void TVxColorSpectrumPanel::Paint() {
  TVxCustomColorSelectorPanel::Paint();
  fw::TCanvas* canvas = Canvas();
  const int left = image_->Left();
  const int top = image_->Top();
  const int right = left + image_->Width();
  const int bottom = top + image_->Height();
  // Without the clear brush the two frames, one and two pixels outside the picture, would be
  // filled as rectangles.
  canvas->Brush()->SetStyle(fw::bsClear);
  canvas->Pen()->SetColor(kHueWhite);
  canvas->Rectangle(left - 1, top - 1, right + 1, bottom + 1);
  canvas->Pen()->SetColor(kFrameGrey);
  canvas->Rectangle(left - 2, top - 2, right + 2, bottom + 2);
  DrawSwatch(canvas, selectedSwatch_, selectedColor_);
  DrawSwatch(canvas, hotSwatch_, hotColor_);
}

// ---- mouse ----

void TVxColorSpectrumPanel::ImageMouseMove(int X, int Y) {
  // The picture is shown unscaled at the image's place, so the pixel under the pointer is the picture's
  // own: read from it, not from the screen, which may show another window over the panel. A captured
  // pointer off the picture keeps the last colour.
  fw::TBitmap* picture = image_->Picture()->Bitmap();
  if (X < 0 || Y < 0 || X >= picture->Width() || Y >= picture->Height()) return;
  hotColor_ = picture->Canvas()->Pixels(X, Y);
  DrawSwatchOnWindow(hotSwatch_, hotColor_);
}

void TVxColorSpectrumPanel::ImageMouseDown() {
  selectedColor_ = hotColor_;
  DrawSwatchOnWindow(selectedSwatch_, selectedColor_);
  // Comes after selectedColor_ is set and drawn, so the handler runs with the new choice in place.
  dropdown::FireEvent(dropdown::Completed(), OnSelect, this);
}

void TVxColorSpectrumPanel::MouseUp(fw::TMouseButton Button, fw::TShiftState Shift, int X, int Y) {
  TVxCustomColorSelectorPanel::MouseUp(Button, Shift, X, Y);
  dropdown::FireEvent(dropdown::Completed(), OnPanelMouseUp, this);
}

}  // namespace ui
