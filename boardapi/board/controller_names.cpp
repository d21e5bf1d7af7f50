// The names of a board's kernel objects: they join the product id and the serial text, so every process
// that opens the board finds the same objects. Leaves: the other member groups call these, these call none.
#include "boardapi/board/controller.h"

#include "boardapi/log/log_line.h"

std::string CventrixController::BindLockName() {
  return logline::Text("%x-%s:Locked", static_cast<unsigned>(GetProductId()), GetSerialText().c_str());
}

std::string CventrixController::ObjectName(const char* fixedText) {
  return logline::Text("%X-%s:%s", static_cast<unsigned>(GetProductId()), GetSerialText().c_str(), fixedText);
}
