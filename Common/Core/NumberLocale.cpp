#include "Common/Core/NumberLocale.h"

namespace Core {

namespace {
char CurrentSign = '.';
}

char DecimalSign() {
    return CurrentSign;
}

void SetDecimalSign(char sign) {
    CurrentSign = sign == ',' ? ',' : '.';
}

} // namespace Core
