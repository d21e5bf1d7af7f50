// The texts of a checked and an unchecked data check box (cells hold them as their text), before the
// OnGetCheckTrue and OnGetCheckFalse handlers have their say (TVxStringGrid::GetCheckTrue, GetCheckFalse).
#pragma once

namespace ui {

inline constexpr char kCheckTrueText[] = "Y";
inline constexpr char kCheckFalseText[] = "N";

}  // namespace ui
