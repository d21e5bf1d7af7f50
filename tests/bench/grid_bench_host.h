// The start-up every grid benchmark shares: the framework's and the toolkit's modules running, an
// application, and a form of the given size that the grids are put on.
#pragma once

#include <memory>
#include <string>

#include "framework/forms/application.h"
#include "framework/forms/form.h"
#include "framework/startup/modules.h"
#include "ui/foundation/foundation_modules.h"
#include "ui/grid/string_grid.h"

namespace bench {

// Registration has to come before the modules start: a base runs before the members.
struct GridBenchModules {
  GridBenchModules() {
    fw::RegisterFrameworkModules();
    ui::RegisterFoundationModules();
  }
};

class GridBenchHost : private GridBenchModules {
 public:
  GridBenchHost(int width, int height) : app_(std::make_unique<fw::TApplication>()) {
    form_ = fw::Create<fw::TForm>(app_.get());
    form_->SetBounds(0, 0, width, height);
  }
  fw::TApplication* App() const { return app_.get(); }
  fw::TForm* Form() const { return form_; }
  // A grid owned by the form and placed on it.
  ui::TVxStringGrid* AddGrid() {
    auto* grid = fw::Create<ui::TVxStringGrid>(form_);
    grid->SetParent(form_);
    return grid;
  }
  // A grid of the given size, every cell holding its own number (row * cols + col).
  ui::TVxStringGrid* AddNumberedGrid(int width, int height, int cols, int rows) {
    ui::TVxStringGrid* grid = AddGrid();
    grid->SetBounds(0, 0, width, height);
    grid->SetColCount(cols);
    grid->SetRowCount(rows);
    for (int row = 0; row < rows; ++row) {
      for (int col = 0; col < cols; ++col) grid->SetCells(col, row, std::to_string(row * cols + col));
    }
    return grid;
  }

 private:
  fw::ModulesRunning modules_;
  std::unique_ptr<fw::TApplication> app_;
  fw::TForm* form_ = nullptr;
};

}  // namespace bench
