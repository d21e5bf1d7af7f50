// Component records: stored properties written to a stream and read back into components of the class.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/classes/class_registry.h"
#include "framework/classes/component.h"
#include "framework/classes/stored_properties.h"
#include "framework/classes/stringlist.h"
#include "framework/classes/writer.h"
#include "framework/graphics/bitmap.h"
#include "framework/graphics/canvas.h"
#include "framework/graphics/picture.h"
#include "framework/rtl/exceptions.h"
#include "framework/streams/memory_stream.h"

namespace fw {
namespace {

// The getter of "Shade" hands over the plain numeric value, so the order here must match the name
// list in TSample::ListStoredProperties.
enum class Shade { shLight, shDark, shNight };

// A persistent object that is no component. It has no record of its own: its properties stand in
// the owner's record under the owner's property name and a dot, as in "Nested.Width".
class TNested : public TPersistent {
 public:
  int width = 0;
  std::string caption;
  void ListStoredProperties(TStoredProperties& List) const override {
    List.Integer<TNested>("Width", [](TNested* o) { return o->width; },
                          [](TNested* o, std::int64_t v) { o->width = static_cast<int>(v); });
    List.Text<TNested>("Caption", [](TNested* o) { return o->caption; },
                       [](TNested* o, const std::string& v) { o->caption = v; });
  }
};

// One stored property of every kind, a nested object, a string list, a picture and a defined property.
class TSample : public TComponent {
 public:
  using TComponent::TComponent;
  std::int64_t count = 0;
  int limit = 10;  // default 10
  bool enabled = false;
  Shade shade = Shade::shLight;
  // A bit mask; the round trip uses 0b101, bits 0 and 2, so the gap between them has to survive
  // too.
  std::uint64_t sides = 0;
  double angle = 0;
  std::string text;
  int hidden = 0;  // not stored
  int groundSpeed = 0;  // a name longer than 15 characters
  TComponent* link = nullptr;
  TNested nested;
  TStringList lines;
  TPicture picture;
  std::vector<std::wstring> wide;

