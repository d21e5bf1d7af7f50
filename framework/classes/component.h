// TComponent: named objects in an ownership tree. An owner frees the components it owns when it is freed;
// Notification tells components when another one is inserted or goes away; ComponentState carries
// loading, reading and destroying (csDesigning exists for completeness and is never set).
//
// Make components with Create<T>(owner): the constructor puts the component into its owner's list, and
// AfterConstruction (once the object is complete) tells the owner's tree with Notification(opInsert).
//
// A pointer to a component the holder does not own (a menu, an edit link, an image list, a synchronised grid)
// is set through a setter that calls FreeNotification, whoever owns that component, and the holder's
// Notification(opRemove) clears it: the owner tree's own broadcast is not enough, since a component owned
// elsewhere, or by nobody, tells only the components registered with it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/classes/filer.h"
#include "framework/classes/persistent.h"
#include "framework/rtl/set.h"

namespace fw {

enum TComponentStateItem { csLoading, csReading, csWriting, csDestroying, csDesigning, csUpdating, csFreeNotification };
using TComponentState = Set<TComponentStateItem>;

enum TOperation { opInsert, opRemove };

class TComponent;
struct TPropInfo;
class TStoredProperties;
class TMemoryStream;

// The reading step of loading: code that builds a form reads each component through a reader, which
// knows the root (the form), and the parent the component is read into. ReadComponent runs the
// component's ReadState, which applies the stored properties (ReadProperties) and may act before or
// after that in an override.
//
// A reader over a stream reads component records (writer.h) into existing components of the record's
// class: ReadComponent(Component) sets the name (when the record has one) and each stored property in the
// order of the stream. A record of another class, an unknown property, a value of the wrong kind or a
// truncated record raise EReadError; the properties read before it stay. A component reference is
// resolved by name among the owners of the component read and their components.
class TReader : public TFiler {
 public:
  explicit TReader(TComponent* Root, TComponent* Parent = nullptr) : TFiler(nullptr), root_(Root), parent_(Parent) {}
  explicit TReader(TStream* Stream, TComponent* Root = nullptr, TComponent* Parent = nullptr);
  TComponent* Root() const { return root_; }
  // The control the components are read into (null for non-visual components).
  TComponent* Parent() const { return parent_; }
  void SetParent(TComponent* value) { parent_ = value; }

  // Reads one component; Properties applies its stored properties.
  void ReadComponent(TComponent* Component, const std::function<void()>& Properties);
  // Reads the next record of the stream into Component.
  void ReadComponent(TComponent* Component);
  // Applies the stored properties of the component being read (called by TComponent::ReadState).
  void ReadProperties();

  void DefineProperty(const std::string& Name, const std::function<void(TReader*)>& ReadData,
                      const std::function<void(TWriter*)>& WriteData, bool HasData) override;
  void DefineBinaryProperty(const std::string& Name, const std::function<void(TStream*)>& ReadData,
                            const std::function<void(TStream*)>& WriteData, bool HasData) override;

  // Values, for DefineProperty handlers. Each raises EReadError when the next value is of another kind.
  TValueType NextValue();
  // The next byte ends the list: vaNull among values, the empty name among properties (a property's name
  // starts with its length byte, which is no value tag).
  bool EndOfList();
  void ReadListBegin();
  void ReadListEnd();
  std::int64_t ReadInteger();  // any integer form
  bool ReadBoolean();
  double ReadFloat();
  // A text of either width: 8-bit texts are widened, wide ones narrowed (system code page).
  std::string ReadString();
  std::wstring ReadWideString();
  std::string ReadIdent();

 private:
  TValueType ReadValue();
  void ReadBytes(void* data, std::size_t count);
  // Back over the byte just read (a peek).
  void StepBack();
  std::string ReadShortStr();
  // Into a buffer the reader keeps (no allocation once it is large enough).
  void ReadShortStrInto(std::string& text);
  // A short string where it lies in a memory stream, else read into the buffer; valid until the next read.
  std::string_view ReadShortStrView(std::string& buffer);
  std::uint32_t ReadLength();
  // The last two classes asked for are kept at hand: a record's properties alternate between the component
  // and one nested object.
  // The stored property of that name in the instance's class (null when there is none).
  const TPropInfo* FindProperty(const TPersistent& instance, std::string_view name);
  void ReadProperty(TComponent* Component);
  // The property a full name stands for, resolved before from exactly these bytes for the component's class
  // and the same classes along the path: the instance that holds it (null: not resolved before).
  TPersistent* ResolvedBefore(TComponent* Component, std::string_view name, const TPropInfo*& info);
  void ReadPropValue(TPersistent* Instance, const TPropInfo& Info, TComponent* Component);
  TComponent* FindReference(TComponent* Component, const std::string& Name) const;
  [[noreturn]] void PropertyError(const std::string& message) const;

