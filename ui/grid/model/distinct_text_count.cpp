#include "ui/grid/model/distinct_text_count.h"

#include "framework/rtl/ansicase.h"
#include "framework/rtl/textutils.h"

namespace ui {

bool TDistinctTextCount::HoldsValue(const TForms& forms, int value) {
  if (forms.first.value == value) return true;
  for (const TForm& form : forms.more) {
    if (form.value == value) return true;
  }
  return false;
}

void TDistinctTextCount::Add(std::string_view text) {
  auto [entry, made] = values_.try_emplace(fw::AnsiUpperCase(text));
  TForms& forms = entry->second;
  if (made) {
    forms.first = TForm{std::string(text), 1, 0};
    ++count_;
    return;
  }
  if (forms.first.text == text) {
    ++forms.first.added;
    return;
  }
  for (TForm& form : forms.more) {
    if (form.text == text) {
      ++form.added;
      return;
    }
  }
  // A form not seen: the value of the first form the collation finds equal, else a value of its own.
  const auto collatedAs = [&text](const TForm& form) { return fw::AnsiCompareText(form.text, text) == 0; };
  int value = -1;
  if (collatedAs(forms.first)) value = forms.first.value;
  for (std::size_t i = 0; value < 0 && i < forms.more.size(); ++i) {
    if (collatedAs(forms.more[i])) value = forms.more[i].value;
  }
  if (value < 0) {
    value = forms.nextValue++;
    ++count_;
  }
  forms.more.push_back(TForm{std::string(text), 1, value});
}

bool TDistinctTextCount::Remove(std::string_view text) {
  const auto entry = values_.find(fw::AnsiUpperCase(text));
  if (entry == values_.end()) return false;
  TForms& forms = entry->second;
  int value = 0;
  if (forms.first.text == text) {
    if (--forms.first.added > 0) return true;
    value = forms.first.value;
    if (forms.more.empty()) {
      values_.erase(entry);
      --count_;
      return true;
    }
    forms.first = std::move(forms.more.back());
    forms.more.pop_back();
  } else {
    auto form = forms.more.begin();
    while (form != forms.more.end() && form->text != text) ++form;
    if (form == forms.more.end()) return false;
    if (--form->added > 0) return true;
    value = form->value;
    forms.more.erase(form);
  }
  if (!HoldsValue(forms, value)) --count_;
  return true;
}

}  // namespace ui
