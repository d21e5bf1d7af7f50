// How the window system's multi-line edit control lays out one paragraph without line breaks: the text the
// string grid's cell editor is opened on when a cell holds a long note or a log pasted without line breaks.
// Each operation at four sizes, each double the last, with the growth per doubling. The control is hidden, 60
// pixels wide (a cell of the default width), word-wrapped and grows downwards, as the cell editor is, with an
// 11-pixel Tahoma. The rows set the whole text given at once beside the same text broken into lines, laid out
// wide, not wrapped and given in pieces, and the rich edit classes; then the messages that lay the whole text
// out again.
//
//   edit_control_layout_bench [first-kilobytes]   default 2; prints milliseconds
#include <windows.h>
#include <richedit.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/bench/bench_timing.h"
#include "tests/bench/growth_table.h"

using bench::Counter;
using bench::Check;
using bench::Milliseconds;
using bench::Time;

namespace {

constexpr int kSizes = 4;
constexpr int kWidth = 60;
constexpr int kHeight = 18;
constexpr std::size_t kPiece = 256;
// The pieces' own series starts at this many times the first size.
constexpr int kPiecesScale = 16;
constexpr DWORD kWrapped = WS_CHILD | ES_MULTILINE | ES_AUTOVSCROLL;

// One paragraph of words of 79 characters, as the grid's benchmark gives its cell.
std::wstring Paragraph(std::size_t length) {
  std::wstring text(length, L'x');
  for (std::size_t i = 79; i < length; i += 80) text[i] = L' ';
  return text;
}

// The same length in lines of 78 characters, each ended by a line break.
std::wstring Lines(std::size_t length) {
  std::wstring text(length, L'x');
  for (std::size_t i = 78; i + 1 < length; i += 80) {
    text[i] = L'\r';
    text[i + 1] = L'\n';
  }
  return text;
}

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

int LineCount(HWND edit) { return static_cast<int>(SendMessageW(edit, EM_GETLINECOUNT, 0, 0)); }

class Bench {
 public:
  Bench() {
    // The rich edit classes register when their libraries load; a class that is missing leaves its rows out.
    LoadLibraryW(L"riched20.dll");
    LoadLibraryW(L"msftedit.dll");
    host_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr);
    font_ = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma");
    Check(host_ != nullptr && font_ != nullptr, "host window and font");
  }
  ~Bench() {
    DestroyWindow(host_);
    DeleteObject(font_);
  }
  Bench(const Bench&) = delete;
  Bench& operator=(const Bench&) = delete;

  void Run(int size, std::size_t length) {
    const std::wstring text = Paragraph(length);
    TimeWholeText(size, text);
    TimeOtherShapes(size, text);
    table_.Add("given in pieces of 256 (EM_REPLACESEL)", size, TimePieces(size, text, lines_));
    TimeRichEdit(size, text, L"RichEdit20W", "RichEdit20W");
    TimeRichEdit(size, text, L"RICHEDIT50W", "RICHEDIT50W");
  }
  // Given in pieces, the text can be longer: the sizes where the pieces' own time stops being linear.
  void RunPieces(int size, std::size_t length) { TimePieces(size, Paragraph(length), 0); }
  void Print(const std::vector<std::string>& sizeNames, const std::vector<std::string>& pieceSizeNames) const {
    table_.Print("the edit control on one paragraph of K kilobytes, milliseconds:", sizeNames);
    std::printf("  %-44s", "wrapped lines");
    for (const int lines : lineCounts_) std::printf(" %10d", lines);
    std::printf("\n\n");
    pieces_.Print("the same paragraph appended in pieces of 256 characters (EM_REPLACESEL), milliseconds:",
                  pieceSizeNames);
  }

 private:
  // A control with the font already given, so that the text is laid out once.
  HWND Make(const wchar_t* className, DWORD style, int width = kWidth) {
    HWND edit = CreateWindowExW(0, className, L"", style, 0, 0, width, kHeight, host_, nullptr, nullptr, nullptr);
    if (edit != nullptr) SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    return edit;
  }
  double Set(HWND edit, const std::wstring& text) {
    return Time([&] { SetWindowTextW(edit, text.c_str()); });
  }

  // The whole text at once, then typed in, then laid out again by each message that does it.
  void TimeWholeText(int size, const std::wstring& text) {
    HWND edit = Make(L"EDIT", kWrapped);
    table_.Add("given at once (WM_SETTEXT)", size, Set(edit, text));
    lines_ = LineCount(edit);
    lineCounts_.push_back(lines_);
    table_.Add("a key typed at the end (WM_CHAR)", size, Time([&] {
                 SendMessageW(edit, EM_SETSEL, text.size(), text.size());
                 SendMessageW(edit, WM_CHAR, L'z', 0);
               }));
    table_.Add("a key typed at the start", size, Time([&] {
                 SendMessageW(edit, EM_SETSEL, 0, 0);
                 SendMessageW(edit, WM_CHAR, L'z', 0);
               }));
    Check(WindowText(edit) == L"z" + text + L"z", "typed text");
    RECT format{};
    SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    table_.Add("again: the same font (WM_SETFONT)", size,
               Time([&] { SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE); }));
    table_.Add("again: the same rectangle (EM_SETRECTNP)", size,
               Time([&] { SendMessageW(edit, EM_SETRECTNP, 0, reinterpret_cast<LPARAM>(&format)); }));
    table_.Add("again: margins (EM_SETMARGINS)", size, Time([&] {
                 SendMessageW(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(1, 1));
               }));
    table_.Add("again: made taller (SetWindowPos)", size, Time([&] {
                 SetWindowPos(edit, nullptr, 0, 0, kWidth, 2 * kHeight, SWP_NOZORDER | SWP_NOACTIVATE);
               }));
    table_.Add("limit (EM_SETLIMITTEXT)", size, Time([&] { SendMessageW(edit, EM_SETLIMITTEXT, 0, 0); }));
    DestroyWindow(edit);

