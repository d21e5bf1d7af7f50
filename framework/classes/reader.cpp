// TReader's stream half: component records and their values (the loading half is in component.cpp).
#include <windows.h>

#include <cstring>
#include <typeinfo>
#include <utility>

#include "framework/classes/component.h"
#include "framework/classes/stored_properties.h"
#include "framework/rtl/exceptions.h"
#include "framework/rtl/textutils.h"
#include "framework/streams/memory_stream.h"
#include "framework/streams/stream.h"

namespace fw {

namespace {

// Names no property; when raised under ReadPropValue, the handler there adds the path of the
// property being read.
[[noreturn]] void InvalidValue() { throw EReadError("Invalid property value"); }

// The first call only measures, the second converts. The size is passed explicitly, so no
// terminator is counted and embedded zeros survive. Empty text returns early because the API
// treats a length of 0 as an error.
std::wstring Widen(const std::string& text) {
  if (text.empty()) return std::wstring();
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

// Mirrors Widen. Characters the system code page lacks become its default character, so narrowing
// may lose text.
std::string Narrow(const std::wstring& text) {
  if (text.empty()) return std::string();
  const int length =
      WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), narrow.data(), length, nullptr, nullptr);
  return narrow;
}

// The component named Name among Owner's components, or Owner itself when it bears the name.
TComponent* NamedIn(TComponent* owner, const std::string& name) {
  if (owner == nullptr) return nullptr;
  if (SameText(owner->Name(), name)) return owner;
  return owner->FindComponent(name);
}

}  // namespace

TReader::TReader(TStream* Stream, TComponent* Root, TComponent* Parent)
    : TFiler(Stream), root_(Root), parent_(Parent) {
  // The exact type is compared because StepBack and ReadBytes go past the virtual methods, which a
  // derived stream may have overridden.
  if (Stream != nullptr && typeid(*Stream) == typeid(TMemoryStream)) memory_ = static_cast<TMemoryStream*>(Stream);
}

void TReader::ReadBytes(void* data, std::size_t count) {
  if (Stream() == nullptr) throw EReadError("Stream read error");
  // ReadBuffer takes a signed 32-bit count, so a larger one is refused before the cast could
  // change it.
  if (count > 0x7FFFFFFF) throw EReadError("Stream read error");
  if (count == 0) return;
  if (memory_ == nullptr) {
    Stream()->ReadBuffer(data, static_cast<std::int32_t>(count));
    return;
  }
  // The bytes taken where they lie: a record is read mostly a byte at a time (value tags, lengths).
  const std::uint8_t* at = memory_->Take(static_cast<std::int64_t>(count));
  if (at == nullptr) throw EReadError("Stream read error");
  if (count == 1) {
    *static_cast<std::uint8_t*>(data) = *at;
  } else {
    std::memcpy(data, at, count);
  }
}

TValueType TReader::ReadValue() {
  std::uint8_t tag = 0;
  ReadBytes(&tag, 1);
  // Tags run from 0 to 15; a byte of 16 or more means that the stream is damaged or the read
  // position is off.
  if (tag > static_cast<std::uint8_t>(TValueType::vaInt64)) throw EReadError("Invalid stream format");
  return static_cast<TValueType>(tag);
}

// The list end is a 0 byte, read raw: where a property's name may follow, the name's length byte is no value
// tag (a name may be longer than the largest tag).
bool TReader::EndOfList() {
  std::uint8_t next = 0;
  ReadBytes(&next, 1);
  StepBack();
  return next == static_cast<std::uint8_t>(TValueType::vaNull);
}

// The tag is checked as in ReadValue, so this suits only places where a value must follow; before
// a property name use EndOfList.
TValueType TReader::NextValue() {
  const TValueType type = ReadValue();
  StepBack();
  return type;
}

void TReader::StepBack() {
  if (memory_ != nullptr) {
    memory_->TMemoryStream::Seek(-1, soCurrent);
  } else {
    Stream()->Seek(-1, soCurrent);
  }
}

std::string TReader::ReadShortStr() {
  std::string text;
  ReadShortStrInto(text);
  return text;
}

