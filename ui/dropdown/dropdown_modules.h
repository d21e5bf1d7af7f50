#pragma once
// The drop-down library's start/stop pairs for the framework's module start-up, with those of the library
// below it that the drop-downs paint with: the toolkit foundation (GDI+, the theme library), the Unicode
// window module of the Unicode edits and combo boxes, and the date-time pickers' registered message. The
// string grid's registration (RegisterGridModules) calls this first, and so does everything above it: a
// program and a test program register the drop-downs through the same chain. Call before the modules start.
namespace ui {

void RegisterDropDownModules();

}  // namespace ui