    edit = Make(L"EDIT", kWrapped);
    SendMessageW(edit, WM_SETREDRAW, FALSE, 0);
    table_.Add("given at once, redraw off (WM_SETREDRAW)", size, Set(edit, text));
    DestroyWindow(edit);
  }

  // The same length broken into lines, or in two paragraphs, laid out wide or not wrapped; and the paragraph
  // measured once, the work one layout of it would take if each line measured only itself.
  void TimeOtherShapes(int size, const std::wstring& text) {
    HWND edit = Make(L"EDIT", kWrapped);
    table_.Add("a line break every 80 characters", size, Set(edit, Lines(text.size())));
    DestroyWindow(edit);

    std::wstring halves = text;
    halves[halves.size() / 2 - 1] = L'\r';
    halves[halves.size() / 2] = L'\n';
    edit = Make(L"EDIT", kWrapped);
    table_.Add("one line break in the middle", size, Set(edit, halves));
    DestroyWindow(edit);

    edit = Make(L"EDIT", kWrapped, 2000);
    table_.Add("laid out 2,000 pixels wide", size, Set(edit, text));
    DestroyWindow(edit);

    edit = Make(L"EDIT", kWrapped | ES_AUTOHSCROLL);
    table_.Add("not word-wrapped (ES_AUTOHSCROLL)", size, Set(edit, text));
    DestroyWindow(edit);

    HDC dc = GetDC(host_);
    HGDIOBJ old = SelectObject(dc, font_);
    SIZE extent{};
    table_.Add("measured once (GetTextExtentPoint32)", size, Time([&] {
                 GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
               }));
    SelectObject(dc, old);
    ReleaseDC(host_, dc);
  }

  // Appended piece by piece at the end: each append lays out the last line and the piece. The layout is the
  // one the whole text gets at once (its lines are counted against it); the time of one append grows with the
  // text before it.
  // Lines 0: the pieces' own series, not counted against the whole text's lines, with the time of one piece.
  double TimePieces(int size, const std::wstring& text, int lines) {
    HWND edit = Make(L"EDIT", kWrapped);
    SendMessageW(edit, EM_SETLIMITTEXT, 0, 0);
    std::vector<double> appends;
    const double all = Time([&] {
                 for (std::size_t at = 0; at < text.size(); at += kPiece) {
                   const std::wstring piece = text.substr(at, kPiece);
                   SendMessageW(edit, EM_SETSEL, at, at);
                   const LONGLONG start = Counter();
                   SendMessageW(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(piece.c_str()));
                   appends.push_back(Milliseconds(Counter() - start));
                 }
               });
    Check(WindowText(edit) == text, "text given in pieces");
    Check(lines == 0 || LineCount(edit) == lines, "lines of the text given in pieces");
    DestroyWindow(edit);
    if (lines != 0) return all;
    const std::size_t eighth = std::max<std::size_t>(1, appends.size() / 8);
    double first = 0;
    double last = 0;
    for (std::size_t i = 0; i < eighth; ++i) {
      first += appends[i];
      last += appends[appends.size() - 1 - i];
    }
    pieces_.Add("given in pieces", size, all);
    pieces_.Add("one piece, in the first eighth of the text", size, first / static_cast<double>(eighth));
    pieces_.Add("one piece, in the last eighth of the text", size, last / static_cast<double>(eighth));
    return all;
  }

  void TimeRichEdit(int size, const std::wstring& text, const wchar_t* className, const std::string& name) {
    HWND edit = Make(className, kWrapped);
    if (edit == nullptr) return;
    SendMessageW(edit, EM_EXLIMITTEXT, 0, 0x7fffffff);
    table_.Add(name + " given at once", size, Set(edit, text));
    table_.Add(name + " a key typed at the end", size, Time([&] {
                 SendMessageW(edit, EM_SETSEL, text.size(), text.size());
                 SendMessageW(edit, WM_CHAR, L'z', 0);
               }));
    DestroyWindow(edit);
  }

  HWND host_ = nullptr;
  HFONT font_ = nullptr;
  int lines_ = 0;
  std::vector<int> lineCounts_;
  bench::GrowthTable table_;
  bench::GrowthTable pieces_;
};

}  // namespace

int main(int argc, char** argv) {
  const int firstKilobytes = argc > 1 ? std::atoi(argv[1]) : 2;
  if (firstKilobytes <= 0) {
    std::fprintf(stderr, "usage: edit_control_layout_bench [first-kilobytes]\n");
    return 2;
  }
  try {
    Bench bench;
    std::vector<std::string> sizeNames;
    std::vector<std::string> pieceSizeNames;
    for (int i = 0; i < kSizes; ++i) {
      const int kilobytes = firstKilobytes << i;
      sizeNames.push_back(std::to_string(kilobytes) + " KB");
      bench.Run(i, static_cast<std::size_t>(kilobytes) * 1024);
    }
    for (int i = 0; i < kSizes; ++i) {
      const int kilobytes = (firstKilobytes * kPiecesScale) << i;
      pieceSizeNames.push_back(std::to_string(kilobytes) + " KB");
      bench.RunPieces(i, static_cast<std::size_t>(kilobytes) * 1024);
    }
    bench.Print(sizeNames, pieceSizeNames);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "edit_control_layout_bench: %s\n", e.what());
    return 1;
  }
}