void TReader::ReadShortStrInto(std::string& text) {
  std::uint8_t length = 0;
  ReadBytes(&length, 1);
  text.resize(length);
  ReadBytes(text.data(), length);
}

std::string_view TReader::ReadShortStrView(std::string& buffer) {
  std::uint8_t length = 0;
  ReadBytes(&length, 1);
  if (memory_ == nullptr) {
    buffer.resize(length);
    ReadBytes(buffer.data(), length);
    return buffer;
  }
  // The view points into the stream's own memory and leaves the buffer untouched, so it holds only
  // as long as that memory stays where it is.
  const std::uint8_t* at = memory_->Take(length);
  if (at == nullptr) throw EReadError("Stream read error");
  return std::string_view(reinterpret_cast<const char*>(at), length);
}

// Slot 0 is the class used last, slot 1 the one before. Asking for A, B, A fills both slots and
// then only swaps them; a third class C replaces the older of the two. The position kept in last
// lets FindNext carry on from the previous hit.
const TPropInfo* TReader::FindProperty(const TPersistent& instance, std::string_view name) {
  const std::type_info* type = &typeid(instance);
  if (listed_[0].type != type) {
    std::swap(listed_[0], listed_[1]);
    if (listed_[0].type != type) listed_[0] = TListedClass{type, &StoredPropertiesOf(instance), 0};
  }
  return listed_[0].list->FindNext(name, listed_[0].last);
}

std::uint32_t TReader::ReadLength() {
  std::uint32_t length = 0;
  ReadBytes(&length, 4);
  // A length beyond what is left is a damaged stream: fail before allocating for it.
  if (static_cast<std::int64_t>(length) > Stream()->Size() - Stream()->Position()) {
    throw EReadError("Stream read error");
  }
  return length;
}

void TReader::ReadListBegin() {
  if (ReadValue() != TValueType::vaList) InvalidValue();
}

void TReader::ReadListEnd() {
  if (ReadValue() != TValueType::vaNull) InvalidValue();
}

// Narrow forms are read into signed variables of their own width, so the sign carries over: a
// vaInt8 byte of 0xFF comes back as -1, not 255.
std::int64_t TReader::ReadInteger() {
  switch (ReadValue()) {
    case TValueType::vaInt8: {
      std::int8_t v = 0;
      ReadBytes(&v, 1);
      return v;
    }
    case TValueType::vaInt16: {
      std::int16_t v = 0;
      ReadBytes(&v, 2);
      return v;
    }
    case TValueType::vaInt32: {
      std::int32_t v = 0;
      ReadBytes(&v, 4);
      return v;
    }
    case TValueType::vaInt64: {
      std::int64_t v = 0;
      ReadBytes(&v, 8);
      return v;
    }
    default:
      InvalidValue();
  }
}

bool TReader::ReadBoolean() {
  const TValueType type = ReadValue();
  if (type != TValueType::vaTrue && type != TValueType::vaFalse) InvalidValue();
  return type == TValueType::vaTrue;
}

double TReader::ReadFloat() {
  // Any integer form is accepted for a float too. The tag is only peeked at, since ReadInteger has
  // to read it itself.
  if (NextValue() != TValueType::vaDouble) return static_cast<double>(ReadInteger());
  ReadValue();
  double value = 0;
  ReadBytes(&value, 8);
  return value;
}

std::string TReader::ReadString() {
  switch (ReadValue()) {
    case TValueType::vaString:
      return ReadShortStr();
    case TValueType::vaLString: {
      std::string text(ReadLength(), '\0');
      ReadBytes(text.data(), text.size());
      return text;
    }
    case TValueType::vaWString: {
      // The tag goes back because ReadWideString expects to read it. The two methods hand over to
      // each other, but ReadWideString calls ReadString only for other tags, so this cannot go
      // round in circles.
      Stream()->Seek(-1, soCurrent);
      return Narrow(ReadWideString());
    }
    default:
      InvalidValue();
  }
}

