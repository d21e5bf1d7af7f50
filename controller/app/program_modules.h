#pragma once
// The program's module start-up in one place: the framework's pairs, then every library the program's
// forms and controls need (the toolkit through the grid's drop-down cell editors, which chain the grid's,
// the drop-downs' and the foundation's, the styled menus' animation setting and the socket unit). The
// program's main and the program's tests call this same routine before the modules start, so a test does
// not start anything the program leaves out.
namespace trelvik {

void RegisterProgramModules();

}  // namespace trelvik
