/*
 * Turns a component into a binary record by walking its table of stored properties. WriteComponent
 * writes the header and calls WriteProperties, which recurses into nested objects and then lets
 * each object add its own entries through DefineProperties, which come back through DefineProperty
 * and DefineBinaryProperty. Each value is a type tag followed by its bytes, all passing through
 * WriteBytes. The shared prefix_ holds the path of the nested object being written, so that a flat
 * list of names can describe a tree.
 */
#include "framework/classes/writer.h"

#include <cstring>

#include "framework/classes/component.h"
#include "framework/classes/paired_scope.h"
#include "framework/classes/stored_properties.h"
#include "framework/rtl/exceptions.h"
#include "framework/streams/stream.h"

namespace fw {

// The stream takes a signed 32-bit count, so larger sizes are refused before the cast. A count of
// 0 never reaches the stream.
void TWriter::WriteBytes(const void* data, std::size_t count) {
  if (count > 0x7FFFFFFF) throw EWriteError("Stream write error");
  if (count > 0) Stream()->WriteBuffer(data, static_cast<std::int32_t>(count));
}

void TWriter::WriteValue(TValueType type) {
  const auto tag = static_cast<std::uint8_t>(type);
  WriteBytes(&tag, 1);
}

// One length byte and then the text without a terminating zero, hence the limit of 255 bytes. An
// empty text is a single zero byte.
void TWriter::WriteShortStr(const std::string& text) {
  if (text.size() > 255) throw EWriteError("Name too long for the stream: " + text.substr(0, 32) + "...");
  const auto length = static_cast<std::uint8_t>(text.size());
  WriteBytes(&length, 1);
  WriteBytes(text.data(), text.size());
}

// The name as one short text behind the nested object's path, without joining the two first.
void TWriter::WritePropName(const std::string& name) {
  // The limit holds for path and name together, as they share one length byte: a prefix of 5 and a
  // name of 4 are stored as length 9.
  const std::size_t size = prefix_.size() + name.size();
  if (size > 255) throw EWriteError("Name too long for the stream: " + (prefix_ + name).substr(0, 32) + "...");
  const auto length = static_cast<std::uint8_t>(size);
  WriteBytes(&length, 1);
  WriteBytes(prefix_.data(), prefix_.size());
  WriteBytes(name.data(), name.size());
}

// Ranges are tried from the narrowest up, and the tag tells a reader how many bytes follow. 100
// takes the tag and one byte; 200 is above INT8_MAX and takes the tag and two.
void TWriter::WriteInteger(std::int64_t Value) {
  if (Value >= INT8_MIN && Value <= INT8_MAX) {
    WriteValue(TValueType::vaInt8);
    const auto v = static_cast<std::int8_t>(Value);
    WriteBytes(&v, 1);
  } else if (Value >= INT16_MIN && Value <= INT16_MAX) {
    WriteValue(TValueType::vaInt16);
    const auto v = static_cast<std::int16_t>(Value);
    WriteBytes(&v, 2);
  } else if (Value >= INT32_MIN && Value <= INT32_MAX) {
    WriteValue(TValueType::vaInt32);
    const auto v = static_cast<std::int32_t>(Value);
    WriteBytes(&v, 4);
  } else {
    WriteValue(TValueType::vaInt64);
    WriteBytes(&Value, 8);
  }
}

void TWriter::WriteFloat(double Value) {
  WriteValue(TValueType::vaDouble);
  WriteBytes(&Value, 8);
}

void TWriter::WriteString(const std::string& Value) {
  if (Value.size() <= 255) {
    WriteValue(TValueType::vaString);
    WriteShortStr(Value);
    return;
  }
  if (Value.size() > 0x7FFFFFFF) throw EWriteError("Stream write error");
  WriteValue(TValueType::vaLString);
  const auto length = static_cast<std::uint32_t>(Value.size());
  WriteBytes(&length, 4);
  WriteBytes(Value.data(), Value.size());
}

void TWriter::WriteWideString(const std::wstring& Value) {
  static_assert(sizeof(wchar_t) == 2, "wide texts are UTF-16");
  // The stored length counts UTF-16 units, not bytes. This limit keeps the doubled byte count
  // within what WriteBytes accepts.
  if (Value.size() > 0x3FFFFFFF) throw EWriteError("Stream write error");
  WriteValue(TValueType::vaWString);
  const auto length = static_cast<std::uint32_t>(Value.size());
  WriteBytes(&length, 4);
  WriteBytes(Value.data(), Value.size() * 2);
}

void TWriter::WriteIdent(const std::string& Value) {
  WriteValue(TValueType::vaIdent);
  WriteShortStr(Value);
}

void TWriter::WriteComponent(TComponent* Component) {
  WriteBytes(kRecordSignature, sizeof kRecordSignature);
  WriteShortStr(Component->ClassName());
  WriteShortStr(Component->Name());
  prefix_.clear();
  WriteProperties(Component);
  WriteListEnd();  // the properties
  WriteListEnd();  // the children: records carry none
}

// In this switch, break means the property is left out or done, and the loop goes on with the next
// one. The name is written only after the tests for leaving out, so no name is left without a
// value.
void TWriter::WriteProperties(TPersistent* Instance) {
  for (const TPropInfo& info : StoredPropertiesOf(*Instance).Items()) {
    if (!info.stored) continue;
    switch (info.kind) {
      case TPropKind::Integer:
      case TPropKind::Boolean:
      case TPropKind::Enumeration:
      case TPropKind::Set: {
        const std::int64_t value = info.getOrdinal(Instance);
        // Without a default in the table the value is written even when it is 0.
        if (info.defaultValue && *info.defaultValue == value) break;
        WritePropName(info.name);
        if (info.kind == TPropKind::Integer) {
          WriteInteger(value);
        } else if (info.kind == TPropKind::Boolean) {
          WriteBoolean(value != 0);
        } else if (info.kind == TPropKind::Enumeration) {
          // The value is an index into the names, so one without a name cannot be stored.
          if (value < 0 || static_cast<std::size_t>(value) >= info.valueNames.size()) {
            throw EWriteError("Value out of range for " + prefix_ + info.name);
          }
          WriteIdent(info.valueNames[static_cast<std::size_t>(value)]);
        } else {
          // Written as the names of the set bits, closed by an empty name. With value 5 (bits 0
          // and 2) the stream gets valueNames[0], valueNames[2] and a zero length byte. Bits
          // beyond the names or beyond 64 are not written.
          WriteValue(TValueType::vaSet);
          for (std::size_t bit = 0; bit < info.valueNames.size() && bit < 64; ++bit) {
            if ((static_cast<std::uint64_t>(value) >> bit) & 1u) WriteShortStr(info.valueNames[bit]);
          }
          WriteShortStr(std::string());
        }
        break;
      }
      case TPropKind::Float: {
        const double value = info.getFloat(Instance);
        if (value == 0.0) break;
        WritePropName(info.name);
        WriteFloat(value);
        break;
      }
      case TPropKind::Text: {
        const std::string value = info.getText(Instance);
        if (value.empty()) break;
        WritePropName(info.name);
        WriteString(value);
        break;
      }
      case TPropKind::Object: {
        TPersistent* nested = info.getObject(Instance);
        if (nested == nullptr) break;
        // The nested object's properties are written under its path, restored however the object ends.
        const PairedScope path([this, saved = prefix_] { prefix_ = saved; });
        // Appending lets paths grow with depth: inside "A." a nested object B writes its property
        // C as "A.B.C". No entry is written for the nested object itself.
        prefix_ += info.name + ".";
        WriteProperties(nested);
        break;
      }
      case TPropKind::Component: {
        TComponent* target = info.getComponent(Instance);
        if (target == nullptr || target->Name().empty()) break;
        WritePropName(info.name);
        const TComponent* owner = target->Owner();
        // The reference is stored by name, qualified by the owner's name when the owner has one:
        // "Owner.Target", else just "Target".
        WriteIdent(owner != nullptr && !owner->Name().empty() ? owner->Name() + "." + target->Name()
                                                              : target->Name());
        break;
      }
    }
  }
  // Runs while prefix_ still holds this object's path, so the names that DefineProperties adds are
  // qualified like the table's.
  Instance->DefineProperties(this);
}

void TWriter::DefineProperty(const std::string& Name, const std::function<void(TReader*)>&,
                             const std::function<void(TWriter*)>& WriteData, bool HasData) {
  // Tested before the name is written, so an entry without data leaves no trace in the record.
  if (!HasData || !WriteData) return;
  WritePropName(Name);
  WriteData(this);
}

void TWriter::DefineBinaryProperty(const std::string& Name, const std::function<void(TStream*)>&,
                                   const std::function<void(TStream*)>& WriteData, bool HasData) {
  if (!HasData || !WriteData) return;
  WritePropName(Name);
  WriteValue(TValueType::vaBinary);
  // The length goes in front: write a placeholder, the data, then the length.
  const std::int64_t at = Stream()->Position();
  const std::uint32_t placeholder = 0;
  WriteBytes(&placeholder, 4);
  // The handler writes straight to the stream, and its data is measured by the position it leaves.
  // It must therefore end at the end of its data.
  WriteData(Stream());
  const std::int64_t end = Stream()->Position();
  // The 4 bytes of the length itself are taken off: with at 100 and end 114, the data is 10 bytes
  // long.
  const std::int64_t length = end - at - 4;
  if (length < 0 || length > 0x7FFFFFFF) throw EWriteError("Stream write error");
  const auto size = static_cast<std::uint32_t>(length);
  Stream()->SetPosition(at);
  WriteBytes(&size, 4);
  // Back behind the data, or the next value would overwrite it.
  Stream()->SetPosition(end);
}

}  // namespace fw