std::wstring TReader::ReadWideString() {
  if (NextValue() != TValueType::vaWString) return Widen(ReadString());
  ReadValue();
  // The count is in code units of two bytes while ReadLength compares it with the bytes left. A
  // text cut short beyond that point is caught by ReadBytes.
  const std::uint32_t count = ReadLength();
  std::wstring text(count, L'\0');
  ReadBytes(text.data(), std::size_t{count} * 2);
  return text;
}

std::string TReader::ReadIdent() {
  if (ReadValue() != TValueType::vaIdent) InvalidValue();
  return ReadShortStr();
}

// Reads one record in stream order: signature, class name, component name, properties, and the two
// end marks. Signature and class are checked before the component is touched; a later failure
// leaves the name and the properties set so far.
void TReader::ReadComponent(TComponent* Component) {
  char signature[sizeof kRecordSignature];
  ReadBytes(signature, sizeof signature);
  if (std::memcmp(signature, kRecordSignature, sizeof signature) != 0) throw EReadError("Invalid stream format");
  const std::string className = ReadShortStr();
  // ClassName demangles the type name on each call, so the result is kept while records of the
  // same class follow one another.
  if (namedType_ != &typeid(*Component)) {
    className_ = Component->ClassName();
    namedType_ = &typeid(*Component);
  }
  if (!SameText(className, className_)) {
    throw EReadError("A " + className + " record cannot be read into a " + className_);
  }
  const std::string name = ReadShortStr();
  if (!name.empty()) Component->SetName(name);
  // Two pointers captured, so the call's function object needs no allocation of its own.
  struct {
    TComponent* component;
    bool read;
  } properties{Component, false};
  // The other overload runs the component's ReadState, and the lambda reads the properties when
  // ReadProperties is called from there. This lets an override act before or after the stored
  // values arrive.
  ReadComponent(Component, [this, &properties] {
    properties.read = true;
    while (!EndOfList()) ReadProperty(properties.component);
    ReadListEnd();
  });
  // If the lambda never ran, the stream still stands at the first property, and whatever is read
  // next would be taken from the wrong place.
  if (!properties.read) throw EReadError("Properties of " + className + " were not read");
  if (!EndOfList()) throw EReadError("Invalid stream format");  // records carry no children
  ReadListEnd();
}

void TReader::PropertyError(const std::string& message) const {
  throw EReadError("Error reading " + std::string(propName_) + ": " + message);
}

