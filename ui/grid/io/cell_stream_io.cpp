// Stored forms of the cell stream's records and of the cell objects they carry.
#include "ui/grid/io/cell_stream_io.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "framework/classes/class_registry.h"
#include "framework/classes/filer.h"
#include "framework/classes/stored_properties.h"
#include "framework/controls/control.h"
#include "framework/controls/win_control.h"
#include "framework/rtl/exceptions.h"
#include "ui/grid/edit/editor_kinds.h"

namespace ui {

namespace {

// The position of a name in the list is the ordinal of the enum value it stands for, so the order
// here has to follow fw::TAlignment. The list is built once, on the first call, and shared after
// that.
const std::vector<std::string>& AlignmentNames() {
  static const std::vector<std::string> names{"taLeftJustify", "taRightJustify", "taCenter"};
  return names;
}

const std::vector<std::string>& BrushStyleNames() {
  static const std::vector<std::string> names{"bsSolid",     "bsClear",     "bsHorizontal", "bsVertical",
                                              "bsFDiagonal", "bsBDiagonal", "bsCross",      "bsDiagCross"};
  return names;
}

// Position is the ordinal here too: ctBitmap is 0 and ctRadio, the tenth name, is 9. A name
// inserted or moved without the same change in TCellType would make the later kinds be written
// under the wrong names.
const std::vector<std::string>& CellTypeNames() {
  static const std::vector<std::string> names{
      "ctBitmap",      "ctIcon",       "ctNone",           "ctImageList",  "ctCheckBox",   "ctDataCheckBox",
      "ctRotated",     "ctDataImage",  "ctNode",           "ctRadio",      "ctEmpty",      "ctImages",
      "ctPicture",     "ctFilePicture", "ctValue",         "ctProgress",   "ctComment",    "ctButton",
      "ctBitButton",   "ctVirtCheckBox", "ctRowCheckBox",  "ctProgressPie", "ctSummary",   "ctRangeIndicator",
      "ctXPProgress",  "ctInterface",  "ctScrollbar",      "ctRadioButton", "ctBalloon",   "ctShape",
      "ctRating",      "ctTriStateCheckBox", "ctExpand"};
  return names;
}

// Ordinals read from a stream are checked against the names, so only a known value reaches an enum.
template <class E>
E EnumFrom(std::int64_t value) {
  return static_cast<E>(value);
}

// Packs the set into a number with one bit per style, the bit's place being the style's ordinal.
// With ordinals counted from 0 in the order bold, italic, underline, strikeout, bold plus
// underline gives 1 + 4 = 5.
std::int64_t FontStyleBits(const fw::TFontStyles& styles) {
  std::int64_t bits = 0;
  for (int style = fw::fsBold; style <= fw::fsStrikeOut; ++style) {
    if (styles.Contains(static_cast<fw::TFontStyle>(style))) bits |= std::int64_t{1} << style;
  }
  return bits;
}

// The reverse of FontStyleBits. Bits that belong to no style between fsBold and fsStrikeOut are
// ignored, so a larger number still gives a set of known styles.
fw::TFontStyles FontStylesFrom(std::int64_t bits) {
  fw::TFontStyles styles;
  for (int style = fw::fsBold; style <= fw::fsStrikeOut; ++style) {
    if ((bits >> style) & 1) styles.Include(static_cast<fw::TFontStyle>(style));
  }
  return styles;
}

fw::TObject* CellObjectFromStream(std::int64_t value) {
  // Going through uint32 first keeps the sign from spreading: a stored -2147483648 becomes
  // 0x80000000, not an address with all its upper bits set. This mirrors the cast in
  // CellObjectToStream.
  const auto bits = static_cast<std::uintptr_t>(static_cast<std::uint32_t>(value));
  return reinterpret_cast<fw::TObject*>(bits);
}

}  // namespace

namespace {

// A cell record up to its first property: the signature, the class name and an empty component name.
constexpr std::string_view kCellRecordStart{"TVC1\x0bTGridCellIO\x00", 17};
// A property name is stored as a length byte followed by its characters. The literal is split
// because C is a hex digit: written in one piece, the escape would take it in as part of the
// number.
constexpr std::string_view kColName{
    "\x03"
    "Col"};
constexpr std::string_view kRowName{
    "\x03"
    "Row"};
// Split for the same reason as Col: the C after the length byte would be read as part of the hex
// escape.
constexpr std::string_view kCellName{
    "\x04"
    "Cell"};
constexpr std::string_view kHasPropName{
    "\x07"
    "HasProp"};
// The length is given explicitly because a view built from the bare literal would stop at the
// first zero byte and be empty.
constexpr std::string_view kRecordEnd{"\x00\x00", 2};  // the properties' and the children's list ends

// Copies the value's bytes as they lie in memory, so the result is little-endian on a
// little-endian machine, which this code counts on.
template <class T>
void AppendLittleEndian(std::string& bytes, T value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Copies with memcpy because a value inside a record can start at any offset, aligned or not.
// Nothing is checked here: the caller makes sure that sizeof(T) bytes are left from at.
template <class T>
T LittleEndianAt(std::string_view bytes, std::size_t at) {
  T value;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

// The integer forms fw::TWriter picks for a 16-bit value: the smallest that holds it.
void AppendRecordInteger(std::string& bytes, std::uint16_t value) {
  // The value is unsigned but the stored forms are signed, so the limits are the signed maxima:
  // 127 takes one byte, 128 takes two, and 40000 no longer fits int16 and takes four (40 9C 00
  // 00).
  if (value <= INT8_MAX) {
    bytes += static_cast<char>(fw::TValueType::vaInt8);
    AppendLittleEndian(bytes, static_cast<std::int8_t>(value));
  } else if (value <= INT16_MAX) {
    bytes += static_cast<char>(fw::TValueType::vaInt16);
    AppendLittleEndian(bytes, static_cast<std::int16_t>(value));
  } else {
    bytes += static_cast<char>(fw::TValueType::vaInt32);
    AppendLittleEndian(bytes, static_cast<std::int32_t>(value));
  }
}

// Matches fixed bytes at the position and steps past them. On a mismatch the position stays where
// it was, which lets TakeCellRecord try an optional property and go on with the next name.
bool TakeName(std::string_view bytes, std::size_t& at, std::string_view name) {
  // The order of the tests matters: with at known not to be past the end, the unsigned subtraction
  // cannot wrap, and memcmp runs only when enough bytes are left.
  if (at > bytes.size() || bytes.size() - at < name.size() ||
      std::memcmp(bytes.data() + at, name.data(), name.size()) != 0) {
    return false;
  }
  at += name.size();
  return true;
}

// Any integer form, as the component's reader takes it, cut to 16 bits as the record's setter does.
bool TakeRecordInteger(std::string_view bytes, std::size_t& at, std::uint16_t& value) {
  if (at >= bytes.size()) return false;
  std::size_t width = 0;
  switch (static_cast<fw::TValueType>(bytes[at])) {
    case fw::TValueType::vaInt8: width = 1; break;
    case fw::TValueType::vaInt16: width = 2; break;
    case fw::TValueType::vaInt32: width = 4; break;
    case fw::TValueType::vaInt64: width = 8; break;
    default: return false;
  }
  // The test on entry guarantees at least the type byte, so taking 1 off cannot wrap. A record cut
  // off inside the number is refused before anything is read from it.
  if (bytes.size() - at - 1 < width) return false;
  std::int64_t read = 0;
  switch (width) {
    case 1: read = LittleEndianAt<std::int8_t>(bytes, at + 1); break;
    case 2: read = LittleEndianAt<std::int16_t>(bytes, at + 1); break;
    case 4: read = LittleEndianAt<std::int32_t>(bytes, at + 1); break;
    default: read = LittleEndianAt<std::int64_t>(bytes, at + 1); break;
  }
  // The signed value is reduced modulo 65536: a one-byte -1 gives 65535, and a four-byte 70000
  // gives 4464.
  value = static_cast<std::uint16_t>(read);
  at += 1 + width;
  return true;
}

// Reads a short text (one length byte) or a long one (four length bytes) and refuses other value
// types. The result is a view into bytes, not a copy, so it is valid only as long as that buffer
// lives unchanged.
bool TakeRecordText(std::string_view bytes, std::size_t& at, std::string_view& text) {
  if (at >= bytes.size()) return false;
  const auto type = static_cast<fw::TValueType>(bytes[at]);
  std::size_t length = 0;
  std::size_t from = at + 1;
  if (type == fw::TValueType::vaString && from < bytes.size()) {
    // Where char is signed, a length above 127 would turn negative, and huge once widened. Through
    // unsigned char a length of 200 stays 200.
    length = static_cast<unsigned char>(bytes[from]);
    from += 1;
  } else if (type == fw::TValueType::vaLString && bytes.size() - from >= 4) {
    length = LittleEndianAt<std::uint32_t>(bytes, from);
    from += 4;
  } else {
    return false;
  }
  // Compares with what is left instead of adding from and length, so a huge stored length cannot
  // overflow the sum. Position and text are set only after this test.
  if (bytes.size() - from < length) return false;
  text = bytes.substr(from, length);
  at = from + length;
  return true;
}

}  // namespace

// Builds by hand the bytes of a TGridCellIO record and appends them to the buffer, without a
// component or a writer. The names and their order have to stay in step with
// TGridCellIO::ListStoredProperties and with TakeCellRecord.
void AppendCellRecord(std::string& bytes, std::uint16_t col, std::uint16_t row, std::string_view text, bool hasProp) {
  bytes += kCellRecordStart;
  bytes += kColName;
  AppendRecordInteger(bytes, col);
  bytes += kRowName;
  AppendRecordInteger(bytes, row);
  // An empty text leaves the whole Cell property out. TakeCellRecord expects this and gives an
  // empty text when the name is absent.
  if (!text.empty()) {
    bytes += kCellName;
    // One length byte reaches 255. A text of 300 bytes takes the long form, with the length stored
    // as 2C 01 00 00.
    if (text.size() <= 255) {
      bytes += static_cast<char>(fw::TValueType::vaString);
      bytes += static_cast<char>(text.size());
    } else {
      if (text.size() > 0x7FFFFFFF) throw fw::EWriteError("Stream write error");
      bytes += static_cast<char>(fw::TValueType::vaLString);
      AppendLittleEndian(bytes, static_cast<std::uint32_t>(text.size()));
    }
    bytes += text;
  }
  bytes += kHasPropName;
  // A boolean has no bytes of its own after the type: the type byte is the value.
  bytes += static_cast<char>(hasProp ? fw::TValueType::vaTrue : fw::TValueType::vaFalse);
  bytes += kRecordEnd;
}

// Reads one record in exactly the layout AppendCellRecord writes, though with any integer width.
// Properties in another order, an extra property or a cut-off record give false. On false neither
// at nor cell has changed, so the caller can still handle the same bytes in another way.
bool TakeCellRecord(std::string_view bytes, std::size_t& at, TCellRecordView& cell) {
  // The work is done on copies, which are handed over only after the closing bytes have matched.
  std::size_t next = at;
  TCellRecordView read;
  if (!TakeName(bytes, next, kCellRecordStart) || !TakeName(bytes, next, kColName) ||
      !TakeRecordInteger(bytes, next, read.col) || !TakeName(bytes, next, kRowName) ||
      !TakeRecordInteger(bytes, next, read.row)) {
    return false;
  }
  // An absent Cell name is fine and leaves the text empty, but once the name is there a text that
  // cannot be read fails the record.
  if (TakeName(bytes, next, kCellName) && !TakeRecordText(bytes, next, read.text)) return false;
  // Checks that a byte is left after the name, since the flag is read straight from the view.
  if (!TakeName(bytes, next, kHasPropName) || next >= bytes.size()) return false;
  const auto flag = static_cast<fw::TValueType>(bytes[next]);
  if (flag != fw::TValueType::vaTrue && flag != fw::TValueType::vaFalse) return false;
  read.hasProp = flag == fw::TValueType::vaTrue;
  ++next;
  if (!TakeName(bytes, next, kRecordEnd)) return false;
  cell = read;
  at = next;
  return true;
}

// Stores an object reference as the 32-bit number of its address. An address that does not fit is
// written as 0, which reads back as null, rather than cut to a different address.
std::int32_t CellObjectToStream(const fw::TObject* object) {
  const auto bits = reinterpret_cast<std::uintptr_t>(object);
  if (bits > 0xFFFFFFFFu) return 0;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

// Names the stored properties, giving a getter for writing and a setter for reading in one entry.
// The names are part of the stream's format: renaming one here means blocks written earlier no
// longer match it.
void TCellPropertiesRecord::ListStoredProperties(fw::TStoredProperties& List) const {
  fw::TPersistent::ListStoredProperties(List);
  using P = TCellPropertiesRecord;
  List.Boolean<P>("IsBaseCell", [](P* o) { return o->IsBaseCell; }, [](P* o, bool v) { o->IsBaseCell = v; });
  List.Integer<P>("CellSpanX", [](P* o) { return o->CellSpanX; },
                  [](P* o, std::int64_t v) { o->CellSpanX = static_cast<int>(v); });
  List.Integer<P>("CellSpanY", [](P* o) { return o->CellSpanY; },
                  [](P* o, std::int64_t v) { o->CellSpanY = static_cast<int>(v); });
  List.Enumeration<P>("Alignment", AlignmentNames(), [](P* o) { return static_cast<int>(o->Alignment); },
                      [](P* o, std::int64_t v) { o->Alignment = EnumFrom<fw::TAlignment>(v); });
  List.Integer<P>("BorderColor", [](P* o) { return o->BorderColor; },
                  [](P* o, std::int64_t v) { o->BorderColor = static_cast<fw::TColor>(v); });
  List.Integer<P>("BorderWidth", [](P* o) { return o->BorderWidth; },
                  [](P* o, std::int64_t v) { o->BorderWidth = static_cast<int>(v); });
  List.Integer<P>("BrushColor", [](P* o) { return o->BrushColor(); },
                  [](P* o, std::int64_t v) { o->brushColor_ = static_cast<fw::TColor>(v); });
  // The setter fills the field directly instead of going through SetBrushColorTo. BrushColor,
  // VAlignment and WordWrap are loaded the same way.
  List.Integer<P>("BrushColorTo", [](P* o) { return o->BrushColorTo(); },
                  [](P* o, std::int64_t v) { o->brushColorTo_ = static_cast<fw::TColor>(v); });
  List.Enumeration<P>("BrushStyle", BrushStyleNames(), [](P* o) { return static_cast<int>(o->BrushStyle); },
                      [](P* o, std::int64_t v) { o->BrushStyle = EnumFrom<fw::TBrushStyle>(v); });
  List.Integer<P>("CellObject", [](P* o) { return CellObjectToStream(o->CellObject); },
                  [](P* o, std::int64_t v) { o->CellObject = CellObjectFromStream(v); });
  List.Integer<P>("FontColor", [](P* o) { return o->FontColor; },
                  [](P* o, std::int64_t v) { o->FontColor = static_cast<fw::TColor>(v); });
  List.Text<P>("FontName", [](P* o) { return o->FontName; }, [](P* o, const std::string& v) { o->FontName = v; });
  List.Integer<P>("FontSize", [](P* o) { return o->FontSize; },
                  [](P* o, std::int64_t v) { o->FontSize = static_cast<int>(v); });
  // The names have to stand in the order of the bits that FontStyleBits and FontStylesFrom use.
  List.SetOf<P>("FontStyle", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"},
                [](P* o) { return FontStyleBits(o->FontStyle); },
                [](P* o, std::int64_t v) { o->FontStyle = FontStylesFrom(v); });
  List.Enumeration<P>("Editor", EditorKindNames(), [](P* o) { return static_cast<int>(o->Editor); },
                      [](P* o, std::int64_t v) { o->Editor = EnumFrom<TEditorType>(v); });
  List.Enumeration<P>("GradientDirection", {"GradientHorizontal", "GradientVertical"},
                      [](P* o) { return static_cast<int>(o->GradientDirection); },
                      [](P* o, std::int64_t v) { o->GradientDirection = EnumFrom<TCellGradientDirection>(v); });
  List.Boolean<P>("ReadOnly", [](P* o) { return o->ReadOnly; }, [](P* o, bool v) { o->ReadOnly = v; });
  List.Enumeration<P>("VAlignment", {"vtaTop", "vtaCenter", "vtaBottom"},
                      [](P* o) { return static_cast<int>(o->VAlignment()); },
                      [](P* o, std::int64_t v) { o->vAlignment_ = EnumFrom<TVAlignment>(v); });
  List.Boolean<P>("WordWrap", [](P* o) { return o->WordWrap(); }, [](P* o, bool v) { o->wordWrap_ = v; });
  List.Integer<P>("NodeLevel", [](P* o) { return o->NodeLevel; },
                  [](P* o, std::int64_t v) { o->NodeLevel = static_cast<int>(v); });
  // A component that is not a TControl makes the cast give null, so the property ends up without a
  // control.
  List.Component<P>("Control", [](P* o) -> fw::TComponent* { return o->Control; },
                    [](P* o, fw::TComponent* v) { o->Control = dynamic_cast<fw::TControl*>(v); });
  // Listed but marked as not stored, as is OwnerRow: the cell's place is not written with its
  // look. In a cell record it travels as Col and Row.
  List.Integer<P>("OwnerCol", [](P* o) { return o->OwnerCol; },
                  [](P* o, std::int64_t v) { o->OwnerCol = static_cast<int>(v); })
      .NotStored();
  List.Integer<P>("OwnerRow", [](P* o) { return o->OwnerRow; },
                  [](P* o, std::int64_t v) { o->OwnerRow = static_cast<int>(v); })
      .NotStored();
}

// Lists the plain values of a graphic. Its content object is not among them: WriteCellLook sends a
// bitmap, icon, list or picture in a record of its own after this one.
void TCellGraphic::ListStoredProperties(fw::TStoredProperties& List) const {
  fw::TPersistent::ListStoredProperties(List);
  using G = TCellGraphic;
  List.Enumeration<G>("CellType", CellTypeNames(), [](G* o) { return static_cast<int>(o->CellType); },
                      [](G* o, std::int64_t v) { o->CellType = EnumFrom<TCellType>(v); });
  // The order differs from the VAlignment names of the cell properties: here 1 is bottom and 2 is
  // center, there 1 is center and 2 is bottom. The two sets of ordinals cannot be exchanged.
  List.Enumeration<G>("CellVAlign", {"vaTop", "vaBottom", "vaCenter", "vaUnderText", "vaAboveText", "vaFull"},
                      [](G* o) { return static_cast<int>(o->CellVAlign); },
                      [](G* o, std::int64_t v) { o->CellVAlign = EnumFrom<TCellVAlign>(v); });
  List.Enumeration<G>("CellHAlign", {"haLeft", "haRight", "haCenter", "haBeforeText", "haAfterText", "haFull"},
                      [](G* o) { return static_cast<int>(o->CellHAlign); },
                      [](G* o, std::int64_t v) { o->CellHAlign = EnumFrom<TCellHAlign>(v); });
  List.Integer<G>("CellIndex", [](G* o) { return o->CellIndex; },
                  [](G* o, std::int64_t v) { o->CellIndex = static_cast<int>(v); });
  List.Boolean<G>("CellTransparent", [](G* o) { return o->CellTransparent; },
                  [](G* o, bool v) { o->CellTransparent = v; });
  // WriteCellLook tests this flag for the kinds with an object that travels. When it is false,
  // such a graphic is left out of the stream altogether.
  List.Boolean<G>("CellCreated", [](G* o) { return o->CellCreated; }, [](G* o, bool v) { o->CellCreated = v; });
  List.Boolean<G>("CellBoolean", [](G* o) { return o->CellBoolean; }, [](G* o, bool v) { o->CellBoolean = v; });
  List.Enumeration<G>("CellCheckBoxState", {"cbUnchecked", "cbChecked", "cbGrayed"},
                      [](G* o) { return static_cast<int>(o->CellCheckBoxState); },
                      [](G* o, std::int64_t v) { o->CellCheckBoxState = EnumFrom<fw::TCheckBoxState>(v); });
  List.Integer<G>("CellAngle", [](G* o) { return o->CellAngle; },
                  [](G* o, std::int64_t v) { o->CellAngle = static_cast<int>(v); });
  List.Float<G>("CellValue", [](G* o) { return o->CellValue; }, [](G* o, double v) { o->CellValue = v; });
  List.Integer<G>("CellErrFrom", [](G* o) { return o->CellErrFrom; },
                  [](G* o, std::int64_t v) { o->CellErrFrom = static_cast<int>(v); });
  List.Integer<G>("CellErrLen", [](G* o) { return o->CellErrLen; },
                  [](G* o, std::int64_t v) { o->CellErrLen = static_cast<int>(v); });
  // One graphic component serves many cells in a write, so WriteCellLook clears this text before
  // it assigns the next graphic.
  List.Text<G>("CellText", [](G* o) { return o->CellText; }, [](G* o, const std::string& v) { o->CellText = v; });
}

void TFilePicture::ListStoredProperties(fw::TStoredProperties& List) const {
  fw::TPersistent::ListStoredProperties(List);
  using F = TFilePicture;
  // Reading a block opens no file: the name comes from whoever made the block (another program, another
  // machine), and the grid decides what it opens when it places the cell.
  List.Text<F>("Filename", [](F* o) { return o->Filename(); },
               [](F* o, const std::string& v) {
                 o->filename_ = v;
                 // The size belonged to the file named before. With the new file unopened there is
                 // no size to give, so both values go back to 0.
                 o->width_ = 0;
                 o->height_ = 0;
               });
}

// Lists what the block's header record carries. ReadCellBlockHeader hands on the two counts,
// FullGrid and ID; the widths and heights travel as text.
void TGridPropIO::ListStoredProperties(fw::TStoredProperties& List) const {
  TComponent::ListStoredProperties(List);
  using C = TGridPropIO;
  List.Integer<C>("ColCount", [](C* o) { return o->ColCount; },
                  [](C* o, std::int64_t v) { o->ColCount = static_cast<int>(v); });
  List.Integer<C>("RowCount", [](C* o) { return o->RowCount; },
                  [](C* o, std::int64_t v) { o->RowCount = static_cast<int>(v); });
  List.Text<C>("ColWidths", [](C* o) { return o->ColWidths; }, [](C* o, const std::string& v) { o->ColWidths = v; });
  List.Text<C>("RowHeights", [](C* o) { return o->RowHeights; },
               [](C* o, const std::string& v) { o->RowHeights = v; });
  List.Boolean<C>("FullGrid", [](C* o) { return o->FullGrid; }, [](C* o, bool v) { o->FullGrid = v; });
  List.Integer<C>("ID", [](C* o) { return o->ID; }, [](C* o, std::int64_t v) { o->ID = static_cast<std::int32_t>(v); });
}

// The order Col, Row, Cell, HasProp is also fixed in AppendCellRecord and TakeCellRecord, which
// handle this record as raw bytes. A property added, renamed or moved here needs the same change
// in both.
void TGridCellIO::ListStoredProperties(fw::TStoredProperties& List) const {
  TComponent::ListStoredProperties(List);
  using C = TGridCellIO;
  // The setter keeps the low 16 bits, so 65539 is taken as 3. TakeRecordInteger cuts in the same
  // way, which keeps both ways of reading in agreement.
  List.Integer<C>(
      "Col", [](C* o) { return o->Col; }, [](C* o, std::int64_t v) { o->Col = static_cast<std::uint16_t>(v); });
  List.Integer<C>(
      "Row", [](C* o) { return o->Row; }, [](C* o, std::int64_t v) { o->Row = static_cast<std::uint16_t>(v); });
  List.Text<C>("Cell", [](C* o) { return o->Cell; }, [](C* o, const std::string& v) { o->Cell = v; });
  List.Boolean<C>("HasProp", [](C* o) { return o->HasProp; }, [](C* o, bool v) { o->HasProp = v; });
}

// The owner and the grid are separate arguments because the grid may be null, as it is when the
// class factory makes the record. The inner properties start out as those of cell 0, 0;
// WriteCellLook assigns the real cell's look to them.
TGridCellPropIO::TGridCellPropIO(fw::TComponent* AOwner, TBaseGrid* grid)
    : TComponent(AOwner), props_(grid, 0, 0) {}

void TGridCellPropIO::ListStoredProperties(fw::TStoredProperties& List) const {
  TComponent::ListStoredProperties(List);
  using C = TGridCellPropIO;
  // Only a getter is given: the properties are an object inside the record, read and written in
  // place and not replaced by another one.
  List.Object<C>("CellProperties", [](C* o) { return o->CellProperties(); });
  // Tells a reader whether a graphic record comes next. WriteCellLook stops after this record when
  // it is false.
  List.Boolean<C>("HasGraphic", [](C* o) { return o->HasGraphic; }, [](C* o, bool v) { o->HasGraphic = v; });
}

void TGridGraphicIO::ListStoredProperties(fw::TStoredProperties& List) const {
  TComponent::ListStoredProperties(List);
  List.Object<TGridGraphicIO>("CellGraphic", [](TGridGraphicIO* o) { return o->CellGraphic(); });
}

// Carries the image of both ctBitmap and ctBitButton cells; the kind itself is in the graphic
// record before it.
void TGridBMPIO::ListStoredProperties(fw::TStoredProperties& List) const {
  TComponent::ListStoredProperties(List);
  List.Object<TGridBMPIO>("Bitmap", [](TGridBMPIO* o) { return o->Bitmap(); });
}

void TGridIconIO::ListStoredProperties(fw::TStoredProperties& List) const {
  TComponent::ListStoredProperties(List);
  List.Object<TGridIconIO>("Icon", [](TGridIconIO* o) { return o->Icon(); });
}

// Shared by two kinds: a ctRadio cell stores its list of strings, and a ctImages cell its image
// indexes, turned into strings through their comma text.
void TGridSLIO::ListStoredProperties(fw::TStoredProperties& List) const {
  TComponent::ListStoredProperties(List);
  List.Object<TGridSLIO>("Strings", [](TGridSLIO* o) { return o->Strings(); });
}

void TGridPicIO::ListStoredProperties(fw::TStoredProperties& List) const {
  TComponent::ListStoredProperties(List);
  List.Object<TGridPicIO>("Picture", [](TGridPicIO* o) { return o->Picture(); });
}

// The property has the same name as in TGridPicIO, but the object is a TFilePicture, which stores
// a file name. The class name of the record tells the two apart.
void TGridFilePicIO::ListStoredProperties(fw::TStoredProperties& List) const {
  TComponent::ListStoredProperties(List);
  List.Object<TGridFilePicIO>("Picture", [](TGridFilePicIO* o) { return o->Picture(); });
}

// Reads the header into a temporary component and returns plain values, so the caller has nothing
// to free.
TCellBlockHeader ReadCellBlockHeader(fw::TStream* stream) {
  // The component has no owner to free it, so the pointer does, through Free and not delete. It is
  // released even when reading the stream throws.
  std::unique_ptr<TGridPropIO, void (*)(TGridPropIO*)> header(fw::Create<TGridPropIO>(nullptr),
                                                              [](TGridPropIO* c) { c->Free(); });
  fw::TReader(stream).ReadComponent(header.get());
  return TCellBlockHeader{header->ColCount, header->RowCount, header->FullGrid, header->ID};
}

// Gives 0 for a control that has no window yet, without asking for its handle. Otherwise the low
// 32 bits of the handle are kept, the width of the header's ID.
std::int32_t CellBlockWindowId(fw::TWinControl* control) {
  if (!control->HandleAllocated()) return 0;
  return static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(control->Handle()));
}

// Ties the class names found in a stream to the classes to create. The names have to match those
// in the records, such as the TGridCellIO spelled out in kCellRecordStart.
void RegisterCellStreamClasses() {
  fw::RegisterPersistentClass<TGridPropIO>("TGridPropIO");
  fw::RegisterPersistentClass<TGridCellIO>("TGridCellIO");
  // The property record needs a grid for its properties; one made by name belongs to none.
  fw::RegisterClassFactory("TGridCellPropIO", [](fw::TComponent* Owner) -> fw::TPersistent* {
    return fw::Create<TGridCellPropIO>(Owner, nullptr);
  });
  fw::RegisterPersistentClass<TGridGraphicIO>("TGridGraphicIO");
  fw::RegisterPersistentClass<TGridBMPIO>("TGridBMPIO");
  fw::RegisterPersistentClass<TGridIconIO>("TGridIconIO");
  fw::RegisterPersistentClass<TGridSLIO>("TGridSLIO");
  fw::RegisterPersistentClass<TGridPicIO>("TGridPicIO");
  fw::RegisterPersistentClass<TGridFilePicIO>("TGridFilePicIO");
}

}  // namespace ui
