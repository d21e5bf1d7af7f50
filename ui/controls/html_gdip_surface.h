// The GDI+ build's surface of the HTML-subset text engine (DrawHTMLTextGDIP): text through the GDI+ wrapper
// with the brush's colour as its background, underlines carried across blanks, the error zigzag, the rule, list
// bullet shapes and pictures of a GDI+ picture container. It has a font and a background colour of its own, so
// the caller's font is left alone. GUI thread only; one surface serves one call of the engine.
#pragma once

#include <functional>
#include <string>

#include "framework/graphics/brush.h"
#include "framework/graphics/font.h"
#include "ui/foundation/html_surface.h"

namespace ui {

class TGPGraphics;
class TGDIPPictureContainer;

class THTMLGDIPSurface : public THTMLSurface {
 public:
  THTMLGDIPSurface(TGPGraphics* Graphics, fw::TFont* Font, THTMLTextParams& Params, TGDIPPictureContainer* Pictures,
                   int LineSpacing);

  int TextHeight(const std::string& Text) override;
  int TextWidth(const std::string& Text, fw::TRect Area, UINT Flags) override;
  int BlankWidth(const fw::TRect& LineBox, UINT Flags) override;
  // GDI+ draws text a sixth of the font's em in from the point it is given: its ink may reach that much past
  // the end of the run's place.
  int InkLead() override;
  TPainted PaintRun(const THTMLRun& Run) override;
  int ListBullet(const std::string& Upper, const std::string& Bullet, const fw::TRect& Area, UINT Flags) override;
  void Rule(const std::string& Upper, int Left, int Right, int Y) override;
  THTMLParagraphFill ParagraphBackground(const std::string& Upper, const fw::TRect& LineBox, int TextBottom) override;
  void Body(const std::string& Upper, int X, int Top) override;

 protected:
  fw::TSize PlaceNamedPicture(const std::string& Reference, const std::string& Upper, int X, int Top,
                              bool Paint) override;
  // Scaled image-list pictures are measured but not drawn.
  void DrawImageListPicture(fw::TCustomImageList* List, int Index, int X, int Top) override;
  // A canvas on the GDI+ surface's device context for the time of one drawing.
  void OnCanvas(const std::function<void(fw::TCanvas*)>& Draw) override;
  void DrawPlainText(const std::string& Text, const fw::TRect& Area, UINT Flags) override;

 private:
  void DrawText(const std::string& Text, fw::TRect Area, UINT Flags, fw::TColor Back);
  void ErrorZigzag(int Left, int Right, int Bottom);

  TGPGraphics* graphics_;
  TGDIPPictureContainer* pictures_;
  int pixelsPerInch_;
  fw::TFont ownFont_;
  fw::TBrush ownBrush_;
};

}  // namespace ui