  void ListStoredProperties(TStoredProperties& List) const override {
    // The inherited list brings the properties of every component, such as Tag. Without this call
    // they would be missing from the record.
    TComponent::ListStoredProperties(List);
    List.Integer<TSample>("Count", [](TSample* o) { return o->count; },
                          [](TSample* o, std::int64_t v) { o->count = v; });
    // A value equal to the default is left out of the record, and reading then leaves the field
    // alone. The default given here and the field's initial value must therefore both be 10.
    List.Integer<TSample>("Limit", [](TSample* o) { return o->limit; },
                          [](TSample* o, std::int64_t v) { o->limit = static_cast<int>(v); })
        .Default(10);
    List.Boolean<TSample>("Enabled", [](TSample* o) { return o->enabled; }, [](TSample* o, bool v) { o->enabled = v; });
    List.Enumeration<TSample>(
        "Shade", {"shLight", "shDark", "shNight"}, [](TSample* o) { return static_cast<int>(o->shade); },
        [](TSample* o, std::int64_t v) { o->shade = static_cast<Shade>(v); });
    List.SetOf<TSample>(
        "Sides", {"sdLeft", "sdTop", "sdRight"}, [](TSample* o) { return o->sides; },
        [](TSample* o, std::int64_t v) { o->sides = static_cast<std::uint64_t>(v); });
    List.Float<TSample>("Angle", [](TSample* o) { return o->angle; }, [](TSample* o, double v) { o->angle = v; });
    List.Text<TSample>("Text", [](TSample* o) { return o->text; },
                       [](TSample* o, const std::string& v) { o->text = v; });
    // The property is listed with a getter and a setter, yet its name must not turn up in the
    // written bytes.
    List.Integer<TSample>("Hidden", [](TSample* o) { return o->hidden; },
                          [](TSample* o, std::int64_t v) { o->hidden = static_cast<int>(v); })
        .NotStored();
    List.Integer<TSample>("GroundSpeedInKnots", [](TSample* o) { return o->groundSpeed; },
                          [](TSample* o, std::int64_t v) { o->groundSpeed = static_cast<int>(v); });
    // The reference is stored as a name path such as "Form1.Panel1" and looked up again on
    // reading, so a target without a name is not written.
    List.Component<TSample>("Link", [](TSample* o) { return o->link; }, [](TSample* o, TComponent* v) { o->link = v; });
    // There is no setter: the lambda returns the embedded object, and reading fills that object in
    // place instead of replacing it.
    List.Object<TSample>("Nested", [](TSample* o) { return &o->nested; });
    List.Object<TSample>("Lines", [](TSample* o) { return &o->lines; });
    List.Object<TSample>("Picture", [](TSample* o) { return &o->picture; });
  }
  void DefineProperties(TFiler* Filer) override {
    TComponent::DefineProperties(Filer);
    // The flag after the two callbacks decides whether anything is written. With no strings,
    // neither the name nor an empty list goes into the record.
    Filer->DefineProperty(
        "WideStrings",
        [this](TReader* Reader) {
          // Reading replaces what the component held before; without the clear the strings would
          // be appended.
          wide.clear();
          // No count is stored. EndOfList looks ahead without taking the end mark, which
          // ReadListEnd then takes, so the two list calls must stay paired.
          Reader->ReadListBegin();
          while (!Reader->EndOfList()) wide.push_back(Reader->ReadWideString());
          Reader->ReadListEnd();
        },
        [this](TWriter* Writer) {
          Writer->WriteListBegin();
          for (const std::wstring& s : wide) Writer->WriteWideString(s);
          Writer->WriteListEnd();
        },
        !wide.empty());
  }
};

// Two integers; TRepeatedName lists the first name again (that entry writes into c).
class TTwoValues : public TComponent {
 public:
  using TComponent::TComponent;
  int a = 0;
  int b = 0;
  int c = 0;
  void ListStoredProperties(TStoredProperties& List) const override {
    TComponent::ListStoredProperties(List);
    List.Integer<TTwoValues>("Alpha", [](TTwoValues* o) { return o->a; },
                             [](TTwoValues* o, std::int64_t v) { o->a = static_cast<int>(v); });
    List.Integer<TTwoValues>("Beta", [](TTwoValues* o) { return o->b; },
                             [](TTwoValues* o, std::int64_t v) { o->b = static_cast<int>(v); });
  }
};

class TRepeatedName : public TTwoValues {
 public:
  using TTwoValues::TTwoValues;
  void ListStoredProperties(TStoredProperties& List) const override {
    TTwoValues::ListStoredProperties(List);
    // The other spelling shows that names match in either case. This entry is the second one for
    // the name, so c stays 0 as long as the first entry wins.
    List.Integer<TTwoValues>("ALPHA", [](TTwoValues* o) { return o->c; },
                             [](TTwoValues* o, std::int64_t v) { o->c = static_cast<int>(v); });
  }
};

// The names of TTwoValues the other way round.
class TSwappedNames : public TTwoValues {
 public:
  using TTwoValues::TTwoValues;
  void ListStoredProperties(TStoredProperties& List) const override {
    // Calls TComponent and skips TTwoValues, because its list would add Alpha and Beta a first
    // time with the fields the other way round.
    TComponent::ListStoredProperties(List);
    List.Integer<TTwoValues>("Beta", [](TTwoValues* o) { return o->a; },
                             [](TTwoValues* o, std::int64_t v) { o->a = static_cast<int>(v); });
    List.Integer<TTwoValues>("Alpha", [](TTwoValues* o) { return o->b; },
                             [](TTwoValues* o, std::int64_t v) { o->b = static_cast<int>(v); });
  }
};

// A record of integer properties as another writer may make it.
std::string RecordBytes(const std::string& className, const std::vector<std::pair<std::string, int>>& values) {
  std::string bytes(kRecordSignature, sizeof kRecordSignature);
  // A text is one length byte and then its characters, which limits it to 255 of them.
  const auto shortText = [&bytes](const std::string& text) {
    bytes += static_cast<char>(text.size());
    bytes += text;
  };
  shortText(className);
  // The component's name is empty, which still takes its length byte.
  shortText("");
  // The pairs are written as given, with order, case and repeats kept; the tests below depend on
  // that.
  for (const auto& [name, value] : values) {
    shortText(name);
    // The value follows as a single signed byte, so callers must stay within -128 to 127.
    bytes += static_cast<char>(TValueType::vaInt8);
    bytes += static_cast<char>(value);
  }
  // Two end marks: the first closes the properties, the second the list of children, which is
  // empty here.
  bytes += std::string(2, static_cast<char>(TValueType::vaNull));
  return bytes;
}

// Adds no properties, so its record holds inherited ones only. That keeps the golden record short
// and makes this a class that does not fit a TSample record.
class TOtherSample : public TComponent {
 public:
  using TComponent::TComponent;
};

// Takes the whole stream whatever its position. The size is passed along because records contain
// zero bytes.
std::string Bytes(TMemoryStream& stream) {
  return std::string(static_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.Size()));
}

// Leaves the stream at its start, ready for reading. RecordsFollowOneAnotherInASequence uses a
// writer directly, since this rewind would put a second record over the first.
void WriteComponent(TComponent* component, TMemoryStream& stream) {
  TWriter writer(&stream);
  writer.WriteComponent(component);
  stream.SetPosition(0);
}

// The form owns the other components and is also the root handed to the reader. The names of form
// and panel matter, because a stored link is found through them.
class ComponentRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form_ = Create<TComponent>(nullptr);
    form_->SetName("Form1");
    target_ = Create<TComponent>(form_);
    target_->SetName("Panel1");
    source_ = Create<TSample>(form_);
    copy_ = Create<TSample>(form_);
  }
  void TearDown() override { form_->Free(); }
  // The component must already exist and be of the record's class; reading fills it and does not
  // create it.
  void Read(TMemoryStream& stream, TComponent* into) {
    TReader reader(&stream, form_);
    reader.ReadComponent(into);
  }
  TComponent* form_ = nullptr;
  TComponent* target_ = nullptr;
  TSample* source_ = nullptr;
  TSample* copy_ = nullptr;
};

