// The real shell behind a wrapper the tests can look into.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "shell/shell_namespace.h"
#include "shell/win/windows_namespace.h"

namespace vemora::shell {

// The real shell, with a hook that runs as each enumeration starts (to look at the thread's
// state then, or to throw as a failing shell extension might).
class SpyNamespace : public ShellNamespace {
  public:
    // An enumeration that fails on its first step, as a folder that cannot be read.
    class FailingEnum : public ShellEnum {
      public:
        // This stands in for a real enumerator. Its first Next returns the stored code without
        // filling the list.
        explicit FailingEnum(HResult code) : code_(code) {}
        HResult Next(IdList&) override { return code_; }

      private:
        HResult code_;
    };
    class Folder : public ShellFolder {
      public:
        Folder(std::shared_ptr<ShellFolder> inner, SpyNamespace& spy) : inner_(std::move(inner)), spy_(spy) {}
        // Each bound folder is wrapped in turn, so the hooks reach every subfolder as well. If the
        // inner call binds nothing, the out parameter is left as it was and the inner code is
        // still returned.
        HResult BindToObject(const IdList& relative, std::shared_ptr<ShellFolder>& folder) override {
            std::shared_ptr<ShellFolder> bound;
            const HResult hr = inner_->BindToObject(relative, bound);
            if (bound) folder = std::make_shared<Folder>(bound, spy_);
            return hr;
        }
        HResult EnumObjects(OwnerWindow owner, std::uint32_t flags,
                            std::unique_ptr<ShellEnum>& items) override {
            // The hook runs before the inner enumeration starts. A throw from it means the real
            // enumeration is never asked for.
            if (spy_.onEnumerate) spy_.onEnumerate();
            const HResult hr = inner_->EnumObjects(owner, flags, items);
            // When the failure is set, the enumerator from a successful call is replaced by a
            // FailingEnum and dropped. The call still returns the inner success, so the failure
            // only shows up at the first Next.
            if (Succeeded(hr) && items && !Succeeded(spy_.failNext))
                items = std::make_unique<FailingEnum>(spy_.failNext);
            return hr;
        }
        HResult GetAttributesOf(const IdList& relative, std::uint32_t& mask) override {
            return inner_->GetAttributesOf(relative, mask);
        }
        HResult GetDisplayNameOf(const IdList& relative, std::uint32_t mode, std::string& name) override {
            return inner_->GetDisplayNameOf(relative, mode, name);
        }
        HResult CompareIDs(const IdList& a, const IdList& b, int& result) override {
            return inner_->CompareIDs(a, b, result);
        }
        HResult ParseDisplayName(OwnerWindow owner, const std::string& name, IdList& relative) override {
            return inner_->ParseDisplayName(owner, name, relative);
        }
        HResult SetNameOf(OwnerWindow owner, const IdList& relative, const std::string& name,
                          IdList& renamed) override {
            return inner_->SetNameOf(owner, relative, name, renamed);
        }

      private:
        std::shared_ptr<ShellFolder> inner_;
        SpyNamespace& spy_;
    };

    // Only the root is wrapped here. Folders bound from it come back wrapped through BindToObject,
    // so enumerations beneath the desktop reach the hook.
    std::shared_ptr<ShellFolder> Desktop() override {
        return std::make_shared<Folder>(real_.Desktop(), *this);
    }
    std::string PathFromIdList(const IdList& absolute) override { return real_.PathFromIdList(absolute); }
    HResult SpecialFolderLocation(int csidl, IdList& absolute) override {
        return real_.SpecialFolderLocation(csidl, absolute);
    }
    int SysIconIndex(const IdList& absolute, bool open) override {
        return real_.SysIconIndex(absolute, open);
    }
    int ShellMajorVersion() override { return real_.ShellMajorVersion(); }
    bool SuppressCriticalErrors(bool suppress) override { return real_.SuppressCriticalErrors(suppress); }
    // Beep does nothing at all and never reaches the real shell.
    void Beep() override {}
    std::string ErrorText(HResult code) override { return real_.ErrorText(code); }
    std::uint32_t MakeDirectory(const std::string& path) override { return real_.MakeDirectory(path); }
    std::string CurrentDirectory() override { return real_.CurrentDirectory(); }

    // When empty, the hook is skipped. It runs on whatever thread starts the enumeration.
    std::function<void()> onEnumerate;
    HResult failNext = kOk;  // a failure here makes every enumeration fail with it

  private:
    WindowsNamespace& real_ = SystemNamespace();
};

}  // namespace vemora::shell
