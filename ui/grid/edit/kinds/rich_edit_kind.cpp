// edRichEdit: the grid's rich-text editor, made on first use, laid over the cell with the cell's rich text,
// growing the row while the user types, and written back when changed; the grid taking the focus back ends
// its edit. Also the hidden renderer of rich-text cells, made on first use.
#include <windows.h>

#include <memory>

#include "ui/foundation/fire_event.h"
#include "ui/grid/edit/cell_editor_make.h"
#include "ui/grid/edit/kinds/kind_editor.h"
#include "ui/grid/edit/vx_rich_edit.h"
#include "ui/grid/settings/navigation.h"
#include "ui/grid/edit/kinds/rich_edit_kind.h"
#include "ui/grid/events/cell_editor_events.h"
#include "ui/grid/settings/size_while_typing.h"

namespace ui {

namespace {

class TRichEditKind : public TKindEditor, private TEditorKeySide {
 public:
  using TKindEditor::TKindEditor;

  TVxRichEdit* Editor() {
    if (editor_ == nullptr) {
      editor_ = MakeCellEditor<TVxRichEdit>(Host());
      editor_->SetParent(&Host().Owner());
      editor_->OnSelectionChange = [this](fw::TObject*) { Host().Relay(TGridRelay::RichSelectionMoved); };
      editor_->SizeRequestRelay = [this](TVxRichEdit* sender, const fw::TRect& requested) {
        Resize(sender, requested);
      };
      editor_->GridKeyRelay = [this](WORD key) { TakeKey(key); };
      editor_->TabWanted = [this] { return Host().EditorWantsTab(); };
      editor_->TabRelay = [this](bool backward) {
        WORD key = VK_TAB;
        Host().EditorKey(key, backward ? fw::TShiftState{fw::ssShift} : fw::TShiftState{}, *this);
      };
    }
    return editor_;
  }
  fw::TWinControl* Control() override { return Editor(); }
  TVxRichEdit* Renderer() {
    if (renderer_ == nullptr) {
      renderer_ = fw::Create<TVxRichEdit>(static_cast<fw::TComponent*>(&Host().Owner()));
      renderer_->TransparentWindow = true;
      renderer_->SetVisible(false);
      renderer_->SetBorderStyle(fw::bsNone);
      renderer_->SetBounds(0, 0, 0, 0);
      renderer_->SetParent(&Host().Owner());
      renderer_->SizeRequestRelay = [this](TVxRichEdit* sender, const fw::TRect& requested) {
        Resize(sender, requested);
      };
    }
    return renderer_;
  }

  void Show(const TEditorPlace& place) override {
    TEditorHost& host = Host();
    const fw::TRect& cell = place.cell;
    TVxRichEdit* editor = Editor();
    host.MarkEditing(true);
    editor->RebuildWindow();
    editor->SetParent(&host.Owner());
    editor->SetBorderStyle(fw::bsNone);
    editor->SetHideSelection(false);
    // Inside the cell's grid lines, as every other editor.
    editor->SetBounds(cell.Left, cell.Top, cell.Right - cell.Left - 1, cell.Bottom - cell.Top - 1);
    host.AskEditorProp(host.CurrentCell().Col, host.CurrentCell().Row, TLinkAsked::Kept);
    editor->LockResize();
    try {
      LoadRichText(editor, host.CellText(host.CurrentCell().Col, host.CurrentCell().Row, TCellTextForm::Shown));
      if (host.Settings().navigation->EditSelectAll()) editor->SelectAll();
      editor->SetVisible(true);
      editor->SetEnabled(true);
      const RECT format{2, 2, cell.Right - cell.Left - 2, cell.Bottom - cell.Top - 2};
      SendMessageA(editor->Handle(), EM_SETRECT, 0, reinterpret_cast<LPARAM>(&format));
      editor->SetColor(place.color);
      if (editor->CanFocus()) editor->SetFocus();
      // The character that opened the editor goes into it, over the cell's text as in the text editor.
      const char typed = place.typed;
      if (typed != 0 && editor->HandleAllocated()) {
        editor->SelectAll();
        PostMessageA(editor->Handle(), WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(typed)), 0);
      }
    } catch (...) {
      editor->UnlockResize();
      throw;
    }
    editor->UnlockResize();
    host.EditWith(editor);
  }

  void Store(TRealCol col, TDisplRow row) override {
    if (editor_ == nullptr) return;
    // Left unchanged, a plain cell stays plain: the editor's rich text is written only when it was changed.
    if (Host().EditorValueChanged(Value())) Host().SetCellText(col, row, CellTextOf(editor_), TCellWrite::WrittenBack);
    editor_->SetEnabled(false);
    editor_->SetVisible(false);
    Host().MarkEditing(false);
  }

  std::string Value() override { return editor_ != nullptr ? CellTextOf(editor_) : std::string(); }

  bool EndsOnGridFocus() const override { return editor_ != nullptr && editor_->Visible(); }

  // Its ways out, as its control relays them: Tab, Escape, and Up and Down without word wrap (the control has
  // moved its caret first). It stores when the edit ends.
  TEditorKeyUse KeyUse(WORD key, fw::TShiftState) override {
    if (key == VK_UP || key == VK_DOWN) {
      return Host().Settings().wrapsText ? TEditorKeyUse::Own : TEditorKeyUse::Leave;
    }
    return key == VK_TAB || key == VK_ESCAPE ? TEditorKeyUse::Leave : TEditorKeyUse::Own;
  }
  TEditorValue HandBack() override { return {}; }
  void ShowAgain(TShownAgain) override {}

  // A key its control relays: Escape cancels (nothing is written back, the cell keeps what it held).
  void TakeKey(WORD key) { Host().EditorKey(key, fw::TShiftState{}, *this); }

  // The row grows with the editor's text while the user types; the renderer keeps the size it asks for.
  void Resize(TVxRichEdit* sender, const fw::TRect& requested) {
    TEditorHost& host = Host();
    if (sender == renderer_) {
      sender->ReqWidth = requested.Right - requested.Left;
      sender->ReqHeight = requested.Bottom - requested.Top;
    }
    if (sender != editor_ || !sender->HandleAllocated() || !host.Settings().sizeWhileTyping->Height ||
        sender->ResizeLocked()) {
      return;
    }
    const int needed = requested.Bottom - requested.Top + 5;
    const TDisplRow row = host.CurrentCell().Row;
    const fw::TRect cell = host.CellRect(host.CurrentCell().Col, row);
    if (host.RowHeight(row) < needed && cell.Top + needed < host.Owner().Height()) {
      sender->SetBounds(sender->Left(), sender->Top(), sender->Width(), needed + 4);
      host.SetRowHeight(row, needed + 5);
      FireEvent(Completed(), host.Events().OnEndRowSize, &host.Owner(), row.Index());
    }
  }

 private:
  // The editor's content as the text a cell keeps; nothing while the grid is being freed.
  std::string CellTextOf(fw::TRichEdit* editor) const {
    return Host().Owner().ComponentState().Contains(fw::csDestroying) ? std::string() : RichTextOf(editor);
  }

  TVxRichEdit* editor_ = nullptr;
  TVxRichEdit* renderer_ = nullptr;
};

TRichEditKind& RichKindOf(TEditorHost& host) { return static_cast<TRichEditKind&>(host.Kinds().Of(edRichEdit)); }

}  // namespace

std::unique_ptr<TKindEditor> MakeRichEditKind(TEditorHost& host) { return MakeKindEditor<TRichEditKind>(host); }

TVxRichEdit* RichRendererOf(TEditorHost& host) { return RichKindOf(host).Renderer(); }

}  // namespace ui
