#include "tests/ui_grid_scenarios/scenario_model.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <set>
#include <sstream>

namespace ui::scenarios {

std::string Printable(const std::string& text) {
  std::string shown;
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= ' ') {
      shown += c;
      continue;
    }
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(c)));
    shown += escaped;
  }
  return shown;
}

namespace {

std::string Quote(const std::string& text) { return "\"" + Printable(text) + "\""; }

std::string Join(const std::vector<std::string>& texts) {
  std::string line;
  for (size_t i = 0; i < texts.size(); ++i) line += (i ? "," : "") + Quote(texts[i]);
  return line;
}

}  // namespace

int GridModel::ShownCount() const {
  return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const ModelRow& r) { return r.hidden < 0; }));
}

int GridModel::ShownIndex(int displayRow) const {
  if (displayRow < 0) return -1;
  int seen = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].hidden >= 0) continue;
    if (seen++ == displayRow) return static_cast<int>(i);
  }
  return -1;
}

int GridModel::DisplayCols() const { return static_cast<int>(std::count(colHidden.begin(), colHidden.end(), false)); }

int GridModel::RealCol(int displayCol) const {
  int seen = 0;
  for (int c = 0; c < RealCols(); ++c) {
    if (colHidden[static_cast<size_t>(c)]) continue;
    if (seen++ == displayCol) return c;
  }
  return -1;
}

std::string& GridModel::Text(int displayCol, int displayRow) {
  return rows[static_cast<size_t>(ShownIndex(displayRow))].texts[static_cast<size_t>(RealCol(displayCol))];
}

void GridModel::InsertShownRows(int displayRow, int count) {
  const int at = displayRow >= ShownCount() ? static_cast<int>(rows.size()) : ShownIndex(displayRow);
  ModelRow empty;
  empty.texts.assign(colHidden.size(), "");
  rows.insert(rows.begin() + at, static_cast<size_t>(count), empty);
}

void GridModel::RemoveShownRows(int displayRow, int count) {
  for (int i = 0; i < count; ++i) {
    const int at = ShownIndex(displayRow);
    if (at < 0) return;
    rows.erase(rows.begin() + at);
  }
}

// The row takes the hidden rows after it along (a contracted node's rows), in front of the shown row that
// follows it at its new place.
void GridModel::MoveShownRow(int from, int to) {
  const int at = ShownIndex(from);
  if (at < 0) return;
  const int end = from + 1 >= ShownCount() ? static_cast<int>(rows.size()) : ShownIndex(from + 1);
  const std::vector<ModelRow> block(rows.begin() + at, rows.begin() + end);
  rows.erase(rows.begin() + at, rows.begin() + end);
  const int target = to >= ShownCount() ? static_cast<int>(rows.size()) : ShownIndex(to);
  rows.insert(rows.begin() + target, block.begin(), block.end());
}

void GridModel::InsertColumns(int realCol, int count) {
  for (ModelRow& row : rows) row.texts.insert(row.texts.begin() + realCol, static_cast<size_t>(count), "");
  colHidden.insert(colHidden.begin() + realCol, static_cast<size_t>(count), false);
  if (keyCol >= realCol) keyCol += count;
}

void GridModel::RemoveColumns(int realCol, int count) {
  for (ModelRow& row : rows) row.texts.erase(row.texts.begin() + realCol, row.texts.begin() + realCol + count);
  colHidden.erase(colHidden.begin() + realCol, colHidden.begin() + realCol + count);
  if (keyCol >= realCol + count) keyCol -= count;
}

void GridModel::MoveColumn(int fromReal, int toReal) {
  for (ModelRow& row : rows) {
    std::string text = row.texts[static_cast<size_t>(fromReal)];
    row.texts.erase(row.texts.begin() + fromReal);
    row.texts.insert(row.texts.begin() + toReal, text);
  }
  const bool hidden = colHidden[static_cast<size_t>(fromReal)];
  colHidden.erase(colHidden.begin() + fromReal);
  colHidden.insert(colHidden.begin() + toReal, hidden);
  if (keyCol == fromReal)
    keyCol = toReal;
  else if (fromReal < keyCol && keyCol <= toReal)
    --keyCol;
  else if (toReal <= keyCol && keyCol < fromReal)
    ++keyCol;
}

