/*
 * Builds the menu font from the system settings on the first call and returns the same object from
 * then on, so callers must neither free nor alter it.
 */
#include "framework/menus/menu_font.h"

#include <windows.h>

#include <memory>

namespace fw {

namespace {

std::unique_ptr<TFont> menuFont;

}  // namespace

TFont* SystemMenuFont() {
  if (!menuFont) {
    auto font = std::make_unique<TFont>();
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof(metrics);
    // When the query fails, the font keeps its initial values and is cached all the same.
    if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
      const LOGFONTA& menu = metrics.lfMenuFont;
      font->SetName(menu.lfFaceName);
      if (menu.lfHeight != 0) font->SetHeight(menu.lfHeight);
      TFontStyles style;
      if (menu.lfWeight >= FW_BOLD) style.Include(fsBold);
      if (menu.lfItalic) style.Include(fsItalic);
      if (menu.lfUnderline) style.Include(fsUnderline);
      if (menu.lfStrikeOut) style.Include(fsStrikeOut);
      font->SetStyle(style);
      font->SetCharset(menu.lfCharSet);
    }
    menuFont = std::move(font);
  }
  return menuFont.get();
}

}  // namespace fw
