/*
 * Gives each skinned control its own IAccessible object in answer to WM_GETOBJECT for the client.
 * The functions it needs from oleacc and oleaut32 are looked up once, and a failed lookup is kept
 * for good. SkinAccessible reports name, role, state, shortcut and default action from the live
 * control: it finds the AccessibleSource through the window handle on every call. It takes
 * location, focus and hit testing from the window itself, and forwards the parent and navigation
 * to the system's standard object when one could be made. Text answers go through ReturnText,
 * which allocates a BSTR or gives S_FALSE for empty text.
 */
#include "skin/controls/win/skin_accessible.h"

#include <oleacc.h>

#include <memory>

#include "win/controls/control.h"
#include "win/system_library.h"
#include "win/text.h"

namespace vemora::skin {
namespace {

// The functions of oleacc.dll and oleaut32.dll this needs, loaded once; the libraries stay
// loaded for the process's life because objects handed out may outlive any window.
struct AccessibilityApi {
    decltype(&LresultFromObject) lresultFromObject = nullptr;
    decltype(&CreateStdAccessibleObject) createStdObject = nullptr;
    decltype(&SysAllocString) sysAllocString = nullptr;
};

const AccessibilityApi* Api() {
    // The lambda runs once, under the language's thread-safe static initialization; a null result
    // is kept, so a failed load is never retried.
    static const AccessibilityApi* api = []() -> const AccessibilityApi* {
        static AccessibilityApi loaded;
        const HMODULE oleacc = win::LoadSystemLibrary(L"oleacc.dll");
        const HMODULE oleaut = win::LoadSystemLibrary(L"oleaut32.dll");
        if (!oleacc || !oleaut) return nullptr;
        loaded.lresultFromObject =
            win::FindFunction<decltype(&LresultFromObject)>(oleacc, "LresultFromObject");
        loaded.createStdObject =
            win::FindFunction<decltype(&CreateStdAccessibleObject)>(oleacc, "CreateStdAccessibleObject");
        loaded.sysAllocString = win::FindFunction<decltype(&SysAllocString)>(oleaut, "SysAllocString");
        // CreateStdAccessibleObject is optional: without it the object simply has no inner object
        // to forward to.
        if (!loaded.lresultFromObject || !loaded.sysAllocString) return nullptr;
        return &loaded;
    }();
    return api;
}

struct Releaser {
    template <typename T>
    void operator()(T* p) const {
        // Null is allowed, so an AccessiblePtr left empty needs no check before it is destroyed.
        if (p) p->Release();
    }
};
using AccessiblePtr = std::unique_ptr<IAccessible, Releaser>;

bool IsSelf(const VARIANT& child) {
    // The control exposes no children, so every other child id is rejected with E_INVALIDARG.
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

void SetEmpty(VARIANT* v) {
    v->vt = VT_EMPTY;
}

void SetI4(VARIANT* v, long value) {
    v->vt = VT_I4;
    v->lVal = value;
}

HRESULT ReturnText(const std::string& text, BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    // An empty text is reported as S_FALSE with a null BSTR, never as an empty allocated string.
    if (text.empty()) return S_FALSE;
    *out = Api()->sysAllocString(win::Widen(text).c_str());
    return *out ? S_OK : E_OUTOFMEMORY;
}

class SkinAccessible final : public IAccessible, public IOleWindow {
  public:
    // refs_ starts at 1, the reference held by the creator. inner_ may be empty, and every forward
    // checks it.
    SkinAccessible(HWND hwnd, AccessiblePtr inner) : hwnd_(hwnd), inner_(std::move(inner)) {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        // IUnknown and IDispatch both resolve to the IAccessible base, so queries for them return
        // the same pointer, as COM identity requires.
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) ||
            IsEqualIID(riid, IID_IAccessible)) {
            *out = static_cast<IAccessible*>(this);
        } else if (IsEqualIID(riid, IID_IOleWindow)) {
            *out = static_cast<IOleWindow*>(this);
        } else {
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --refs_;
        if (left == 0)
            std::unique_ptr<SkinAccessible> last(this);  // COM's lifetime rule: the last release frees
        return left;
    }

    // IOleWindow
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* out) override {
        if (!out) return E_POINTER;
        *out = hwnd_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IDispatch: readers use the vtable; there is no type library to offer.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                     UINT*) override {
        return E_NOTIMPL;
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        if (!parent) return E_POINTER;
        *parent = nullptr;
        // A reader may hold the object after the window is destroyed; every call on it then
        // answers disconnected.
        if (!Alive()) return RPC_E_DISCONNECTED;
        return inner_ ? inner_->get_accParent(parent) : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        // The control reports no children, in line with IsSelf and get_accChild.
        return Alive() ? S_OK : RPC_E_DISCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch** child) override {
        if (!child) return E_POINTER;
        *child = nullptr;
        return E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        return Text(child, name, [](const AccessibleInfo& info) { return info.name; });
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        // No control reports a value or help text, so these always answer S_FALSE while the window
        // lives.
        return Text(child, value, [](const AccessibleInfo&) { return std::string(); });
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return Text(child, description, [](const AccessibleInfo& info) { return info.description; });
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (!role) return E_POINTER;
        SetEmpty(role);
        if (!IsSelf(child)) return E_INVALIDARG;
        AccessibleSource* source = Source();
        if (!source) return RPC_E_DISCONNECTED;
        SetI4(role, static_cast<long>(source->Describe().role));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        if (!state) return E_POINTER;
        SetEmpty(state);
        if (!IsSelf(child)) return E_INVALIDARG;
        AccessibleSource* source = Source();
        if (!source) return RPC_E_DISCONNECTED;
        // The state bits come from the control's own AccessibleStates, with no mapping here.
        SetI4(state, static_cast<long>(source->Describe().states.Bits()));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return Text(child, help, [](const AccessibleInfo&) { return std::string(); });
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
        if (file) *file = nullptr;
        if (topic) *topic = 0;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return Text(child, shortcut, [](const AccessibleInfo& info) { return info.shortcut; });
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        if (!focus) return E_POINTER;
        SetEmpty(focus);
        if (!Alive()) return RPC_E_DISCONNECTED;
        // S_FALSE means the focus is on some other window.
        if (GetFocus() != hwnd_) return S_FALSE;
        SetI4(focus, CHILDID_SELF);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        if (!selection) return E_POINTER;
        SetEmpty(selection);
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return Text(child, action, [](const AccessibleInfo& info) { return info.defaultAction; });
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        if (!IsSelf(child)) return E_INVALIDARG;
        if (!Alive()) return RPC_E_DISCONNECTED;
        // Only SELFLAG_TAKEFOCUS is acted on; when the focus does not arrive, the result is
        // S_FALSE.
        if (!(flags & SELFLAG_TAKEFOCUS)) return S_FALSE;
        SetFocus(hwnd_);
        return GetFocus() == hwnd_ ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                          VARIANT child) override {
        if (!left || !top || !width || !height) return E_POINTER;
        *left = *top = *width = *height = 0;
        if (!IsSelf(child)) return E_INVALIDARG;
        if (!Alive()) return RPC_E_DISCONNECTED;
        RECT r{};
        GetClientRect(hwnd_, &r);
        // The two corners are mapped to screen coordinates; for example, client {0,0,80,24} at
        // screen (300,200) gives left 300, top 200, width 80 and height 24.
        MapWindowPoints(hwnd_, nullptr, reinterpret_cast<POINT*>(&r), 2);
        *left = r.left;
        *top = r.top;
        *width = r.right - r.left;
        *height = r.bottom - r.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        if (!end) return E_POINTER;
        SetEmpty(end);
        if (!Alive()) return RPC_E_DISCONNECTED;
        return inner_ ? inner_->accNavigate(direction, start, end) : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* hit) override {
        if (!hit) return E_POINTER;
        SetEmpty(hit);
        if (!Alive()) return RPC_E_DISCONNECTED;
        POINT p{x, y};
        ScreenToClient(hwnd_, &p);
        RECT r{};
        GetClientRect(hwnd_, &r);
        // PtInRect excludes the right and bottom edges: at a client width of 80, x 79 hits and x
        // 80 does not.
        if (!PtInRect(&r, p)) return S_FALSE;
        SetI4(hit, CHILDID_SELF);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        if (!IsSelf(child)) return E_INVALIDARG;
        AccessibleSource* source = Source();
        if (!source) return RPC_E_DISCONNECTED;
        // DISP_E_MEMBERNOTFOUND reports that the control has no default action, or refused to post
        // it.
        return source->DoDefaultAction() ? S_OK : DISP_E_MEMBERNOTFOUND;
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

  private:
    bool Alive() const { return IsWindow(hwnd_) != FALSE; }
    AccessibleSource* Source() const {
        // The control is looked up again on each call and cast to AccessibleSource; this yields
        // null when the window is gone or the control implements no source.
        return Alive() ? dynamic_cast<AccessibleSource*>(win::Control::FromHwnd(hwnd_)) : nullptr;
    }
    template <typename Pick>
    HRESULT Text(const VARIANT& child, BSTR* out, Pick pick) {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (!IsSelf(child)) return E_INVALIDARG;
        AccessibleSource* source = Source();
        if (!source) return RPC_E_DISCONNECTED;
        return ReturnText(pick(source->Describe()), out);
    }

    HWND hwnd_;
    AccessiblePtr inner_;
    ULONG refs_ = 1;
};

}  // namespace

bool AccessibilityAvailable() {
    return Api() != nullptr;
}

LRESULT AnswerAccessibleObject(HWND hwnd, WPARAM wp, LPARAM lp) {
    // Both sides are cut to their low 32 bits, so the negative OBJID_CLIENT matches whether the
    // upper half of lp is sign-extended or zero.
    if (static_cast<LONG>(static_cast<DWORD>(lp)) != OBJID_CLIENT) return 0;
    const AccessibilityApi* api = Api();
    if (!api) return 0;
    AccessiblePtr inner;
    if (api->createStdObject) {
        void* standard = nullptr;
        // The system's object for the window's client gives the parent and the neighbours
        // (the class proxies would do no more, and Wine lacks them); what the control is
        // comes from the control itself.
        if (SUCCEEDED(api->createStdObject(hwnd, OBJID_CLIENT, IID_IAccessible, &standard))) {
            inner.reset(static_cast<IAccessible*>(standard));
        }
    }
    // LresultFromObject takes its own reference, so the creation reference held here is released
    // on return either way.
    const std::unique_ptr<SkinAccessible, Releaser> object(
        std::make_unique<SkinAccessible>(hwnd, std::move(inner)).release());
    const LRESULT result =
        api->lresultFromObject(IID_IAccessible, wp, static_cast<IAccessible*>(object.get()));
    // A negative result is a failed HRESULT; 0 leaves the default answer in place.
    return result > 0 ? result : 0;
}

void NotifyAccessibleEvent(HWND hwnd, DWORD event) {
    // A null window raises no event.
    if (hwnd) NotifyWinEvent(event, hwnd, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace vemora::skin
