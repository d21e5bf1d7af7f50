/*
 * Copies the names or lines that an IniDocument returns into a caller's string list; the three
 * public functions differ only in the query they make and share one fill step.
 */
#include "framework/ini/inidocument_lists.h"

#include "framework/classes/strings.h"
#include "framework/classes/updatescope.h"

namespace fw {

namespace {

void FillStrings(TStrings* strings, const std::vector<std::string>& items) {
  UpdateScope<TStrings> update(*strings);
  strings->Clear();
  for (const std::string& item : items) strings->Add(item);
}

}  // namespace

void ListSectionNames(const IniDocument& document, const std::string& section, TStrings* strings) {
  // The query runs before FillStrings clears the list, so one that throws leaves the list as it
  // was.
  FillStrings(strings, document.Keys(section));
}

void ListSectionValues(const IniDocument& document, const std::string& section, TStrings* strings) {
  FillStrings(strings, document.SectionLines(section));
}

void ListSections(const IniDocument& document, TStrings* strings) { FillStrings(strings, document.Sections()); }

}  // namespace fw
