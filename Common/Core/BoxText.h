// A message box as data: what a window or a help module wants to say, independent of how it is shown.
#pragma once

#include <string>

namespace Core {

enum class BoxIcon { None, Information, Exclamation, Question, Critical };
enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class BoxAnswer { Ok, Cancel, Yes, No, Retry };

struct BoxText {
    std::string Title;
    std::string Text; // UTF-8; "\n" breaks a line
    BoxIcon Icon = BoxIcon::None;
    BoxButtons Buttons = BoxButtons::Ok;
};

} // namespace Core