bool GridModel::Reconcile(const GridSnapshot& grid, const Allowance& allow, std::string& error,
                          std::vector<std::pair<int, std::string>>& newKeys) {
  std::ostringstream why;
  const int cols = RealCols();
  columnsFrom.clear();
  if (static_cast<int>(grid.colHidden.size()) != cols) {
    why << "the grid has " << grid.colHidden.size() << " real columns, the model " << cols;
    error = why.str();
    return false;
  }
  // Which model row each grid row is, by its key.
  std::map<std::string, int> byKey;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i].key.empty()) byKey[rows[i].key] = static_cast<int>(i);
  }
  std::vector<int> modelNew;  // model rows without a key, in real order, shown ones first matched by position
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].key.empty()) modelNew.push_back(static_cast<int>(i));
  }
  std::vector<bool> seen(rows.size(), false);
  size_t nextModelNew = 0;
  std::vector<int> shownMap(grid.shown.size(), -1);  // model index or -1 for a row new to the model
  for (size_t d = 0; d < grid.shown.size(); ++d) {
    const std::string& key = grid.shown[d].key;
    if (key.empty()) {
      if (nextModelNew < modelNew.size()) {
        shownMap[d] = modelNew[nextModelNew++];
      } else if (!allow.newRows) {
        why << "display row " << d << " is a row the model does not have: " << Join(grid.shown[d].texts);
        error = why.str();
        return false;
      }
    } else {
      const auto found = byKey.find(key);
      if (found == byKey.end() || seen[static_cast<size_t>(found->second)]) {
        why << "display row " << d << " has the key " << Quote(key)
            << (found == byKey.end() ? " that no model row has" : " twice");
        error = why.str();
        return false;
      }
      shownMap[d] = found->second;
    }
    if (shownMap[d] >= 0) seen[static_cast<size_t>(shownMap[d])] = true;
  }
  std::vector<int> hiddenMap(grid.hidden.size(), -1);
  for (size_t h = 0; h < grid.hidden.size(); ++h) {
    const std::string& key = grid.hidden[h].key;
    const auto found = byKey.find(key);
    // A row made by the action may be hidden at once (a filter switched on again around it).
    if (key.empty() && allow.newRows && allow.visibilityFree) continue;
    if (key.empty() || found == byKey.end() || seen[static_cast<size_t>(found->second)]) {
      why << "hidden row " << h << " (key " << Quote(key)
          << ") is not a hidden model row: " << Join(grid.hidden[h].texts);
      error = why.str();
      return false;
    }
    hiddenMap[h] = found->second;
    seen[static_cast<size_t>(found->second)] = true;
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    // Rows an action may remove are data rows: the header rows the grid was made with always stay.
    const bool header = rows[i].key.rfind("#h", 0) == 0;
    if (!seen[i] && (!allow.rowsMayGo || header)) {
      why << "the model's row " << Quote(rows[i].key) << " " << Join(rows[i].texts) << " is not in the grid";
      error = why.str();
      return false;
    }
  }
  // The column each grid column was when the action named its free cells: another after a move by the user.
  std::vector<int> namedAs(static_cast<size_t>(cols));
  std::iota(namedAs.begin(), namedAs.end(), 0);
  // Columns moved by the user: each grid column is the model column whose texts it holds. When some column
  // finds none, the rows with a cell the action may change (an editor written back as the drag began) are left
  // out of the matching, each alone and then all together, and it is tried once more.
  if (allow.columnOrderFree) {
    std::set<std::string> changing;
    // The rows whose texts do not tell moved columns apart are counted in first: where they happen to tell
    // alike columns apart (a text written into the footer row of one of two empty columns), they are right.
    bool withUnmatched = !allow.unmatchedRows.empty();
    const auto columnTexts = [&](int c, bool fromGrid) {
      std::vector<std::string> texts;
      const auto text = [c](const std::vector<std::string>& row) {
        return c < static_cast<int>(row.size()) ? row[static_cast<size_t>(c)] : std::string();
      };
      for (size_t d = 0; d < grid.shown.size(); ++d) {
        if (shownMap[d] < 0) continue;
        const ModelRow& row = rows[static_cast<size_t>(shownMap[d])];
        if ((!withUnmatched && allow.unmatchedRows.count(row.key) != 0) || changing.count(row.key) != 0) continue;
        texts.push_back(fromGrid ? text(grid.shown[d].texts) : text(row.texts));
      }
      // The hidden rows' cells move with their columns too: they tell apart columns whose shown cells are
      // alike (every normal row filtered out, equal titles).
      for (size_t h = 0; h < grid.hidden.size(); ++h) {
        if (hiddenMap[h] < 0) continue;
        const ModelRow& row = rows[static_cast<size_t>(hiddenMap[h])];
        if ((!withUnmatched && allow.unmatchedRows.count(row.key) != 0) || changing.count(row.key) != 0) continue;
        texts.push_back(fromGrid ? text(grid.hidden[h].texts) : text(row.texts));
      }
      return texts;
    };
    std::vector<int> from;
    const auto match = [&] {
      from.assign(static_cast<size_t>(cols), -1);
      std::vector<bool> used(static_cast<size_t>(cols), false);
      for (int j = 0; j < cols; ++j) {
        if (j == keyCol) {
          from[static_cast<size_t>(j)] = j;
          used[static_cast<size_t>(j)] = true;
          continue;
        }
        const std::vector<std::string> want = columnTexts(j, true);
        // Alike columns (inserted empty ones) are told apart by whether they are hidden, which moves with them.
        for (int pass = 0; pass < 3 && from[static_cast<size_t>(j)] < 0; ++pass) {
          for (int k = 0; k < cols; ++k) {
            if (used[static_cast<size_t>(k)] || k == keyCol || (pass == 0 && k != j)) continue;
            if (pass < 2 && colHidden[static_cast<size_t>(k)] != grid.colHidden[static_cast<size_t>(j)]) continue;
            if (columnTexts(k, false) == want) {
              from[static_cast<size_t>(j)] = k;
              used[static_cast<size_t>(k)] = true;
              break;
            }
          }
        }
      }
      return std::find(from.begin(), from.end(), -1) == from.end();
    };
    if (withUnmatched && !match()) withUnmatched = false;
    if (!match() && !allow.freeCells.empty()) {
      // One such row at a time first: leaving them all out can leave nothing that tells the columns apart
      // (the header row a drag began on is one of them).
      std::set<std::string> keys;
      for (const auto& cell : allow.freeCells) keys.insert(cell.first);
      bool found = false;
      for (const std::string& key : keys) {
        changing = {key};
        if ((found = match())) break;
      }
      if (!found) {
        changing = keys;
        match();
      }
    }
    if (std::find(from.begin(), from.end(), -1) == from.end()) {
      for (ModelRow& row : rows) {
        std::vector<std::string> texts(static_cast<size_t>(cols));
        for (int j = 0; j < cols; ++j)
          texts[static_cast<size_t>(j)] = row.texts[static_cast<size_t>(from[static_cast<size_t>(j)])];
        row.texts = std::move(texts);
      }
      std::vector<bool> hidden(static_cast<size_t>(cols));
      for (int j = 0; j < cols; ++j)
        hidden[static_cast<size_t>(j)] = colHidden[static_cast<size_t>(from[static_cast<size_t>(j)])];
      colHidden = std::move(hidden);
      namedAs = from;
      for (int j = 0; j < cols && columnsFrom.empty(); ++j) {
        if (from[static_cast<size_t>(j)] != j) columnsFrom = from;
      }
    }
  }
  for (int c = 0; c < cols; ++c) {
    if (grid.colHidden[static_cast<size_t>(c)] != colHidden[static_cast<size_t>(c)]) {
      why << "real column " << c << " is " << (grid.colHidden[static_cast<size_t>(c)] ? "hidden" : "shown")
          << " in the grid, not in the model";
      error = why.str();
      return false;
    }
  }
  // All rows in real order: each hidden row at its real index, the shown rows in display order around them.
  // Every index names a place of its own among them.
  struct Slot {
    bool hidden = false;
    size_t index = 0;  // into grid.shown or grid.hidden
  };
  const size_t total = grid.shown.size() + grid.hidden.size();
  std::vector<Slot> slots(total);
  {
    std::vector<bool> taken(total, false);
    for (size_t h = 0; h < grid.hidden.size(); ++h) {
      const int real = grid.hidden[h].real;
      if (real < 0 || static_cast<size_t>(real) >= total || taken[static_cast<size_t>(real)]) {
        why << "hidden row " << h << " (key " << Quote(grid.hidden[h].key) << ") has the real index " << real
            << (real >= 0 && static_cast<size_t>(real) < total
                    ? ", which another hidden row has too"
                    : ", outside the grid's " + std::to_string(total) + " rows");
        error = why.str();
        return false;
      }
      taken[static_cast<size_t>(real)] = true;
      slots[static_cast<size_t>(real)] = Slot{true, h};
    }
    size_t d = 0;
    for (size_t r = 0; r < total; ++r) {
      if (!taken[r]) slots[r] = Slot{false, d++};
    }
  }
  // Unless the action may reorder the rows, the rows the model knows keep its order, the hidden ones included.
  if (!allow.orderFree) {
    std::vector<int> actual;
    for (const Slot& slot : slots) {
      const int m = slot.hidden ? hiddenMap[slot.index] : shownMap[slot.index];
      if (m >= 0) actual.push_back(m);
    }
    std::vector<int> expected;
    for (size_t i = 0; i < rows.size(); ++i) {
      if (seen[i]) expected.push_back(static_cast<int>(i));
    }
    if (actual != expected) {
      why << "the rows in real order (shown and hidden) are in another order: grid";
      for (int m : actual)
        why << ' ' << rows[static_cast<size_t>(m)].key << (rows[static_cast<size_t>(m)].hidden >= 0 ? "(h)" : "");
      why << ", model";
      for (int m : expected)
        why << ' ' << rows[static_cast<size_t>(m)].key << (rows[static_cast<size_t>(m)].hidden >= 0 ? "(h)" : "");
      error = why.str();
      return false;
    }
  }
  // Shown or hidden as the model says.
  if (!allow.visibilityFree) {
    for (size_t d = 0; d < grid.shown.size(); ++d) {
      const int m = shownMap[d];
      if (m >= 0 && rows[static_cast<size_t>(m)].hidden >= 0) {
        why << "row " << Quote(rows[static_cast<size_t>(m)].key) << " shows at display row " << d
            << ", hidden in the model";
        error = why.str();
        return false;
      }
    }
    for (size_t h = 0; h < grid.hidden.size(); ++h) {
      const int m = hiddenMap[h];
      if (rows[static_cast<size_t>(m)].hidden < 0) {
        why << "row " << Quote(rows[static_cast<size_t>(m)].key) << " is hidden, shown in the model";
        error = why.str();
        return false;
      }
    }
  }
  // The order of the shown rows: the model's, or with orderFree the fixed rows in place.
  {
    std::vector<int> expected;
    for (size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].hidden < 0 && seen[i]) expected.push_back(static_cast<int>(i));
    }
    std::vector<int> actual;
    for (int m : shownMap) {
      if (m >= 0) actual.push_back(m);
    }
    bool same = expected == actual;
    if (!same && (allow.orderFree || allow.visibilityFree || allow.newRows)) {
      // Only the fixed rows must be where they were.
      same = true;
      for (size_t d = 0; d < grid.shown.size() && static_cast<int>(d) < std::min(fixedRows, grid.fixedRows); ++d) {
        const int m = shownMap[d];
        same = same && m >= 0 && rows[static_cast<size_t>(m)].key.rfind("#h", 0) == 0;
      }
      if (!allow.orderFree) {
        // Rows shown or hidden or added keep the others' order.
        std::vector<int> kept;
        for (int m : actual) {
          if (std::find(expected.begin(), expected.end(), m) != expected.end()) kept.push_back(m);
        }
        std::vector<int> expectedKept;
        for (int m : expected) {
          if (std::find(actual.begin(), actual.end(), m) != actual.end()) expectedKept.push_back(m);
        }
        same = same && kept == expectedKept;
      }
    }
    if (!same) {
      why << "the shown rows are in another order: grid";
      for (int m : actual) why << ' ' << rows[static_cast<size_t>(m)].key;
      why << ", model";
      for (int m : expected) why << ' ' << rows[static_cast<size_t>(m)].key;
      error = why.str();
      return false;
    }
  }
  // Texts.
  const auto compareRow = [&](const GridSnapshot::Row& gridRow, int m, const char* where, size_t index) {
    if (m < 0) {
      if (allow.newRowTexts) return true;
      for (int c = 0; c < cols; ++c) {
        const std::string text =
            c < static_cast<int>(gridRow.texts.size()) ? gridRow.texts[static_cast<size_t>(c)] : "";
        if (!text.empty() && c != keyCol) {
          why << "a new " << where << " row " << index << " is not empty: " << Join(gridRow.texts);
          return false;
        }
      }
      return true;
    }
    const ModelRow& row = rows[static_cast<size_t>(m)];
    for (int c = 0; c < cols; ++c) {
      if (c == keyCol) continue;
      const std::string& want = row.texts[static_cast<size_t>(c)];
      const std::string got = c < static_cast<int>(gridRow.texts.size()) ? gridRow.texts[static_cast<size_t>(c)] : "";
      if (want == got) continue;
      const int named = namedAs[static_cast<size_t>(c)];
      if (allow.freeColumns.count(named) != 0 || allow.freeColumns.count(c) != 0) continue;
      // A cell named before the columns moved is named by the column it came from.
      const int cameFrom = columnsFrom.empty() ? c : columnsFrom[static_cast<size_t>(c)];
      const bool freeCell = allow.freeCells.count({row.key, named}) != 0 || allow.freeCells.count({row.key, c}) != 0 ||
                            allow.freeCells.count({row.key, cameFrom}) != 0;
      // The rule asks after the column as the action named it and as it stands now (a user's drag moves both).
      if (freeCell && (!allow.rule || allow.rule(row.key, named, want, got) || allow.rule(row.key, c, want, got)))
        continue;
      why << where << " row " << index << " (key " << Quote(row.key) << "), real column " << c << ": grid "
          << Quote(got) << ", model " << Quote(want) << (freeCell ? " (not a text the action may leave)" : "");
      return false;
    }
    return true;
  };
  for (size_t d = 0; d < grid.shown.size(); ++d) {
    if (!compareRow(grid.shown[d], shownMap[d], "display", d)) {
      error = why.str();
      return false;
    }
  }
  for (size_t h = 0; h < grid.hidden.size(); ++h) {
    if (!compareRow(grid.hidden[h], hiddenMap[h], "hidden", h)) {
      error = why.str();
      return false;
    }
  }
  // Take in what was allowed: the grid's real order of all rows, new rows with new keys (a new hidden row's key
  // is written into the hidden-row store, given as -1 - store index), free texts.
  const auto takeRow = [&](const GridSnapshot::Row& gridRow, int m, int hidden) {
    ModelRow row;
    if (m >= 0) row = rows[static_cast<size_t>(m)];
    row.texts.resize(static_cast<size_t>(cols));
    for (int c = 0; c < cols; ++c) {
      if (c == keyCol) continue;
      row.texts[static_cast<size_t>(c)] =
          c < static_cast<int>(gridRow.texts.size()) ? gridRow.texts[static_cast<size_t>(c)] : "";
    }
    if (hidden < 0)
      row.hidden = -1;
    else if (row.hidden < 0)
      row.hidden = hidden;
    return row;
  };
  std::vector<ModelRow> next;
  for (const Slot& slot : slots) {
    const GridSnapshot::Row& gridRow = slot.hidden ? grid.hidden[slot.index] : grid.shown[slot.index];
    const int m = slot.hidden ? hiddenMap[slot.index] : shownMap[slot.index];
    ModelRow row = takeRow(gridRow, m, slot.hidden ? allow.hiddenLevel : -1);
    if (row.key.empty()) {
      row.key = NewKey();
      row.texts[static_cast<size_t>(keyCol)] = row.key;
      newKeys.emplace_back(slot.hidden ? -1 - static_cast<int>(slot.index) : static_cast<int>(slot.index), row.key);
    }
    next.push_back(row);
  }
  rows = std::move(next);
  return true;
}

std::string GridModel::Describe() const {
  std::ostringstream out;
  out << "columns";
  for (bool hidden : colHidden) out << (hidden ? " hidden" : " shown");
  out << ", key column " << keyCol << '\n';
  for (const ModelRow& row : rows) {
    out << "  " << (row.hidden < 0 ? "shown " : "hidden" + std::to_string(row.hidden) + " ") << Join(row.texts) << '\n';
  }
  return out.str();
}

}  // namespace ui::scenarios