namespace {

bool SameBytes(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// Names remembered per class, and classes per reader.
constexpr std::size_t kResolvedNames = 64;
constexpr std::size_t kResolvedClasses = 16;

}  // namespace

TReader::TResolvedClass* TReader::ResolvedClass(const std::type_info* type) {
  // Consecutive properties mostly belong to the same component class, so the last one found is
  // tried before the search.
  if (lastClass_ < resolved_.size() && resolved_[lastClass_].type == type) return &resolved_[lastClass_];
  for (std::size_t at = 0; at < resolved_.size(); ++at) {
    if (resolved_[at].type == type) {
      lastClass_ = at;
      return &resolved_[at];
    }
  }
  return nullptr;
}

// Returns the object holding the property and sets info, or returns null to have ReadProperty
// resolve the name in full. With three names known and the third just matched, next is 3, which is
// past the end, so the search starts at 0 again, where the next record begins.
TPersistent* TReader::ResolvedBefore(TComponent* Component, std::string_view name, const TPropInfo*& info) {
  TResolvedClass* listed = ResolvedClass(&typeid(*Component));
  if (listed == nullptr) return nullptr;
  const std::size_t count = listed->names.size();
  // From the name after the last one matched: a record's names follow the same order every time, and the
  // next record starts again at the first.
  std::size_t at = listed->next < count ? listed->next : 0;
  for (std::size_t step = 0; step < count; ++step, at = at + 1 < count ? at + 1 : 0) {
    const TResolvedName& entry = listed->names[at];
    if (!SameBytes(entry.name, name)) continue;
    TPersistent* instance = Component;
    // Walks all steps but the last, which is the property itself. A plain name has one step and
    // stays at the component; "Font.Size" has two and fetches the Font object afresh from this
    // instance, since only classes are remembered and not objects.
    for (std::size_t k = 0; k + 1 < entry.steps.size(); ++k) {
      instance = entry.steps[k].info->getObject(instance);
      // Another object there than the one the name was resolved through: resolved afresh.
      if (instance == nullptr || &typeid(*instance) != entry.steps[k].held) return nullptr;
    }
    info = entry.steps.back().info;
    listed->next = at + 1;
    return instance;
  }
  return nullptr;
}

// Tries the remembered names first, then walks the path through the stored properties, and last
// offers the name to DefineProperties. Only names that end in a stored property are remembered.
void TReader::ReadProperty(TComponent* Component) {
  propName_ = ReadShortStrView(nameBuffer_);
  const TPropInfo* info = nullptr;
  if (TPersistent* holder = ResolvedBefore(Component, propName_, info)) {
    ReadPropValue(holder, *info, Component);
    return;
  }
  TPersistent* instance = Component;
  std::vector<TResolvedName::TStep> steps;
  std::size_t start = 0;
  // For "Font.Size" the dot is at 4: the part "Font" must be an Object property holding a non-null
  // object, which becomes the instance. The start then moves to 5, and "Size" is looked up in that
  // object after the loop.
  for (std::size_t dot = propName_.find('.'); dot != std::string::npos; dot = propName_.find('.', start)) {
    const std::string_view part = propName_.substr(start, dot - start);
    info = FindProperty(*instance, part);
    if (info == nullptr || info->kind != TPropKind::Object || info->getObject(instance) == nullptr) {
      PropertyError("Property " + std::string(part) + " does not exist");
    }
    instance = info->getObject(instance);
    steps.push_back(TResolvedName::TStep{info, &typeid(*instance)});
    start = dot + 1;
  }
  info = FindProperty(*instance, propName_.substr(start));
  if (info != nullptr && info->kind != TPropKind::Object) {
    steps.push_back(TResolvedName::TStep{info, nullptr});
    TResolvedClass* listed = ResolvedClass(&typeid(*Component));
    // Once the limits on classes or names are reached, further names are still read correctly, but
    // resolved in full each time.
    if (listed == nullptr && resolved_.size() < kResolvedClasses) {
      resolved_.push_back(TResolvedClass{&typeid(*Component), {}, 0});
      lastClass_ = resolved_.size() - 1;
      listed = &resolved_.back();
    }
    if (listed != nullptr && listed->names.size() < kResolvedNames) {
      listed->names.push_back(TResolvedName{std::string(propName_), std::move(steps)});
      // Equal to the count, which ResolvedBefore takes as 0: the next record is expected to start
      // with the first name.
      listed->next = listed->names.size();
    }
    ReadPropValue(instance, *info, Component);
    return;
  }
  propLeaf_.assign(propName_.substr(start));
  propFound_ = false;
  // The object calls back into DefineProperty or DefineBinaryProperty for each value it defines;
  // the one matching propLeaf_ reads the value and sets propFound_. Both fields must therefore be
  // set before this call.
  instance->DefineProperties(this);
  if (!propFound_) PropertyError("Property " + propLeaf_ + " does not exist");
}

void TReader::ReadPropValue(TPersistent* Instance, const TPropInfo& Info, TComponent* Component) {
  try {
    switch (Info.kind) {
      case TPropKind::Integer:
        Info.setOrdinal(Instance, ReadInteger());
        break;
      case TPropKind::Boolean:
        Info.setOrdinal(Instance, ReadBoolean() ? 1 : 0);
        break;
      // The stored name's position in valueNames is the ordinal, so reordering that list does not
      // break streams, as long as it still matches the enumeration.
      case TPropKind::Enumeration: {
        const std::string ident = ReadIdent();
        for (std::size_t i = 0; i < Info.valueNames.size(); ++i) {
          if (SameText(Info.valueNames[i], ident)) {
            Info.setOrdinal(Instance, static_cast<std::int64_t>(i));
            return;
          }
        }
        InvalidValue();
      }
      case TPropKind::Set: {
        if (ReadValue() != TValueType::vaSet) InvalidValue();
        // Each element sets the bit of its position in valueNames: with names a, b, c, the
        // elements "c" and "a" give 4 + 1 = 5. An empty set yields 0. Positions from 64 on do not
        // fit the mask and are refused.
        std::uint64_t mask = 0;
        for (std::string element = ReadShortStr(); !element.empty(); element = ReadShortStr()) {
          std::size_t bit = 0;
          while (bit < Info.valueNames.size() && !SameText(Info.valueNames[bit], element)) ++bit;
          if (bit >= Info.valueNames.size() || bit >= 64) InvalidValue();
          mask |= std::uint64_t{1} << bit;
        }
        Info.setOrdinal(Instance, static_cast<std::int64_t>(mask));
        break;
      }
      case TPropKind::Float:
        Info.setFloat(Instance, ReadFloat());
        break;
      case TPropKind::Text:
        Info.setText(Instance, ReadString());
        break;
      case TPropKind::Component: {
        if (NextValue() == TValueType::vaNil) {
          ReadValue();
          Info.setComponent(Instance, nullptr);
          break;
        }
        // A reference that names nothing reachable leaves the property as it was.
        if (TComponent* target = FindReference(Component, ReadIdent())) Info.setComponent(Instance, target);
        break;
      }
      case TPropKind::Object:
        InvalidValue();
    }
  } catch (const EReadError& e) {
    // An error that already carries a path, such as one from a nested read or from PropertyError,
    // passes unchanged; otherwise the prefix would be added twice.
    if (e.Message().rfind("Error reading ", 0) == 0) throw;
    PropertyError(e.Message());
  }
}

// Searches outward from the component's owner, so the nearest match wins. "Form1.Edit1" is split
// at the first dot: each scope is asked for Form1, either itself or one of its components, and
// that one for Edit1. A name without a dot is looked up directly among each scope's components.
TComponent* TReader::FindReference(TComponent* Component, const std::string& Name) const {
  const std::size_t dot = Name.find('.');
  for (TComponent* scope = Component->Owner(); scope != nullptr; scope = scope->Owner()) {
    if (dot == std::string::npos) {
      if (TComponent* found = scope->FindComponent(Name)) return found;
    } else if (TComponent* owner = NamedIn(scope, Name.substr(0, dot))) {
      if (TComponent* found = owner->FindComponent(Name.substr(dot + 1))) return found;
    }
  }
  // Reached when the owners gave nothing, for instance because the component has no owner or lies
  // outside the root's tree.
  if (root_ != nullptr && dot != std::string::npos) {
    if (TComponent* owner = NamedIn(root_, Name.substr(0, dot))) return owner->FindComponent(Name.substr(dot + 1));
  }
  return nullptr;
}

void TReader::DefineProperty(const std::string& Name, const std::function<void(TReader*)>& ReadData,
                             const std::function<void(TWriter*)>&, bool) {
  // Only the first definition with a matching name reads; the flag keeps a second one from taking
  // the following bytes as its value. The handler must consume exactly the property's value,
  // because the next name is read from where it stops.
  if (propFound_ || !SameText(Name, propLeaf_) || !ReadData) return;
  propFound_ = true;
  ReadData(this);
}

void TReader::DefineBinaryProperty(const std::string& Name, const std::function<void(TStream*)>& ReadData,
                                   const std::function<void(TStream*)>&, bool) {
  if (propFound_ || !SameText(Name, propLeaf_) || !ReadData) return;
  propFound_ = true;
  if (ReadValue() != TValueType::vaBinary) PropertyError("Invalid property value");
  const std::uint32_t length = ReadLength();
  // The handler gets its own copy of the data, positioned at 0. However much of it the handler
  // reads, the reader already stands behind the whole property.
  TMemoryStream data;
  data.SetSize(length);
  ReadBytes(data.Memory(), length);
  data.SetPosition(0);
  ReadData(&data);
}

}  // namespace fw
