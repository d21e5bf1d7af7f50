// The rich-text kind (edRichEdit) keeps, besides its editor, the hidden renderer of rich-text cells, which lays
// out and measures them for the painter: made on first use, owned and parented by the grid.
#pragma once

namespace ui {

class TEditorHost;
class TVxRichEdit;

TVxRichEdit* RichRendererOf(TEditorHost& host);

}  // namespace ui
