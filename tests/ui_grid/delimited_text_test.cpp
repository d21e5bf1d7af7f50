// The delimited-text reader without a grid: records and fields of CSV files and of clipboard text, one rule
// for a quoted field wherever it stands, quoted fields across line breaks, and the quoting that reads back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/grid/io/delimited_text.h"

namespace ui {
namespace {

using Record = std::vector<std::string>;

// Drains the reader record by record until AtEnd, so a text that ends in a line break gives no
// empty record after it: "a\r\n" yields just {"a"}.
std::vector<Record> Records(std::string_view text, char delimiter, TRecordEnds ends) {
  TDelimitedReader reader(text, delimiter, ends);
  TDelimitedFields fields;
  std::vector<Record> records;
  while (!reader.AtEnd()) {
    reader.Next(fields);
    Record record;
    // Each field is copied into a string of its own, because the next call of Next refills the
    // same TDelimitedFields.
    for (std::size_t k = 0; k < fields.Count(); ++k) record.emplace_back(fields.Text(k));
    records.push_back(record);
  }
  return records;
}

TEST(DelimitedText, OneRuleForAQuotedFieldWhereverItStands) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<Record> expected;
  };
  // Take the row "x"",y","""": the first field opens, the doubled quote gives one quote, the comma
  // inside stays text, and the result is x",y. The second field is an opening quote, a doubled one
  // and a closing one, so it reads as a single quote. In the row of line ends, \r\n is one break
  // but \n\r is two, hence the empty record between d and e.
  const Case cases[] = {
      {"plain fields", "a,b,c", {{"a", "b", "c"}}},
      {"empty fields, a final delimiter", ",a,,", {{"", "a", "", ""}}},
      {"quoted first, middle and last", "\"a\",\"b\",\"c\"", {{"a", "b", "c"}}},
      {"a quoted delimiter and doubled quotes", "\"x\"\",y\",\"\"\"\"", {{"x\",y", "\""}}},
      {"an empty quoted field", "\"\",\"\"", {{"", ""}}},
      {"what follows the closing quote is kept", "\"ab\"cd,\"e\"\"f\"g", {{"abcd", "e\"fg"}}},
      {"quotes inside an unquoted field stay", "a\"b,c\"\"", {{"a\"b", "c\"\""}}},
      {"an unterminated quote is text without it", "\"abc,d\"\"e", {{"abc", "d\"\"e"}}},
      {"an unterminated quote undoubles its field", "\"a\"\"b", {{"a\"b"}}},
      {"a quoted field across line breaks", "\"a\r\nb\nc\rd\",e\r\nf", {{"a\r\nb\nc\rd", "e"}, {"f"}}},
      {"three quotes close after a quote", "\"a\"\"\",b", {{"a\"", "b"}}},
      {"line ends", "a\r\nb\rc\nd\n\re", {{"a"}, {"b"}, {"c"}, {"d"}, {""}, {"e"}}},
      {"a final break starts no record", "a\r\n", {{"a"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Records(c.text, ',', TRecordEnds::AtAnyBreak), c.expected);
  }
}

TEST(DelimitedText, ClipboardRecordsEndAtCROnly) {
  // Under AtCR a lone \n is part of the field, and a \r\n inside quotes does not end the record
  // either. The text therefore holds three records: two fields, an empty one, and "e".
  TDelimitedReader reader("a\nb\t\"c\r\nd\"\r\n\r\ne\r\n", '\t', TRecordEnds::AtCR);
  TDelimitedFields fields;
  const TDelimitedRecord first = reader.Next(fields);
  ASSERT_EQ(fields.Count(), 2u);
  EXPECT_EQ(fields.Text(0), "a\nb");
  EXPECT_EQ(fields.Text(1), "c\r\nd");
  EXPECT_FALSE(fields.Quoted(0));
  EXPECT_TRUE(fields.Quoted(1));
  EXPECT_EQ(first.text, "a\nb\t\"c\r\nd\"");
  EXPECT_TRUE(first.endsWithBreak);
  EXPECT_TRUE(first.moreFollows);
  const TDelimitedRecord empty = reader.Next(fields);
  EXPECT_EQ(empty.text, "");
  // An empty record still counts one field, an empty one, not zero.
  ASSERT_EQ(fields.Count(), 1u);
  EXPECT_EQ(fields.Text(0), "");
  const TDelimitedRecord last = reader.Next(fields);
  EXPECT_EQ(last.text, "e");
  EXPECT_TRUE(last.endsWithBreak);
  // The last record ends with a break and yet nothing follows it, which is why the two flags are
  // told apart.
  EXPECT_FALSE(last.moreFollows);
  EXPECT_TRUE(reader.AtEnd());
}

TEST(DelimitedText, PeekAndCountReadQuotedRecordsWhole) {
  TDelimitedReader reader("h1;\"h\r\n2\"\r\nx;y\r\n\"z\nz\";w", ';', TRecordEnds::AtAnyBreak);
  // Peek gives the raw record, quotes included, counted from the reader's position, and does not
  // move it: CountLeft still finds all three afterwards.
  EXPECT_EQ(reader.Peek(0), "h1;\"h\r\n2\"");
  EXPECT_EQ(reader.Peek(1), "x;y");
  EXPECT_EQ(reader.Peek(5), "");
  // Four breaks stand in the text, but two of them are inside quotes, so the other two part three
  // records.
  EXPECT_EQ(reader.CountLeft(), 3);
  reader.Skip();
  EXPECT_EQ(reader.CountLeft(), 2);
  // No delimiter: every record is one field.
  EXPECT_EQ(Records("a,b\r\n\"c,d\"", '\0', TRecordEnds::AtAnyBreak), (std::vector<Record>{{"a,b"}, {"c,d"}}));
}

TEST(DelimitedText, CsvRecordsDropAFinalEmptyFieldAndDecodeLineBreaks) {
  const auto csv = [](std::string_view text, bool tilde) {
    TDelimitedReader reader(text, ',', TRecordEnds::AtAnyBreak);
    TDelimitedFields fields;
    NextCsvRecord(reader, fields, tilde);
    Record record;
    for (std::size_t k = 0; k < fields.Count(); ++k) record.emplace_back(fields.Text(k));
    return record;
  };
  EXPECT_EQ(csv("a,b,", false), (Record{"a", "b"}));
  // Only an unquoted empty field at the end is dropped, as in "a,b,"; quoting it keeps it.
  EXPECT_EQ(csv("a,\"\"", false), (Record{"a", ""}));
  EXPECT_EQ(csv("", false), (Record{}));
  EXPECT_EQ(csv("p\x0Bq,\"r\x0Bs\"", false), (Record{"p\r\nq", "r\r\ns"}));
  // With the tilde switch on, ~ becomes a line break and a field of just ^ reads as empty. The
  // final ~ decodes to a break, so it is not dropped as an empty field.
  EXPECT_EQ(csv("p~q,^,~", true), (Record{"p\r\nq", "", "\r\n"}));
}

// What QuoteDelimitedField writes, the reader gives back, for every kind of character the rule names.
TEST(DelimitedText, QuotedFieldsReadBackWhole) {
  const std::vector<std::string> texts{"",     "plain", "a\tb", "a,b",  "\"",      "\"\"",    "x\r\ny",
                                       "\r",   "\n",    " \" ", "a\"b", "\"lead", "trail\"", "\r\n\t\","};
  for (const char delimiter : {'\t', ','}) {
    for (const TRecordEnds ends : {TRecordEnds::AtCR, TRecordEnds::AtAnyBreak}) {
      std::string line;
      for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) line += delimiter;
        // The quoted field is appended to the line, so the delimiter has to be added first.
        QuoteDelimitedField(texts[i], delimiter, line);
      }
      SCOPED_TRACE(line);
      // One record must come back, so under AtAnyBreak even a text of a lone \n or \r has to have
      // been written in quotes.
      EXPECT_EQ(Records(line, delimiter, ends), (std::vector<Record>{texts}));
    }
  }
}

}  // namespace
}  // namespace ui
