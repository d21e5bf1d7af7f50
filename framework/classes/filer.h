// TFiler: what TWriter and TReader share. Records of the component stream are built from tagged values;
// the byte encoding below must stay stable, as the grid's cell stream and clipboard format are made of it.
//
// All numbers are little-endian; a "short string" is a length byte and that many 8-bit bytes.
// - A record: kRecordSignature, the class name (short string), the component name (short string, may be
//   empty), the properties, a vaNull (end of the properties) and a vaNull (end of the children, always
//   empty). Records follow one another with no count and no end marker.
// - A property: its name as a short string (a nested object's as "Object.Property"), then one value. Left
//   out: properties not stored, ordinals equal to their default, empty texts, floats of 0, null or unnamed
//   component references, null objects, defined properties without data.
// - A value: a TValueType tag, then its data. The writer takes the smallest integer tag that holds the
//   value; texts over 255 bytes are vaLString; a component reference is a vaIdent "Owner.Name" (or "Name"
//   when the owner is unnamed).
// - Stored forms: a string list is the defined property "Strings", a list of texts (8-bit and wide texts
//   are both read); a graphic is the binary property "Data" holding its stream form; a picture is "Data"
//   holding its graphic's class name (short string) and the graphic's stream form. A picture whose class is
//   not registered stays as it was.
// - Reading checks the signature and the class (EReadError otherwise), sets the name when the record has
//   one and applies each property as it comes: an unknown property, a wrong value kind or a truncated record
//   raise EReadError and leave the properties already read in place. A reference that names nothing among
//   the owners of the component read (and the reader's root) is left as it was.
//
// DefineProperty / DefineBinaryProperty let a class store values of its own from DefineProperties: the
// writer writes the property (under the path of the object being written) when HasData is true; the reader
// calls the read handler when the stream's property has that name.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/rtl/object.h"

namespace fw {

class TStream;
class TReader;
class TWriter;

// The tag byte in front of every value.
enum class TValueType : std::uint8_t {
  vaNull = 0,      // end of a list
  vaList = 1,      // values up to a vaNull
  vaInt8 = 2,
  vaInt16 = 3,
  vaInt32 = 4,
  vaDouble = 5,    // IEEE 754 binary64, little-endian
  vaString = 6,    // 8-bit text, length byte
  vaIdent = 7,     // an enumeration value name or component reference, length byte
  vaFalse = 8,
  vaTrue = 9,
  vaBinary = 10,   // 32-bit length, then the bytes
  vaSet = 11,      // element names, each with a length byte, up to an empty one
  vaLString = 12,  // 8-bit text, 32-bit length
  vaNil = 13,
  vaWString = 14,  // UTF-16 text, 32-bit count of code units
  vaInt64 = 15,
};

// The four bytes in front of every component record.
inline constexpr char kRecordSignature[4] = {'T', 'V', 'C', '1'};

class TFiler : public TObject {
 public:
  explicit TFiler(TStream* Stream) : stream_(Stream) {}
  TStream* Stream() const { return stream_; }

  virtual void DefineProperty(const std::string& Name, const std::function<void(TReader*)>& ReadData,
                              const std::function<void(TWriter*)>& WriteData, bool HasData) = 0;
  virtual void DefineBinaryProperty(const std::string& Name, const std::function<void(TStream*)>& ReadData,
                                    const std::function<void(TStream*)>& WriteData, bool HasData) = 0;

 private:
  TStream* stream_;
};

}  // namespace fw
