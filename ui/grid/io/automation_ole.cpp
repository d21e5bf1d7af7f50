// The production form of the automation calls: IDispatch on an OLE automation server. Every object of one
// application shares the COM initialisation its creation made, undone when the last of them goes.
#include <windows.h>
#include <objbase.h>
#include <oleauto.h>

#include <utility>

#include "framework/rtl/exceptions.h"
#include "framework/rtl/ole.h"
#include "ui/grid/io/automation.h"

namespace ui {
namespace {

// Holds one COM initialisation of the current thread for as long as it lives. The objects share it
// through a shared_ptr, and the last one to go ends it.
class ComApartment {
 public:
  // Only a successful call may be balanced by CoUninitialize. S_FALSE, for a thread already
  // initialised, counts as success and needs its own balance; a refusal such as RPC_E_CHANGED_MODE
  // does not.
  ComApartment() : initialised_(SUCCEEDED(CoInitialize(nullptr))) {}
  ~ComApartment() {
    if (initialised_) CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  bool initialised_;
};

// Converts from the ANSI code page in two calls, the first to measure and the second to fill. The
// length is passed explicitly, so no terminator is counted and embedded zeros survive.
std::wstring Wide(const std::string& text) {
  // MultiByteToWideChar rejects a length of 0, so empty text is answered here.
  if (text.empty()) return std::wstring();
  const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
  return wide;
}

// The reverse of Wide. SysStringLen gives 0 for a null BSTR, so null and empty both become "".
std::string Narrow(BSTR text) {
  const int length = static_cast<int>(SysStringLen(text));
  if (length == 0) return std::string();
  const int n = WideCharToMultiByte(CP_ACP, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_ACP, 0, text, length, narrow.data(), n, nullptr, nullptr);
  return narrow;
}

// Clears a VARIANT at the end of its life.
struct Variant {
  VARIANT v;
  // Starts as VT_EMPTY, so clearing is valid even when nothing was ever stored.
  Variant() { VariantInit(&v); }
  ~Variant() { VariantClear(&v); }
  // A bitwise copy would free the same string or release the same object twice.
  Variant(const Variant&) = delete;
  Variant& operator=(const Variant&) = delete;
};

class OleObject;

// The system's conversions read their source without changing it, but are declared to take it writable.
VARIANT* Source(const VARIANT& source) { return const_cast<VARIANT*>(&source); }

// Declared ahead because results, arrays and objects lead into each other: InvokeId converts its
// result here, and an array converts each item here.
TAutomationValue FromVariant(const VARIANT& source, const std::shared_ptr<ComApartment>& apartment);

// The text the system gives the value.
std::string VariantText(const VARIANT& source) {
  Variant text;
  fw::OleCheck(VariantChangeType(&text.v, Source(source), 0, VT_BSTR));
  return Narrow(text.v.bstrVal);
}

// One server object. Calls by name go through Invoke, which resolves the names, then InvokeId,
// which packs the arguments and converts the result; objects in that result share this one's
// apartment.
class OleObject : public IAutomationObject {
 public:
  OleObject(fw::ComRef<IDispatch> dispatch, std::shared_ptr<ComApartment> apartment)
      : dispatch_(std::move(dispatch)), apartment_(std::move(apartment)) {}
  // Members are destroyed in reverse order, so apartment_ would go before dispatch_. Releasing the
  // interface here keeps COM initialised until after the release.
  ~OleObject() override { dispatch_.Reset(); }

  IDispatch* Dispatch() const { return dispatch_.Get(); }

  TAutomationValue Call(const std::string& member, const std::vector<TAutomationValue>& args,
                        const std::vector<TNamedArgument>& named) override {
    // Both flags are given because some servers expose a member with arguments as a property
    // rather than a method.
    return Invoke(member, DISPATCH_METHOD | DISPATCH_PROPERTYGET, args, named, false);
  }
  TAutomationValue Get(const std::string& member, const std::vector<TAutomationValue>& args) override {
    return Invoke(member, DISPATCH_PROPERTYGET, args, {}, false);
  }
  void Set(const std::string& member, const TAutomationValue& value) override {
    Invoke(member, DISPATCH_PROPERTYPUT, {value}, {}, true);
  }
  // DISPID_VALUE is a fixed id, so no name lookup is needed.
  TAutomationValue DefaultValue() override { return InvokeId(DISPID_VALUE, DISPATCH_PROPERTYGET, {}, {}, {}); }