TEST_F(ComponentRecordTest, EveryKindReadsBackEqual) {
  source_->SetTag(-3);
  // 70000 is above 65535, so the value needs more than 16 bits.
  source_->count = 70000;
  // One off the default of 10, otherwise the property would not be written at all.
  source_->limit = 11;
  source_->enabled = true;
  source_->shade = Shade::shNight;
  source_->sides = 0b101;
  source_->angle = -12.5;
  source_->groundSpeed = 250;
  // 300 characters do not fit a length of one byte, so this text needs another form than the short
  // one.
  source_->text = std::string(300, 'x');  // a long text
  source_->link = target_;
  source_->nested.width = 300;
  source_->nested.caption = "Flaps";
  source_->lines.SetText("one\r\ntwo");
  source_->wide = {L"\u00e9t\u00e9", L"b"};
  source_->picture.Bitmap()->SetSize(3, 2);
  source_->picture.Bitmap()->Canvas()->SetPixels(1, 1, 0x123456);

  TMemoryStream stream;
  WriteComponent(source_, stream);
  Read(stream, copy_);
  // The reader has to take the closing marks as well, or the next record in a stream would start
  // at the wrong place.
  EXPECT_EQ(stream.Position(), stream.Size());
  EXPECT_EQ(copy_->Tag(), -3);
  EXPECT_EQ(copy_->count, 70000);
  EXPECT_EQ(copy_->limit, 11);
  EXPECT_TRUE(copy_->enabled);
  EXPECT_EQ(copy_->shade, Shade::shNight);
  EXPECT_EQ(copy_->sides, 0b101u);
  EXPECT_EQ(copy_->angle, -12.5);
  EXPECT_EQ(copy_->groundSpeed, 250);
  EXPECT_EQ(copy_->text, source_->text);
  EXPECT_EQ(copy_->link, target_);  // by name, resolved on reading
  EXPECT_EQ(copy_->nested.width, 300);
  EXPECT_EQ(copy_->nested.caption, "Flaps");
  EXPECT_TRUE(copy_->lines.Equals(&source_->lines));
  EXPECT_EQ(copy_->wide, source_->wide);
  TBitmap* bitmap = dynamic_cast<TBitmap*>(copy_->picture.Graphic());
  ASSERT_NE(bitmap, nullptr);  // the picture made its graphic's class
  EXPECT_EQ(bitmap->Width(), 3);
  EXPECT_EQ(bitmap->Height(), 2);
  EXPECT_EQ(bitmap->Canvas()->Pixels(1, 1), 0x123456);

  const std::string bytes = Bytes(stream);
  // The last entry spells out a whole property: 4 as the length of "Link", the value's tag, then
  // 12 as the length of "Form1.Panel1". The literal is split after \x0c because the F that follows
  // would otherwise be read as another hex digit.
  for (const char* name :
       {"Nested.Width", "Nested.Caption", "Lines.Strings", "Picture.Data", "\x04Link\x07\x0c" "Form1.Panel1"}) {
    EXPECT_NE(bytes.find(name), std::string::npos) << name;
  }
  EXPECT_EQ(bytes.find("Hidden"), std::string::npos);
}

