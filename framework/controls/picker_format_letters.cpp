/*
 * Rewrites a framework format string as the picker's by walking it one token at a time. Append
 * turns each token into a field, literal text or a nested format from FormatSettings, and all of
 * them write to the same output. Literal opens a quote that stays open across neighbouring
 * literals until the next Field, or Text at the end, closes it. With '.' as DateSeparator,
 * d/m/yyyy becomes d'.'M'.'yyyy.
 */
#include "framework/controls/picker_format_letters.h"

#include <cctype>

#include "framework/rtl/date_time_format_runs.h"
#include "framework/rtl/formatsettings.h"
#include "framework/rtl/textutils.h"

namespace fw {

namespace {

bool PickerLettersStartWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameText(text.substr(0, prefix.size()), prefix);
}

class PickerLettersWriter {
 public:
  void Append(std::string_view format, int depth) {
    // The caller's format runs at depth 0. A ShortDateFormat that names itself is expanded at
    // depths 1 and 2, and the call at depth 3 adds nothing, which ends the recursion.
    if (depth > 2) return;  // nested formats naming themselves
    char lastLetter = 0;
    std::size_t at = 0;
    while (at < format.size()) {
      const char c = format[at];
      auto [token, count] = DateTimeFormatRunAt(format, at, lastLetter);
      switch (token) {
        case 'Y': Field(count <= 2 ? "yy" : "yyyy"); break;
        // The control writes months as M and minutes as m, hence the capitals here and the small
        // letters for 'N'. Runs longer than four are cut to MMMM.
        case 'M': Field(std::string(count > 4 ? 4 : count, 'M')); break;
        case 'D':
          if (count == 5) {
            Append(FormatSettings.ShortDateFormat, depth + 1);
          } else if (count > 5) {
            Append(FormatSettings.LongDateFormat, depth + 1);
          } else {
            Field(std::string(count, 'd'));
          }
          break;
        case 'H':
          // A meridiem marker from this field onward selects the 12-hour h; without one the
          // 24-hour H is used.
          Field(std::string(count >= 2 ? 2 : 1, DateTimeFormatHasMeridiem(format.substr(at)) ? 'h' : 'H'));
          break;
        case 'N': Field(count >= 2 ? "mm" : "m"); break;
        case 'S': Field(count >= 2 ? "ss" : "s"); break;
        case 'Z': DropMillisecondSeparator(); break;
        case 'T': Append(count == 1 ? FormatSettings.ShortTimeFormat : FormatSettings.LongTimeFormat, depth + 1); break;
        case 'C':
          Append(FormatSettings.ShortDateFormat, depth + 1);
          Literal(" ");
          Append(FormatSettings.LongTimeFormat, depth + 1);
          break;
        // The marker's own length replaces the run's count, so that at moves past the whole
        // marker.
        case 'A': count = Meridiem(format.substr(at)); break;
        case '/':
          if (FormatSettings.DateSeparator != '\0') Literal(std::string(1, FormatSettings.DateSeparator));
          count = 1;
          break;
        case ':':
          if (FormatSettings.TimeSeparator != '\0') Literal(std::string(1, FormatSettings.TimeSeparator));
          count = 1;
          break;
        case '\'':
        case '"': {
          const std::size_t close = format.find(c, at + 1);
          const std::size_t end = close == std::string_view::npos ? format.size() : close;
          Literal(format.substr(at + 1, end - at - 1));
          // The step covers both quotes: for 'at' from position 0, end is 3 and count 4. With no
          // closing quote the rest of the format is literal and count stops at its end.
          count = end == format.size() ? end - at : end - at + 1;
          break;
        }
        default: Literal(format.substr(at, count)); break;
      }
      at += count;
    }
  }

  std::string Text() {
    CloseLiteral();
    return out_;
  }

 private:
  void Field(std::string_view letters) {
    CloseLiteral();
    out_.append(letters);
  }
  // Literal text goes in quotes (a quote doubled), so that no letter of it is taken as a field.
  void Literal(std::string_view text) {
    if (text.empty()) return;
    if (!quoted_) {
      literalStart_ = out_.size();
      out_ += '\'';
      quoted_ = true;
    }
    for (const char ch : text) {
      out_ += ch;
      if (ch == '\'') out_ += '\'';
    }
  }
  void CloseLiteral() {
    if (!quoted_) return;
    out_ += '\'';
    quoted_ = false;
  }
  // The separator before a millisecond field has nothing left to separate.
  void DropMillisecondSeparator() {
    if (!quoted_) return;
    // In ss.zzz the output is ss'. at this point. Removing the dot leaves a bare opening quote,
    // which goes too, so the result is ss without an empty literal.
    out_.pop_back();
    if (out_.size() == literalStart_ + 1) {
      out_.resize(literalStart_);
      quoted_ = false;
    }
  }
  // AMPM, AM/PM or A/P become the control's meridiem field; any other 'a' is literal.
  std::size_t Meridiem(std::string_view rest) {
    if (PickerLettersStartWith(rest, "AMPM")) {
      Field("tt");
      return 4;
    }
    if (PickerLettersStartWith(rest, "AM/PM")) {
      Field("tt");
      return 5;
    }
    if (PickerLettersStartWith(rest, "A/P")) {
      Field("t");
      return 3;
    }
    Literal(rest.substr(0, 1));
    return 1;
  }

  std::string out_;
  bool quoted_ = false;
  std::size_t literalStart_ = 0;
};

}  // namespace

std::string PickerFormatLetters(std::string_view format) {
  PickerLettersWriter writer;
  writer.Append(format, 0);
  return writer.Text();
}

}  // namespace fw