 private:
  TAutomationValue Invoke(const std::string& member, WORD flags, const std::vector<TAutomationValue>& args,
                          const std::vector<TNamedArgument>& named, bool put) {
    // GetIDsOfNames wants the member first and its argument names after it, and returns the ids in
    // that order: ids[0] is the member, the rest line up with named.
    std::vector<std::wstring> names{Wide(member)};
    for (const TNamedArgument& arg : named) names.push_back(Wide(arg.Name));
    std::vector<LPOLESTR> pointers;
    for (std::wstring& name : names) pointers.push_back(name.data());
    std::vector<DISPID> ids(names.size(), DISPID_UNKNOWN);
    fw::OleCheck(dispatch_->GetIDsOfNames(IID_NULL, pointers.data(), static_cast<UINT>(pointers.size()),
                                          LOCALE_USER_DEFAULT, ids.data()));
    std::vector<DISPID> namedIds(ids.begin() + 1, ids.end());
    // A property put must label its new value with DISPID_PROPERTYPUT, so one named id goes out
    // although named is empty.
    if (put) namedIds.push_back(DISPID_PROPERTYPUT);
    return InvokeId(ids[0], flags, args, named, namedIds);
  }

  TAutomationValue InvokeId(DISPID id, WORD flags, const std::vector<TAutomationValue>& args,
                            const std::vector<TNamedArgument>& named, const std::vector<DISPID>& namedIds) {
    // Named arguments first, then the positional ones in reverse order.
    std::vector<Variant> slots(named.size() + args.size());
    size_t slot = 0;
    for (const TNamedArgument& arg : named) ToVariant(arg.Value, slots[slot++].v);
    // For positional A, B and named N the slots become N, B, A, with three arguments counted and
    // one of them named. The ids in namedIds match the leading slots.
    for (size_t i = args.size(); i-- > 0;) ToVariant(args[i], slots[slot++].v);
    // Bitwise copies, because the call needs a contiguous array of plain VARIANTs. The slots keep
    // ownership and clear the values once the call is over.
    std::vector<VARIANT> raw;
    for (Variant& s : slots) raw.push_back(s.v);
    std::vector<DISPID> namedCopy = namedIds;
    DISPPARAMS params{raw.empty() ? nullptr : raw.data(), namedCopy.empty() ? nullptr : namedCopy.data(),
                      static_cast<UINT>(raw.size()), static_cast<UINT>(namedCopy.size())};
    Variant result;
    EXCEPINFO info{};
    UINT badArg = 0;
    const HRESULT hr = dispatch_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params,
                                         (flags & DISPATCH_PROPERTYPUT) != 0 ? nullptr : &result.v, &info, &badArg);
    if (FAILED(hr)) {
      std::string message;
      // The server's own description is preferred as the message; without one, the error code is
      // reported through OleCheck.
      if (hr == DISP_E_EXCEPTION && info.bstrDescription != nullptr) message = Narrow(info.bstrDescription);
      // The caller owns these strings after a failed call; SysFreeString accepts null for those
      // left unset.
      SysFreeString(info.bstrSource);
      SysFreeString(info.bstrDescription);
      SysFreeString(info.bstrHelpFile);
      if (message.empty()) fw::OleCheck(hr);
      throw fw::EOleSysError(message, hr);
    }
    // After a put the result was never filled, so this gives an empty value.
    return FromVariant(result.v, apartment_);
  }

  // Fills an already initialised slot, whose Variant then owns what is stored, here a newly
  // allocated string or an added reference.
  static void ToVariant(const TAutomationValue& value, VARIANT& v) {
    switch (value.Kind) {
      case TAutomationValue::avEmpty: v.vt = VT_EMPTY; break;
      case TAutomationValue::avText: {
        const std::wstring wide = Wide(value.Text);
        v.vt = VT_BSTR;
        v.bstrVal = SysAllocStringLen(wide.c_str(), static_cast<UINT>(wide.size()));
        break;
      }
      case TAutomationValue::avInteger: v.vt = VT_I4; v.lVal = value.Integer; break;
      case TAutomationValue::avNumber: v.vt = VT_R8; v.dblVal = value.Number; break;
      case TAutomationValue::avBoolean: v.vt = VT_BOOL; v.boolVal = value.Boolean ? VARIANT_TRUE : VARIANT_FALSE; break;
      // By OLE convention this code marks an optional argument as omitted, so an error value
      // passed in lets the server use its default.
      case TAutomationValue::avError: v.vt = VT_ERROR; v.scode = DISP_E_PARAMNOTFOUND; break;
      case TAutomationValue::avObject: {
        auto* ole = dynamic_cast<OleObject*>(value.Object.get());
        // Thrown before v is touched, so the slot is still empty when it is cleared.
        if (ole == nullptr) throw fw::Exception("Only the server's own objects can be passed to it");
        v.vt = VT_DISPATCH;
        v.pdispVal = ole->Dispatch();
        // Clearing the slot releases the object, so it needs a reference of its own.
        v.pdispVal->AddRef();
        break;
      }
      case TAutomationValue::avArray: throw fw::Exception("Arrays cannot be passed to the server");
    }
  }

