// Delimited text as spreadsheets read it: records of fields, the grid's CSV files (any delimiter, a record
// ending at CR LF, CR or LF) and the TAB-separated text of the clipboard and of drops (a record ending at CR,
// an LF right after it belonging to the break, a lone LF being text). No grid is needed: the reader only
// splits; what a field's text means (encoded line breaks) and where it goes are its callers' affair.
//
// One rule for every field, wherever it stands in its record:
// - A field that starts with a double quote is quoted: its text runs to the first quote that is not doubled,
//   across delimiters and line breaks, a doubled quote standing for one; what follows that closing quote up to
//   the next delimiter or the record's end is kept as it stands ("ab"c reads as abc).
// - A quoted field whose closing quote never comes, before the text ends, is no quoted field: it ends at the
//   next delimiter or line break like any other, and reads as its text without the opening quote, doubled
//   quotes standing for one.
// - Any other field is its text up to the next delimiter or the record's end, as it stands.
// A delimiter of #0 splits nothing: each record is one field.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

enum class TRecordEnds {
  AtCR,        // CR, or CR LF; a lone LF is text (the clipboard's and a drop's text)
  AtAnyBreak,  // CR LF, CR or LF (a file read as lines)
};

// The fields of one record: each a view of the text read, or of a text made for it where the text is not the
// field's (quotes undone). The buffers are kept from record to record.
class TDelimitedFields {
 public:
  void Clear();
  std::size_t Count() const { return fields_.size(); }
  std::string_view Text(std::size_t k) const;
  // The field began with a quote that closed (its text is the quotes' content).
  bool Quoted(std::size_t k) const { return fields_[k].quoted; }

  // Field k's text as a made text of its own, to be changed in place.
  std::string& Own(std::size_t k);
  void DropLast() { fields_.pop_back(); }

  void Add(std::string_view text, bool quoted) { Push(text, -1, quoted); }
  // A text made for the next field, given to it by AddMade; it stays valid until the next Clear.
  std::string& Made();
  void AddMade(bool quoted) { Push(std::string_view(), static_cast<int>(madeUsed_++), quoted); }

 private:
  struct TField {
    std::string_view text;
    int made = -1;  // the index of the made text, or -1
    bool quoted = false;
  };
  // Member by member into its place: a field made aside and copied whole is read back before its parts are
  // written, a stall on every field.
  void Push(std::string_view text, int made, bool quoted) {
    TField& field = fields_.emplace_back();
    field.text = text;
    field.made = made;
    field.quoted = quoted;
  }
  std::vector<TField> fields_;
  std::vector<std::string> made_;  // only ever grows: views into it are taken after a record is read
  std::size_t madeUsed_ = 0;
};

// How a record ended.
struct TDelimitedRecord {
  std::string_view text;        // the record as it stands in the text, without its break
  bool endsWithBreak = false;   // a line break ended it
  bool moreFollows = false;     // text follows its break
};

// Reads the records of a text in order. The text must outlive the reader and the fields it fills.
class TDelimitedReader {
 public:
  TDelimitedReader(std::string_view text, char delimiter, TRecordEnds ends)
      : text_(text), delimiter_(delimiter), ends_(ends) {}
  void SetDelimiter(char delimiter) { delimiter_ = delimiter; }
  bool AtEnd() const { return at_ >= text_.size(); }
  // The next record, its fields into fields (cleared first); the read position moves past it and its break.
  TDelimitedRecord Next(TDelimitedFields& fields);
  // The next record, passed over.
  TDelimitedRecord Skip();
  // The record this many after the next one (0: the next one), or "" past the end; the read position stays.
  std::string_view Peek(int ahead) const;
  // The records from the read position on.
  int CountLeft() const;

 private:
  bool IsBreak(char c) const { return c == '\r' || (c == '\n' && ends_ == TRecordEnds::AtAnyBreak); }
  bool EndsField(char c) const { return (c == delimiter_ && delimiter_ != '\0') || IsBreak(c); }
  // Where the field starting at `at` ends (at a delimiter, a break or the text's end); its text into fields
  // when given.
  std::size_t ReadField(std::size_t at, TDelimitedFields* fields) const;
  // The record starting at `at`, its fields into fields when given; `at` moves past its break.
  TDelimitedRecord ReadRecord(std::size_t& at, TDelimitedFields* fields) const;

  std::string_view text_;
  char delimiter_;
  TRecordEnds ends_;
  std::size_t at_ = 0;
};

// The next record of a CSV file as the grid stores it: a last field that a final delimiter leaves empty is no
// field (an empty line has none), and the line breaks a field holds encoded are decoded: with tildeLineBreaks
// every "~" is one (a field that is then just "^" is empty), else every character 11.
void NextCsvRecord(TDelimitedReader& reader, TDelimitedFields& fields, bool tildeLineBreaks);

// The next record of pasted or dropped text as the grid stores it: an unquoted field that holds an LF is text
// a program wrote before quoting, whose character 11 stands for a line break.
TDelimitedRecord NextPastedRecord(TDelimitedReader& reader, TDelimitedFields& fields);

// A field's text as delimited text carries it so that the reader above (and a spreadsheet) gives it back
// whole: between quotes, its quotes doubled, when it holds the delimiter, a quote, a CR or an LF; as it stands
// otherwise. Appended to `out`.
void QuoteDelimitedField(std::string_view text, char delimiter, std::string& out);

}  // namespace ui
