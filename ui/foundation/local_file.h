// Which paths the toolkit opens on its own: a name that arrived with data (a pasted or streamed cell, an HTML
// text's picture reference) must not make a control reach a server, a device or a path that another folder
// decides. The one check every place that opens such a path asks, and the one message a refusal carries.
#pragma once

#include <string>
#include <vector>

namespace ui {

// Whether the path names a place on this computer that may be looked at: an absolute path on a local drive
// ("C:\..." or "C:/..."), not a network share (also not through a mapped drive), not a device or long-path
// form ("\\.\", "\\?\"), with no device name (CON, PRN, AUX, NUL, COM0-COM9, LPT0-LPT9, CONIN$, CONOUT$, with
// any extension or trailing blanks) in any of its folders or its name, and no stream or wildcard part. It may
// name a folder.
bool IsLocalPath(const std::string& path);

// IsLocalPath, and the path is an ordinary file: not a folder and not a link. A local file that does not exist
// passes: opening it fails and reaches nothing else.
bool IsOrdinaryLocalFile(const std::string& path);

// The text of a refusal: "<what> not opened, not an ordinary file of this computer: <names>" (names joined
// by ", ").
std::string NotOrdinaryLocalFileMessage(const std::string& what, const std::vector<std::string>& names);

}  // namespace ui