  fw::ComRef<IDispatch> dispatch_;
  std::shared_ptr<ComApartment> apartment_;
};

// Flattens the array row by row, whatever its lower bounds. Bounds 1..3 by 1..2 give 3 rows, 2
// columns and 6 items, the second read from index (1, 2).
TAutomationValue ArrayFromVariant(SAFEARRAY* array, const std::shared_ptr<ComApartment>& apartment) {
  const UINT dims = SafeArrayGetDim(array);
  if (dims < 1 || dims > 2) throw fw::Exception("Only one- and two-dimensional arrays are read");
  LONG lower[2] = {0, 0};
  LONG upper[2] = {0, 0};
  for (UINT d = 0; d < dims; ++d) {
    fw::OleCheck(SafeArrayGetLBound(array, d + 1, &lower[d]));
    fw::OleCheck(SafeArrayGetUBound(array, d + 1, &upper[d]));
  }
  // A one-dimensional array reads as one row.
  const int rows = dims == 2 ? static_cast<int>(upper[0] - lower[0] + 1) : 1;
  // Both bounds are inclusive, hence the 1 added: a single dimension 0..4 gives 1 row of 5
  // columns.
  const int cols = dims == 2 ? static_cast<int>(upper[1] - lower[1] + 1) : static_cast<int>(upper[0] - lower[0] + 1);
  std::vector<TAutomationValue> items;
  items.reserve(static_cast<size_t>(rows) * static_cast<size_t>(cols));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      LONG index[2];
      if (dims == 2) {
        index[0] = lower[0] + r;
        index[1] = lower[1] + c;
      } else {
        index[0] = lower[0] + c;
      }
      // SafeArrayGetElement stores a copy, which is cleared at the end of each pass.
      Variant item;
      fw::OleCheck(SafeArrayGetElement(array, index, &item.v));
      items.push_back(FromVariant(item.v, apartment));
    }
  }
  return TAutomationValue::FromArray(rows, cols, std::move(items));
}

// Converts a result without taking ownership of the source; the caller still clears it.
TAutomationValue FromVariant(const VARIANT& source, const std::shared_ptr<ComApartment>& apartment) {
  // Follows the reference into a copy of its own, then converts that as a plain value.
  if ((source.vt & VT_BYREF) != 0) {
    Variant plain;
    fw::OleCheck(VariantCopyInd(&plain.v, Source(source)));
    return FromVariant(plain.v, apartment);
  }
  if (source.vt == (VT_ARRAY | VT_VARIANT)) return ArrayFromVariant(source.parray, apartment);
  switch (source.vt) {
    case VT_EMPTY:
    case VT_NULL: return TAutomationValue();
    case VT_DISPATCH:
      if (source.pdispVal == nullptr) return TAutomationValue();
      // Passing the apartment on keeps COM initialised even if the caller drops the parent object
      // first.
      return TAutomationValue::FromObject(
          std::make_shared<OleObject>(fw::ComRef<IDispatch>::Share(source.pdispVal), apartment));
    case VT_ERROR: return TAutomationValue::FromError();
    case VT_BSTR: return TAutomationValue::FromText(Narrow(source.bstrVal));
    case VT_BOOL: return TAutomationValue::FromBoolean(source.boolVal != VARIANT_FALSE);
    // These types all fit 32 signed bits. VT_UI4 is left to the default branch, since 4000000000
    // would overflow Integer.
    case VT_I1:
    case VT_UI1:
    case VT_I2:
    case VT_UI2:
    case VT_I4:
    case VT_INT: {
      Variant number;
      fw::OleCheck(VariantChangeType(&number.v, Source(source), 0, VT_I4));
      return TAutomationValue::FromInteger(number.v.lVal);
    }
    // Currency, dates, floating point and the wider integers land here. A value with no numeric
    // form keeps 0 beside its text; one with no text form raises.
    default: {
      Variant number;
      const double value = SUCCEEDED(VariantChangeType(&number.v, Source(source), 0, VT_R8)) ? number.v.dblVal : 0.0;
      return TAutomationValue::FromNumber(value, VariantText(source));
    }
  }
}

TAutomationRef CreateOleObject(const std::string& progId) {
  // Comes before the first COM call, and being declared before dispatch it also outlives it if a
  // later step throws.
  auto apartment = std::make_shared<ComApartment>();
  CLSID clsid;
  fw::OleCheck(CLSIDFromProgID(Wide(progId).c_str(), &clsid));
  fw::ComRef<IDispatch> dispatch;
  // Accepts a server loaded into this process or one running in its own on this machine.
  fw::OleCheck(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IDispatch,
                                reinterpret_cast<void**>(dispatch.Receive())));
  return std::make_shared<OleObject>(std::move(dispatch), std::move(apartment));
}

}  // namespace

fw::Service<TAutomationRef(const std::string& progId)> CreateAutomationObject(CreateOleObject);

}  // namespace ui
