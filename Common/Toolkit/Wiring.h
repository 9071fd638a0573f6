// Names that code asks for. Windows, controls and menu items are found by their names ("Syst", "Label_Time",
// "Mnu_Spectrum"), so a name that code asks for and nothing carries is a fault of the program, never of its user:
// a debug build stops at it, a release build warns on the console, and a test that installs a WiringSeam sees it.
// Where a name may be missing on purpose (a window a program does not register, a label only some views have), the
// code asks whether it is there first, in a form that says so.
#pragma once

#include <QObject>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Toolkit {

// Reports that `within` (a window, or a part of one) has no `kind` ("label", "button", "window", ...) named `name`.
void WiringFault(std::string_view kind, std::string_view name, const QObject* within);

// The child of `within` named `name`; a wiring fault when there is none.
template <class T>
T* Named(const QObject& within, const char* name, std::string_view kind) {
    T* found = name != nullptr ? within.findChild<T*>(QString::fromUtf8(name)) : nullptr;
    if (found == nullptr) WiringFault(kind, name != nullptr ? name : "(no name)", &within);
    return found;
}

// The child of `within` named `name`, or nullptr: for a name that may be missing on purpose.
template <class T>
T* NamedIfThere(const QObject& within, const char* name) {
    return name != nullptr ? within.findChild<T*>(QString::fromUtf8(name)) : nullptr;
}

// Takes the faults for a test for its lifetime: each is recorded and handed to `onFault` (the test main fails the
// running test with it), and none stops a debug build.
class WiringSeam {
public:
    explicit WiringSeam(std::function<void(const std::string&)> onFault = {});
    ~WiringSeam();
    WiringSeam(const WiringSeam&) = delete;
    WiringSeam& operator=(const WiringSeam&) = delete;

    // Each fault as "no <kind> '<name>' in <window>".
    const std::vector<std::string>& Faults() const { return Recorded; }

private:
    friend void WiringFault(std::string_view, std::string_view, const QObject*);
    std::function<void(const std::string&)> OnFault;
    std::vector<std::string> Recorded;
    WiringSeam* Previous;
};

} // namespace Toolkit