TEST_F(ComponentRecordTest, DefaultsAndEmptyValuesAreNotWritten) {
  source_->link = Create<TComponent>(form_);  // unnamed: not written
  TMemoryStream stream;
  WriteComponent(source_, stream);
  const std::string bytes = Bytes(stream);
  // The search covers the whole record, class name included, so none of these words may occur
  // inside a name that is written.
  for (const char* name : {"Tag", "Limit", "Angle", "Text", "Link", "Caption", "Lines", "Picture", "WideStrings"}) {
    EXPECT_EQ(bytes.find(name), std::string::npos) << name;
  }
  EXPECT_NE(bytes.find("Count"), std::string::npos);  // no default: always written
  // Width is 0 and declares no default, so it is written, while the empty caption beside it is
  // not.
  EXPECT_NE(bytes.find("Nested.Width"), std::string::npos);
}

// The byte layout is what stored cell streams and the clipboard hold: it must not change.
TEST_F(ComponentRecordTest, ASmallRecordHasTheGoldenBytes) {
  TOtherSample* small = Create<TOtherSample>(form_);
  small->SetName("S");
  small->SetTag(300);
  TMemoryStream stream;
  WriteComponent(small, stream);
  // Each name has its length in front, 12 for "TOtherSample". 300 is 0x012c and is stored low byte
  // first as 2c 01. The zero bytes need the explicit count, since a plain literal would end at the
  // first of them.
  const std::string golden =
      std::string("TVC1") + "\x0c" "TOtherSample" + "\x01" "S" +  // signature, class, name
      "\x03" "Tag" + "\x03" + std::string("\x2c\x01", 2) +      // Tag = 300 as a 16-bit integer
      std::string("\x00\x00", 2);                                // end of properties, end of children
  EXPECT_EQ(Bytes(stream), golden);

  // Reads the fixed bytes, not the ones just written, so a change made to the writer and the
  // reader alike still fails here.
  TMemoryStream goldenStream;
  goldenStream.WriteBuffer(golden.data(), static_cast<std::int32_t>(golden.size()));
  goldenStream.SetPosition(0);
  // Has no owner, so the test frees it itself. The reader needs no root either, as the record
  // holds no link to look up.
  TOtherSample* read = Create<TOtherSample>(nullptr);
  TReader reader(&goldenStream);
  reader.ReadComponent(read);
  EXPECT_EQ(read->Name(), "S");
  EXPECT_EQ(read->Tag(), 300);
  read->Free();
}

