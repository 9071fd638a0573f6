// The names of a program's windows, as constants of one type.
//
// Every call that shows, leaves, registers or offers a window names it by a WindowId, and no string turns into one by
// itself: a window is one of the constants below, or one that a simulator states beside them for a window only it has
// (the pendulum's Portrait), so that a misspelt name does not compile. The text is the window's Qt object name too,
// by which the tests and the desktop find it.
//
//     namespace Foo::Win {
//     using namespace Lab::Win;
//     inline constexpr Lab::WindowId Meter{"Meter"}; // Foo's own window, beside the shared ones
//     }
//     windows.Register(Win::Meter, ...);
//     windows.Show(Win::Title);
#pragma once

#include <compare>
#include <ostream>
#include <string_view>

namespace Lab {

class WindowId {
public:
    // Only a literal names a window: the name is stated where the constant is, never read or composed at run time.
    consteval explicit WindowId(const char* name)
        : Name(name) {}

    constexpr const char* Text() const { return Name; }

    friend constexpr bool operator==(WindowId a, WindowId b) { return std::string_view(a.Name) == b.Name; }
    friend constexpr std::strong_ordering operator<=>(WindowId a, WindowId b) {
        return std::string_view(a.Name) <=> std::string_view(b.Name);
    }

private:
    const char* Name;
};

inline std::ostream& operator<<(std::ostream& out, WindowId id) {
    return out << id.Text();
}

// The windows that the shared parts know and lead to.
namespace Win {
inline constexpr WindowId Title{"Title"};
inline constexpr WindowId Syst{"Syst"};
inline constexpr WindowId Plots{"Plots"};
inline constexpr WindowId Phase{"Phase"};
inline constexpr WindowId Energy{"Energy"};
inline constexpr WindowId Spectr{"Spectr"};
inline constexpr WindowId Tutor{"Tutor"};
inline constexpr WindowId Settings{"Settings"};
inline constexpr WindowId Options{"Options"};
inline constexpr WindowId PrintSet{"PrintSet"};
inline constexpr WindowId Examples{"Examples"};
} // namespace Win

} // namespace Lab
