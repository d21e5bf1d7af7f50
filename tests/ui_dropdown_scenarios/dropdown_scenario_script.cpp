#include "tests/ui_dropdown_scenarios/dropdown_scenario_script.h"

#include <algorithm>
#include <random>
#include <sstream>

namespace ui::dropdown_scenarios {
namespace {

constexpr const char* kActNames[] = {"open",     "close",    "type",  "key",     "pick",      "bar",       "focus",
                                     "recreate", "set-text", "wheel", "columns", "hide-form", "type-over", "leave"};
constexpr const char* kKindNames[] = {"plain",  "calculator", "colour",    "track-bar", "memo",
                                      "time",   "multi-column", "detail", "image",     "grid",
                                      "grid-rows", "date-time", "uni-edit-button", "uni-combo"};
constexpr const char* kHandlerNames[] = {"change",        "before-drop-down", "drop-down",   "drop-up",
                                         "header-button", "footer-button",    "header-text", "picker"};
static_assert(std::size(kActNames) == static_cast<size_t>(Act::Count));
static_assert(std::size(kKindNames) == static_cast<size_t>(Kind::Count));
static_assert(std::size(kHandlerNames) == static_cast<size_t>(Handler::Count));

template <class E, size_t N>
bool FromName(const std::string& name, const char* const (&names)[N], E& value) {
  for (size_t i = 0; i < N; ++i) {
    if (name == names[i]) {
      value = static_cast<E>(i);
      return true;
    }
  }
  return false;
}

}  // namespace

const char* ActName(Act act) { return kActNames[static_cast<int>(act)]; }

Action MadeAction(Act kind, int a, int b, std::string text) {
  Action action;
  action.kind = kind;
  action.a = a;
  action.b = b;
  action.text = std::move(text);
  return action;
}
const char* KindName(Kind kind) { return kKindNames[static_cast<int>(kind)]; }
const char* HandlerName(Handler handler) { return kHandlerNames[static_cast<int>(handler)]; }

// Texts of the kinds the controls read: numbers, words, signs, and an empty one.
std::string DrawnText(std::mt19937& random) {
  static const char* const texts[] = {"1",       "42",  "-7", "3.5",   "1e3",      "abc", "+",  "*",   "=",   "0",
                                      "9999999", "x y", "",   "12:30", "23:59:59", "ap",  "Ba", "che", "Apr", "dat"};
  return texts[std::uniform_int_distribution<size_t>(0, std::size(texts) - 1)(random)];
}

// The way an episode opens the control (an Open action's a: 0 F4, 1 Alt+Down, 2 a click on the button, 3 the
// program's call), from a drawn one: the ways that open it. The date-time picker's calendar opens from a click on
// its arrow (the system's F4 and Alt+Down are not every system's); the edit with a button has no Alt+Down.
int OpeningWay(Kind kind, int drawn) {
  if (kind == Kind::DateTime) return 2;
  if (kind == Kind::UniEditButton && drawn == 1) return 2;
  return drawn;
}

Scenario Generate(std::uint32_t seed, int index, int actionCount) {
  Scenario s;
  s.seed = seed;
  s.index = index;
  std::seed_seq sequence{seed, static_cast<std::uint32_t>(index)};
  std::mt19937 random(sequence);
  const auto between = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  s.kind = static_cast<Kind>(between(0, static_cast<int>(Kind::Count) - 1));
  s.editorEnabled = between(0, 3) != 0;
  s.header = between(0, 1) == 1;
  s.footer = between(0, 1) == 1;
  s.raiseIn = between(0, 3) == 0 ? -1 : between(0, static_cast<int>(Handler::Count) - 1);
  s.raiseEvery = between(1, 4);
  // Opening, closing and typing come most often: the weights follow the order of Act.
  static const int weights[] = {6, 5, 4, 4, 3, 2, 2, 1, 2, 1, 2, 0, 2, 2};
  static_assert(std::size(weights) == static_cast<size_t>(Act::Count));
  std::discrete_distribution<int> act(std::begin(weights), std::end(weights));
  for (int i = 0; i < actionCount; ++i) {
    Action a;
    a.kind = static_cast<Act>(act(random));
    a.a = between(0, 9999);
    a.b = between(0, 9999);
    if (a.kind == Act::Type || a.kind == Act::TypeOver || a.kind == Act::SetText) a.text = DrawnText(random);
    s.actions.push_back(a);
  }
  // Then (drawn after the rest, so the scenarios drawn before came along stay as they were) the control opened
  // again after each way of closing it, in a drawn order: Enter, Esc, F4, the program's CloseUp cancelling or
  // not, the button, the focus going to the other edit or to another form, a pick, its form hidden.
  if (between(0, 9) < 7) {
    std::vector<Action> closings = {MadeAction(Act::Close, 0),       MadeAction(Act::Close, 2000),
                                    MadeAction(Act::Close, 4000),    MadeAction(Act::Close, 6000, 1),
                                    MadeAction(Act::Close, 6000, 0), MadeAction(Act::Close, 8000),
                                    MadeAction(Act::Focus, 0),       MadeAction(Act::Focus, 9999),
                                    MadeAction(Act::Pick, 0),        MadeAction(Act::HideForm, 0)};
    std::shuffle(closings.begin(), closings.end(), random);
    closings.resize(static_cast<size_t>(between(4, static_cast<int>(closings.size()))));
    std::vector<Action> episode;
    for (Action& closing : closings) {
      episode.push_back(MadeAction(Act::Focus, 5000));
      episode.push_back(MadeAction(Act::Open, OpeningWay(s.kind, between(0, 3)) * 2500));
      // Used or left unchanged before it closes.
      switch (between(0, 3)) {
        case 0: episode.push_back(MadeAction(Act::Type, 0, 0, DrawnText(random))); break;
        case 1: episode.push_back(MadeAction(Act::Key, between(0, 9999), 0)); break;
        default: break;
      }
      if (closing.kind == Act::Pick) closing.a = between(0, 9999), closing.b = between(0, 9999);
      episode.push_back(closing);
      // Then, after this use, the user types over the text and leaves the control (Tab, Shift+Tab, a click).
      if (between(0, 1) == 0) {
        episode.push_back(MadeAction(Act::TypeOver, 0, 0, DrawnText(random)));
        episode.push_back(MadeAction(Act::Leave, between(0, 9999)));
      }
    }
    const auto at = s.actions.begin() + between(0, static_cast<int>(s.actions.size()));
    s.actions.insert(at, episode.begin(), episode.end());
  }
  return s;
}

std::string ToText(const Scenario& s) {
  std::ostringstream out;
  out << "scenario " << s.seed << " " << s.index << "\n";
  out << "control " << KindName(s.kind) << " editor " << (s.editorEnabled ? 1 : 0) << " header "
      << (s.header ? 1 : 0) << " footer " << (s.footer ? 1 : 0) << "\n";
  if (s.raiseIn >= 0) out << "raise " << HandlerName(static_cast<Handler>(s.raiseIn)) << " " << s.raiseEvery << "\n";
  if (!s.knownFault.empty()) out << "known-fault " << s.knownFault << "\n";
  for (const Action& a : s.actions) {
    out << "do " << ActName(a.kind) << " " << a.a << " " << a.b;
    if (!a.text.empty()) out << " " << a.text;
    out << "\n";
  }
  return out.str();
}

bool FromText(const std::string& text, Scenario& s, std::string& error) {
  s = Scenario{};
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string word;
    words >> word;
    bool ok = true;
    if (word == "scenario") {
      ok = static_cast<bool>(words >> s.seed >> s.index);
    } else if (word == "control") {
      std::string kind, editor, header, footer;
      int e = 1, h = 0, f = 0;
      ok = static_cast<bool>(words >> kind >> editor >> e >> header >> h >> footer >> f) &&
           FromName(kind, kKindNames, s.kind);
      s.editorEnabled = e != 0;
      s.header = h != 0;
      s.footer = f != 0;
    } else if (word == "raise") {
      std::string handler;
      Handler h = Handler::Change;
      ok = static_cast<bool>(words >> handler >> s.raiseEvery) && FromName(handler, kHandlerNames, h);
      s.raiseIn = static_cast<int>(h);
    } else if (word == "known-fault") {
      std::getline(words >> std::ws, s.knownFault);
    } else if (word == "do") {
      Action a;
      std::string act;
      ok = static_cast<bool>(words >> act >> a.a >> a.b) && FromName(act, kActNames, a.kind);
      std::getline(words >> std::ws, a.text);
      s.actions.push_back(a);
    } else {
      ok = false;
    }
    if (!ok) {
      error = "line " + std::to_string(number) + " is no part of a scenario: " + line;
      return false;
    }
  }
  return true;
}

std::string DescribeAction(const Action& a) {
  std::string text = std::string(ActName(a.kind)) + " " + std::to_string(a.a) + " " + std::to_string(a.b);
  if (!a.text.empty()) text += " \"" + a.text + "\"";
  return text;
}

}  // namespace ui::dropdown_scenarios
