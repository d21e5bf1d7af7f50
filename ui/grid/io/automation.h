// Late-bound calls on an automation server's objects, through one small interface: the production form
// drives OLE automation (IDispatch), a test puts a double in its place through CreateAutomationObject.
// GUI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/services/service.h"

namespace ui {

class IAutomationObject;
using TAutomationRef = std::shared_ptr<IAutomationObject>;

// An argument or result of a call.
struct TAutomationValue {
  enum TKind : std::uint8_t {
    avEmpty,    // nothing, a null value, or an unset object reference
    avText,
    avInteger,
    avNumber,   // floating point, currency or date: Text holds the server's text of it
    avBoolean,
    avError,    // an error value, such as a #N/A cell
    avObject,
    avArray     // two-dimensional, indexed from 1 (row, column)
  };
  TKind Kind = avEmpty;
  std::string Text;
  std::int32_t Integer = 0;
  double Number = 0;
  bool Boolean = false;
  TAutomationRef Object;
  int Rows = 0;
  int Cols = 0;
  std::vector<TAutomationValue> Items;  // row by row

  static TAutomationValue FromText(std::string text);
  static TAutomationValue FromInteger(std::int32_t value);
  static TAutomationValue FromNumber(double value, std::string text);
  static TAutomationValue FromBoolean(bool value);
  static TAutomationValue FromError();
  static TAutomationValue FromObject(TAutomationRef object);
  static TAutomationValue FromArray(int rows, int cols, std::vector<TAutomationValue> items);

  // The value as text: "" when empty, "True"/"False" for Booleans, an object's default value; raises
  // fw::Exception for errors and arrays.
  std::string AsText() const;
  // Integers, and texts or numbers that read as one; raises fw::Exception otherwise.
  std::int32_t AsInteger() const;
  // The object; raises fw::Exception for any other kind.
  IAutomationObject& AsObject() const;
  // The array's item (1-based); raises fw::Exception outside it or for any other kind.
  const TAutomationValue& At(int row, int col) const;
};

struct TNamedArgument {
  std::string Name;
  TAutomationValue Value;
};

class IAutomationObject {
 public:
  virtual ~IAutomationObject() = default;
  // A method call. Failures raise (fw::EOleSysError in the production form).
  virtual TAutomationValue Call(const std::string& member, const std::vector<TAutomationValue>& args = {},
                                const std::vector<TNamedArgument>& named = {}) = 0;
  virtual TAutomationValue Get(const std::string& member, const std::vector<TAutomationValue>& args = {}) = 0;
  virtual void Set(const std::string& member, const TAutomationValue& value) = 0;
  // The object's default property.
  virtual TAutomationValue DefaultValue() = 0;
};

// The application object of a programmatic identifier; raises when it cannot be created.
extern fw::Service<TAutomationRef(const std::string& progId)> CreateAutomationObject;

}  // namespace ui