TEST_F(ComponentRecordTest, IntegersTakeTheirSmallestForm) {
  struct Case {
    std::int64_t value;
    std::string bytes;
  };
  // The values sit on the edges of the sizes: 127 and -128 still fit one byte, 128 needs two,
  // -32769 is one below the 16-bit range and takes four, and 2^32 takes eight. For example, -32769
  // is 0xffff7fff, stored low byte first as ff 7f ff ff.
  const std::vector<Case> cases = {
      {127, std::string("\x02\x7f", 2)},
      {-128, std::string("\x02\x80", 2)},
      {128, std::string("\x03\x80\x00", 3)},
      {-32769, std::string("\x04\xff\x7f\xff\xff", 5)},
      {0x100000000LL, std::string("\x0f\x00\x00\x00\x00\x01\x00\x00\x00", 9)},
  };
  for (const Case& c : cases) {
    TMemoryStream stream;
    // A new stream for each value, so the comparison sees one tag and its bytes. No signature
    // comes first, because a single value is no record.
    TWriter writer(&stream);
    writer.WriteInteger(c.value);
    EXPECT_EQ(Bytes(stream), c.bytes) << c.value;
    stream.SetPosition(0);
    TReader reader(&stream);
    EXPECT_EQ(reader.ReadInteger(), c.value);
  }
}

TEST_F(ComponentRecordTest, TextListsAcceptEightBitAndWideValues) {
  TMemoryStream stream;
  TWriter writer(&stream);
  writer.WriteListBegin();
  writer.WriteString("plain");
  writer.WriteWideString(L"wide");
  writer.WriteListEnd();
  stream.SetPosition(0);
  TReader reader(&stream);
  reader.ReadListBegin();
  EXPECT_EQ(reader.ReadWideString(), L"plain");  // 8-bit read where wide is expected
  EXPECT_EQ(reader.ReadString(), "wide");        // and the other way round
  // Asking for the end does not consume the mark, so ReadListEnd still has to follow.
  EXPECT_TRUE(reader.EndOfList());
  reader.ReadListEnd();
}

// A property's name may be longer than the largest value tag (15): the name's length byte is no tag.
class TLongNames : public TComponent {
 public:
  using TComponent::TComponent;
  TNested nested;
  void ListStoredProperties(TStoredProperties& List) const override {
    TComponent::ListStoredProperties(List);
    // The prefix makes the stored names "NestedWithALongName.Width" with 25 characters and
    // "NestedWithALongName.Caption" with 27, both above 15.
    List.Object<TLongNames>("NestedWithALongName", [](TLongNames* o) { return &o->nested; });
  }
};

TEST_F(ComponentRecordTest, PropertyNamesLongerThanAValueTagReadBack) {
  auto* source = Create<TLongNames>(form_);
  auto* copy = Create<TLongNames>(form_);
  source->nested.width = 7;
  source->nested.caption = "long";
  TMemoryStream stream;
  WriteComponent(source, stream);
  Read(stream, copy);
  EXPECT_EQ(copy->nested.width, 7);
  EXPECT_EQ(copy->nested.caption, "long");
}

