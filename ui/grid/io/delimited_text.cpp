#include "ui/grid/io/delimited_text.h"

#include "ui/foundation/text_utils.h"

namespace ui {

namespace {

constexpr char kQuote = '"';

// The content of a quoted field into out, each doubled quote as one.
void AppendUndoubled(std::string_view content, std::string& out) {
  for (std::size_t i = 0; i < content.size(); ++i) {
    out += content[i];
    if (content[i] == kQuote && i + 1 < content.size() && content[i + 1] == kQuote) ++i;
  }
}

// The length of the run of quotes starting at `at`.
std::size_t RunAt(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && text[end] == kQuote) ++end;
  return end - at;
}

}  // namespace

void TDelimitedFields::Clear() {
  fields_.clear();
  madeUsed_ = 0;
}

std::string_view TDelimitedFields::Text(std::size_t k) const {
  const TField& field = fields_[k];
  return field.made < 0 ? field.text : std::string_view(made_[static_cast<std::size_t>(field.made)]);
}

std::string& TDelimitedFields::Own(std::size_t k) {
  TField& field = fields_[k];
  if (field.made < 0) {
    std::string& made = Made();
    made.assign(field.text);
    field.made = static_cast<int>(madeUsed_++);
  }
  return made_[static_cast<std::size_t>(field.made)];
}

std::string& TDelimitedFields::Made() {
  if (madeUsed_ == made_.size()) made_.emplace_back();
  std::string& made = made_[madeUsed_];
  made.clear();
  return made;
}

std::size_t TDelimitedReader::ReadField(std::size_t at, TDelimitedFields* fields) const {
  const std::size_t size = text_.size();
  const bool open = at < size && text_[at] == kQuote;
  if (open) {
    // The closing quote: the last of the first run of odd length after the opening one. A search that finds
    // none reads to the text's end once at most: a later field's opening quote is the first of a run that
    // search found even, so the rest of that run closes it at once.
    bool doubled = false;
    std::size_t close = at + 1;
    for (;;) {
      while (close < size && text_[close] != kQuote) ++close;
      if (close == size) break;
      const std::size_t run = RunAt(text_, close);
      doubled = doubled || run > 1;
      close += run;
      if (run % 2 == 1) {
        --close;
        break;
      }
    }
    if (close < size) {
      std::size_t end = close + 1;
      while (end < size && !EndsField(text_[end])) ++end;
      if (fields != nullptr) {
        const std::string_view content = text_.substr(at + 1, close - at - 1);
        const std::string_view tail = text_.substr(close + 1, end - close - 1);
        if (!doubled && tail.empty()) {
          fields->Add(content, true);
        } else {
          std::string& made = fields->Made();
          AppendUndoubled(content, made);
          made += tail;
          fields->AddMade(true);
        }
      }
      return end;
    }
  }
  // A plain field, or one whose opening quote never closes (read without that quote).
  const std::size_t start = open ? at + 1 : at;
  bool quotes = false;
  std::size_t end = start;
  for (; end < size; ++end) {
    const char c = text_[end];
    if (EndsField(c)) break;
    quotes = quotes || c == kQuote;
  }
  if (fields != nullptr) {
    const std::string_view text = text_.substr(start, end - start);
    if (open && quotes) {
      AppendUndoubled(text, fields->Made());
      fields->AddMade(false);
    } else {
      fields->Add(text, false);
    }
  }
  return end;
}

TDelimitedRecord TDelimitedReader::ReadRecord(std::size_t& at, TDelimitedFields* fields) const {
  if (fields != nullptr) fields->Clear();
  const std::size_t start = at;
  std::size_t end = ReadField(at, fields);
  while (end < text_.size() && !IsBreak(text_[end])) end = ReadField(end + 1, fields);
  TDelimitedRecord record;
  record.text = text_.substr(start, end - start);
  at = end;
  if (at < text_.size()) {
    record.endsWithBreak = true;
    if (text_[at++] == '\r' && at < text_.size() && text_[at] == '\n') ++at;
    record.moreFollows = at < text_.size();
  }
  return record;
}

TDelimitedRecord TDelimitedReader::Next(TDelimitedFields& fields) { return ReadRecord(at_, &fields); }

TDelimitedRecord TDelimitedReader::Skip() { return ReadRecord(at_, nullptr); }

std::string_view TDelimitedReader::Peek(int ahead) const {
  std::size_t at = at_;
  std::string_view record;
  for (int i = 0; i <= ahead; ++i) record = at < text_.size() ? ReadRecord(at, nullptr).text : std::string_view();
  return record;
}

int TDelimitedReader::CountLeft() const {
  int count = 0;
  for (std::size_t at = at_; at < text_.size(); ++count) ReadRecord(at, nullptr);
  return count;
}

namespace {

// The first place of c in text (npos: none). Fields are short: a loop of the program's own finds it faster
// than a call into the C library for each.
std::size_t FindChar(std::string_view text, char c) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == c) return at;
  }
  return std::string_view::npos;
}

}  // namespace

void NextCsvRecord(TDelimitedReader& reader, TDelimitedFields& fields, bool tildeLineBreaks) {
  reader.Next(fields);
  const std::size_t last = fields.Count() - 1;
  if (!fields.Quoted(last) && fields.Text(last).empty()) fields.DropLast();
  for (std::size_t k = 0; k < fields.Count(); ++k) {
    const std::string_view text = fields.Text(k);
    if (tildeLineBreaks) {
      if (FindChar(text, '~') != std::string_view::npos || text == "^") DecodeTildeLineBreaks(fields.Own(k));
    } else if (FindChar(text, '\x0B') != std::string_view::npos) {
      DecodeCellLineBreaks(fields.Own(k));
    }
  }
}

TDelimitedRecord NextPastedRecord(TDelimitedReader& reader, TDelimitedFields& fields) {
  const TDelimitedRecord record = reader.Next(fields);
  for (std::size_t k = 0; k < fields.Count(); ++k) {
    if (!fields.Quoted(k) && FindChar(fields.Text(k), '\n') != std::string_view::npos) {
      DecodeCellLineBreaks(fields.Own(k));
    }
  }
  return record;
}

void QuoteDelimitedField(std::string_view text, char delimiter, std::string& out) {
  bool quote = false;
  for (const char c : text) {
    if (c == delimiter || c == kQuote || c == '\r' || c == '\n') {
      quote = true;
      break;
    }
  }
  if (!quote) {
    out += text;
    return;
  }
  out += kQuote;
  for (const char c : text) {
    out += c;
    if (c == kQuote) out += kQuote;
  }
  out += kQuote;
}

}  // namespace ui
