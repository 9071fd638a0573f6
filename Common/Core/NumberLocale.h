// The decimal sign of the user's locale. The toolkit sets it from the system at start; tests set it directly.
#pragma once

namespace Core {

char DecimalSign();
void SetDecimalSign(char sign);

// True when the locale writes decimals with a comma.
inline bool DecimalComma() {
    return DecimalSign() == ',';
}

} // namespace Core
