// The reference counting and interface lookup shared by the drag-and-drop COM objects: an object is made
// with new, held through fw::ComRef (or handed to the system) and deletes itself at its last Release.
// Each object answers for IUnknown and its one interface.
#pragma once

#include <windows.h>
#include <objbase.h>

namespace ui {

template <class Interface, const IID& InterfaceId>
class TComObject : public Interface {
 public:
  TComObject() = default;
  TComObject(const TComObject&) = delete;
  TComObject& operator=(const TComObject&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, InterfaceId)) {
      *object = static_cast<Interface*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }

 protected:
  virtual ~TComObject() = default;

 private:
  LONG references_ = 0;
};

}  // namespace ui
