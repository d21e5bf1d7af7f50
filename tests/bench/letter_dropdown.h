// The grid drop-down the benchmarks open and narrow: two columns (a name and a number) of the given number of
// items, every 26th name beginning with the letter typed, narrowed down as the user types.
#pragma once

#include <string>

#include "framework/forms/form.h"
#include "ui/grid_pickers/grid_dropdown/grid_dropdown.h"

namespace bench {

constexpr char kNarrowLetter = 'q';

// Made on the form; withLetter: how many names begin with kNarrowLetter.
inline ui::TVxGridDropDown* MakeLetterDropDown(fw::TForm* form, int items, int& withLetter) {
  auto* list = fw::Create<ui::TVxGridDropDown>(form);
  list->SetParent(form);
  list->SetBounds(20, 20, 200, 21);
  list->SetLookupMethod(ui::lmNarrowDown);
  list->Columns()->Add()->SetHeader("Name");
  list->Columns()->Add()->SetHeader("Number");
  list->BeginUpdate();
  withLetter = 0;
  for (int i = 0; i < items; ++i) {
    const char first = static_cast<char>('a' + i % 26);
    withLetter += first == kNarrowLetter ? 1 : 0;
    ui::TDropDownItem* item = list->Items()->Add();
    item->Text()->Add(std::string(1, first) + "item " + std::to_string(i));
    item->Text()->Add(std::to_string(i * 7));
  }
  list->EndUpdate();
  return list;
}

}  // namespace bench