// A record as another writer may have made it: the properties in any order, a name given twice.
TEST_F(ComponentRecordTest, PropertiesAreFoundInAnyOrderAndARepeatedNameIsItsFirstEntry) {
  struct Case {
    const char* what;
    bool repeated;
    std::vector<std::pair<std::string, int>> values;
    int a, b, c;
  };
  // A name is matched in either case, and a repeated value overwrites the earlier one: Alpha 1 and
  // then 3 leaves a at 3. In the last case the class lists the name twice too, and both values
  // still go to the first entry, so c stays 0.
  const Case cases[] = {
      {"list order", false, {{"Alpha", 1}, {"Beta", 2}}, 1, 2, 0},
      {"backwards", false, {{"Beta", 2}, {"alpha", 1}}, 1, 2, 0},
      {"each twice", false, {{"Alpha", 1}, {"Beta", 2}, {"Alpha", 3}, {"Beta", 4}}, 3, 4, 0},
      {"a name listed twice", true, {{"Alpha", 1}, {"Beta", 2}, {"Alpha", 3}, {"Beta", 4}}, 3, 4, 0},
  };
  for (const Case& c : cases) {
    // Both classes keep their fields in TTwoValues, so one pointer type serves for the comparison.
    // The class made here must be the one named in the record.
    TTwoValues* into = c.repeated ? Create<TRepeatedName>(form_) : Create<TTwoValues>(form_);
    const std::string bytes = RecordBytes(c.repeated ? "TRepeatedName" : "TTwoValues", c.values);
    TMemoryStream stream;
    stream.WriteBuffer(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    stream.SetPosition(0);
    Read(stream, into);
    EXPECT_EQ(std::make_tuple(into->a, into->b, into->c), std::make_tuple(c.a, c.b, c.c)) << c.what;
  }
}

// One reader over records of classes that give the same names to other properties, in either case.
TEST_F(ComponentRecordTest, OneReaderFindsEachRecordsNamesInItsOwnClass) {
  // The classes alternate, so a name's place remembered from the record before would point to the
  // wrong property.
  const std::string bytes = RecordBytes("TTwoValues", {{"Alpha", 1}, {"Beta", 2}}) +
                            RecordBytes("TSwappedNames", {{"Alpha", 1}, {"Beta", 2}}) +
                            RecordBytes("TTwoValues", {{"Alpha", 5}, {"BETA", 6}}) +
                            RecordBytes("TSwappedNames", {{"beta", 7}, {"Alpha", 8}});
  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), static_cast<std::int32_t>(bytes.size()));
  stream.SetPosition(0);
  TTwoValues* read[] = {Create<TTwoValues>(form_), Create<TSwappedNames>(form_), Create<TTwoValues>(form_),
                        Create<TSwappedNames>(form_)};
  TReader reader(&stream, form_);
  for (TTwoValues* into : read) reader.ReadComponent(into);
  // The second record has Alpha 1 and Beta 2, but TSwappedNames puts Beta into a and Alpha into b,
  // which gives {2, 1}. The fourth has beta 7 and Alpha 8 and gives {7, 8}.
  const std::pair<int, int> expected[] = {{1, 2}, {2, 1}, {5, 6}, {7, 8}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(std::make_pair(read[i]->a, read[i]->b), expected[i]) << "record " << i;
  }
}

TEST_F(ComponentRecordTest, ARecordOfAnotherClassRaises) {
  TOtherSample* other = Create<TOtherSample>(form_);
  TMemoryStream stream;
  WriteComponent(source_, stream);
  // The record names TSample, and the component given to the reader is of another class, so
  // reading fails.
  EXPECT_THROW(Read(stream, other), EReadError);
}

