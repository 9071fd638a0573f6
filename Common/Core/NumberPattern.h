// Numbers written by pattern, and the plain number texts of the suite.
//
// A pattern holds digit places and literals: `0` is a digit always written, `#` a digit written only where it is
// significant, `.` the decimal sign (the locale's, unless one is given). Every other character is a literal and is
// written where it stands, so "-###" writes 25 as "-25". The value is rounded to the pattern's last place, halves
// away from zero, as a person rounds a decimal number. A negative value that does not round to zero gets a minus in
// front. Examples with the point: "###" writes 0 as "" and 1234 as "1234"; "#.0#" writes 0.5 as ".5"; "#0.#" writes
// 10 as "10." (the decimal sign stays when no digit follows it); "0.00" writes 0.125 as "0.13".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Core {

std::string Format(double value, std::string_view pattern);
std::string Format(double value, std::string_view pattern, char decimalSign);

// A whole number with one leading blank when it is not negative, as the parameter and count texts carry it: " 10".
std::string Str(std::int64_t value);

// A real number in the platform's default conversion: at most `digits` significant digits, no trailing zeros, no zero
// before the decimal sign of a value below 1 (" .5", "-.1420023"), an exponent where the number is very large or very
// small ("1.5E+20", "1E-05"), the locale's decimal sign, one leading blank when it is not negative. Seven digits give
// the single-precision form of the data files. With `width` given, a number whose plain form would take more
// characters than that takes the exponent form instead.
std::string Str(double value, int digits, int width = 0);

// A count as a label shows it: the plain number with its zero before the decimal sign and without the blank, "0",
// "0.5", "1", "7.5". The data files keep their own form (" .5"); a label is read by a student, not by a program.
std::string CountText(double value);

// The text with exactly one leading blank.
std::string WithBlank(std::string_view text);

} // namespace Core