  TComponent* root_;
  TComponent* parent_;
  const std::function<void()>* properties_ = nullptr;
  std::string_view propName_;  // the property being read: its full path (in the stream or nameBuffer_)
  std::string nameBuffer_;
  std::string propLeaf_;  // its last part, matched by DefineProperty
  bool propFound_ = false;
  struct TListedClass {
    const std::type_info* type = nullptr;
    const TStoredProperties* list = nullptr;
    std::size_t last = 0;  // the entry found last
  };
  TListedClass listed_[2];
  // Full names resolved before, per component class, so that the names of many records of one class, which
  // come in the same order, are each matched by one comparison of their bytes. A name resolves to a chain of
  // nested objects and the property: each step's class is kept, and the chain is taken only where the same
  // classes are met.
  struct TResolvedName {
    std::string name;
    struct TStep {
      const TPropInfo* info;
      const std::type_info* held;  // the class of the object an Object step leads to
    };
    std::vector<TStep> steps;
  };
  struct TResolvedClass {
    const std::type_info* type = nullptr;
    std::vector<TResolvedName> names;
    std::size_t next = 0;  // the name after the one matched last: the next name's likely one
  };
  TResolvedClass* ResolvedClass(const std::type_info* type);
  std::vector<TResolvedClass> resolved_;
  std::size_t lastClass_ = 0;
  // The stream when it is a memory stream itself (not a class derived from one): its bytes are read without a
  // virtual call, a record being read mostly a byte at a time.
  TMemoryStream* memory_ = nullptr;
  // The class name of the component read last, and its class.
  const std::type_info* namedType_ = nullptr;
  std::string className_;
};

// The loading protocol that stands in for stored form descriptions:
//   BeginLoading(form);   // csLoading + csReading on the form and everything it owns, and on every
//                         // component created with an owner in that tree until EndLoading
//   ... create children and apply stored properties ...
//   EndLoading(form);     // clears csReading, then calls Loaded on the root and then on every owned
//                         // component still loading (depth first, in creation order)
void BeginLoading(TComponent* root);
void EndLoading(TComponent* root);

class TComponent : public TPersistent {
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;
  void AfterConstruction() override;
  void BeforeDestruction() override;

  TComponent* Owner() const { return owner_; }
  TPersistent* GetOwner() const override { return owner_; }
  const std::string& Name() const { return name_; }
  // A name is empty or an identifier, unique (ignoring case) among the owner's components;
  // otherwise EComponentError.
  virtual void SetName(const std::string& NewName);
  std::intptr_t Tag() const { return tag_; }
  void SetTag(std::intptr_t value) { tag_ = value; }

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const;  // EListError when out of range
  int ComponentIndex() const;               // position in the owner's list, -1 without owner
  TComponent* FindComponent(std::string_view name) const;  // among owned components, ignoring case
  TComponentState ComponentState() const { return state_; }

  // Moves ownership: RemoveComponent tells the tree (opRemove) and drops the component; InsertComponent
  // takes it from its previous owner, adds it and tells the tree (opInsert).
  void InsertComponent(TComponent* AComponent);
  void RemoveComponent(TComponent* AComponent);
  // Frees every owned component, the last created first.
  void DestroyComponents();
  // Marks this component and all it owns as csDestroying.
  void Destroying();

  // AComponent will get Notification(this, opRemove) when this component is freed (and the other way round).
  void FreeNotification(TComponent* AComponent);
  void RemoveFreeNotification(TComponent* AComponent);

 protected:
  // Overrides clear their references to AComponent on opRemove and call the inherited Notification,
  // which passes the news on to every owned component.
  virtual void Notification(TComponent* AComponent, TOperation Operation);
  // Called by EndLoading once every stored property is in place; clears csLoading.
  virtual void Loaded();
  // Reads the component's stored properties through the reader; overrides call the inherited one.
  virtual void ReadState(TReader* Reader);

 public:
  // "Tag" (default 0); the name travels in the record's head.
  void ListStoredProperties(TStoredProperties& List) const override;

 protected:
  virtual void ValidateRename(TComponent* AComponent, const std::string& CurName, const std::string& NewName);
  void Updating() { state_.Include(csUpdating); }
  void Updated() { state_.Exclude(csUpdating); }

 private:
  friend void BeginLoading(TComponent* root);
  friend void EndLoading(TComponent* root);
  friend class TReader;

  void Insert(TComponent* AComponent);
  void Remove(TComponent* AComponent);
  void Unlink(TComponent* AComponent);
  void CollectTree(std::vector<TComponent*>& tree);

  TComponent* owner_ = nullptr;
  std::string name_;
  std::intptr_t tag_ = 0;
  TComponentState state_;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> freeNotifies_;
};

}  // namespace fw