// Damaged records raise, and whatever was read before the damage stays.
TEST_F(ComponentRecordTest, DamagedRecordsRaiseAndKeepWhatWasRead) {
  source_->count = 5;
  source_->text = "kept";
  source_->nested.width = 9;
  TMemoryStream stream;
  WriteComponent(source_, stream);
  const std::string bytes = Bytes(stream);

  struct Case {
    const char* what;
    std::string bytes;
  };
  std::string unknown = bytes;
  // The replacement has the same 12 characters in length, so the length byte before it stays right
  // and only the name is unknown.
  unknown.replace(unknown.find("Nested.Width"), 12, "Nested.Wxdth");
  // The cut keeps the 12 characters of the name and one byte more, the value's tag, so the stream
  // ends just before the value itself.
  const std::vector<Case> cases = {
      {"unknown property", unknown},
      {"truncated", bytes.substr(0, bytes.find("Nested.Width") + 13)},
  };
  for (const Case& c : cases) {
    // A fresh component for each case, so the values checked below can only come from this damaged
    // record.
    TSample* into = Create<TSample>(form_);
    TMemoryStream damaged;
    damaged.WriteBuffer(c.bytes.data(), static_cast<std::int32_t>(c.bytes.size()));
    damaged.SetPosition(0);
    EXPECT_THROW(Read(damaged, into), EReadError) << c.what;
    EXPECT_EQ(into->count, 5) << c.what;
    EXPECT_EQ(into->text, "kept") << c.what;
    // Count and Text are listed before Nested and so were read already. The damage hits Width
    // itself, which keeps its initial 0 and not the 9 that was written.
    EXPECT_EQ(into->nested.width, 0) << c.what;
  }
}

TEST_F(ComponentRecordTest, RecordsFollowOneAnotherInASequence) {
  source_->count = 1;
  TSample* second = Create<TSample>(form_);
  second->count = 2;
  TMemoryStream stream;
  TWriter writer(&stream);
  writer.WriteComponent(source_);
  writer.WriteComponent(second);
  stream.SetPosition(0);
  TSample* a = Create<TSample>(form_);
  TSample* b = Create<TSample>(form_);
  // Each record carries its own signature and end marks, so one reader goes from the first to the
  // second without any repositioning.
  TReader reader(&stream, form_);
  reader.ReadComponent(a);
  reader.ReadComponent(b);
  EXPECT_EQ(a->count, 1);
  EXPECT_EQ(b->count, 2);
}

TEST_F(ComponentRecordTest, AnUnknownGraphicClassLeavesThePictureAsItWas) {
  source_->picture.Bitmap()->SetSize(4, 4);
  TMemoryStream stream;
  WriteComponent(source_, stream);
  std::string bytes = Bytes(stream);
  const std::size_t at = bytes.find("TBitmap");
  ASSERT_NE(at, std::string::npos);
  // Again a replacement of equal length, 7 characters, so every length stored in the record still
  // holds.
  bytes.replace(at, 7, "TBogus1");
  TMemoryStream changed;
  changed.WriteBuffer(bytes.data(), static_cast<std::int32_t>(bytes.size()));
  changed.SetPosition(0);
  // 2 by 5 differs from the 4 by 4 in the record, so the checks can tell a kept picture from a
  // loaded one.
  copy_->picture.Bitmap()->SetSize(2, 5);
  // An unknown graphic class does not raise, unlike an unknown property: the read completes and
  // the picture is left alone.
  Read(changed, copy_);
  EXPECT_EQ(copy_->picture.Width(), 2);
  EXPECT_EQ(copy_->picture.Height(), 5);
}

TEST(ClassRegistry, MakesRegisteredClassesByName) {
  RegisterPersistentClass<TOtherSample>("TOtherSample");
  TComponent owner(nullptr);
  // The class was registered in mixed case and is asked for in lower case, so the lookup ignores
  // case. The new component belongs to the local owner, so the test does not free it.
  TPersistent* made = CreateRegisteredObject("tothersample", &owner);
  ASSERT_NE(dynamic_cast<TOtherSample*>(made), nullptr);
  EXPECT_EQ(static_cast<TComponent*>(static_cast<TOtherSample*>(made))->Owner(), &owner);
  // GetClass answers an unknown name with null, while FindClass raises for the same name.
  EXPECT_EQ(GetClass("TNothing"), nullptr);
  EXPECT_THROW(FindClass("TNothing"), EClassNotFound);
  // Takes the registration back, so that it does not outlast this test.
  UnRegisterClass("TOtherSample");
  EXPECT_EQ(GetClass("TOtherSample"), nullptr);
}

}  // namespace
}  // namespace fw
