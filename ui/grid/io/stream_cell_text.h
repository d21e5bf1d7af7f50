// How a cell's text travels in a line of the whole-grid text stream, so that every text comes back as it was.
//
// A line holds no CR (it ends the line). The first form, which every stream written before this one uses,
// replaces in a text holding a CR every CR with character 9, every LF with 8 and every zero with 1, and is
// undone only in a line holding character 8: a text with a lone CR, or one that already held 9, 8 or 1,
// does not come back from it. Such a text is written in the second form instead, which a cell line marks with
// a "+" before its column offset (a number the first form never signs, and one that a reader of the first
// form still reads): "%0D" for CR, "%0A" for LF and "%25" for "%", everything else as it is. A text the first
// form gives back is written in the first form, so a stream of such texts is what it always was.
#pragma once

#include <string>
#include <string_view>

namespace ui {

// Whether the text goes in the second form: its line needs the "+".
bool NeedsSecondStreamForm(std::string_view text);
// Appends the text as a line carries it in the form given.
void AppendStreamCellText(std::string_view text, bool marked, std::string& line);
// Whether a line carries its text as the bytes it holds, so that nothing needs decoding.
bool CarriesTextAsItIs(std::string_view encoded, bool marked);
// The text a line carries, as it was written (marked: the line's column offset had the "+").
void DecodeStreamCellText(std::string_view encoded, bool marked, std::string& text);

}  // namespace ui
